// Anagrams' scene and layer.

#include "games/word/anagrams/ANG_GameScene.h"

#include "games/word/anagrams/ANG_GamePlayManager.h"
#include "games/word/anagrams/ANG_KeyBoard.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Settings.h"

namespace quibbet::anagrams {

using kit::Step;

namespace {
// One panel behind the keys or the letters; an untinted one keeps its image's own colours.
struct Backdrop {
    const char* image;
    eng::Vec2 at;
    float scaleX, scaleY;
    bool tinted; // the theme's dark primary colour
    int z;
};
constexpr Backdrop kKeyBoardBg{"particle.png", {320, 155}, 10, 6, true, 0};
constexpr Backdrop kLettersOuter{"Gr_LettersBg1.png", {320, 280}, 0.96f, 0.96f, true, 0};
constexpr Backdrop kLettersInner{"Gr_LettersBg2.png", {320, 280}, 0.955f, 0.94f, false, 1};
} // namespace

// The class adds no behaviour of its own: all that sets this game apart goes to the base as data.
// makeLayer and makeScene build a new object at each call, so no layer or scene is shared between
// rounds.
ANG_GameScene::ANG_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_ANG_FIRSTLAUNCH",
                 .initialiseProgress =
                     [] {
                         StatsManager::getInstance()->InitializeDataForANg();
                         eng::settings::setInt(std::to_string(me_eiGame) + "_ATTEMPT_NUM", 0);
                     },
                 // The attempt number comes before the layer, whose start event reports it.
                 .atOnce = {Step::AttemptNumber, Step::FirstLaunch, Step::BuildLayers},
                 .afterCountdown = {Step::AttemptNumber, Step::RemoveBackdrop, Step::Playing, Step::AnyReveal,
                                    Step::SetFlags, Step::StartTick},
                 .layerZ = 0,
                 .hudZ = 1,
                 .hudSetBox = false,
                 .flagsOn = {"Play"},
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<ANG_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<ANG_GameScene>()); }}) {}

// The manager comes before the keyboard, so getKeyboardManagerPtr() is still null while the
// manager's constructor runs. The start event goes last, once the layer is complete.
ANG_GameLayer::ANG_GameLayer() {
    listenToTouches();
    setManager(eng::make<ANG_GamePlayManager>(this));
    m_pKeyboardManager = eng::make<ANG_KeyBoardManager>(this);
    CreateKeyBoardandLetterBg();
    postEventAnalyticsForGameStart();
}

// Drops the keyboard, which was given this layer, while the layer's other members and its base
// still exist.
ANG_GameLayer::~ANG_GameLayer() { m_pKeyboardManager.reset(); }

// The cast is unchecked; it holds because the constructor installs an ANG_GamePlayManager. A null
// manager stays null.
ANG_GamePlayManager* ANG_GameLayer::getGameManagerPtr() const { return static_cast<ANG_GamePlayManager*>(manager()); }

void ANG_GameLayer::CreateKeyBoardandLetterBg() {
    CreateTopBar(0);
    // Each panel is paired with the address of the member that will point to it.
    for (const auto& [b, slot] : {std::pair{kKeyBoardBg, &m_pKeyBoardBg}, std::pair{kLettersOuter, &m_pLettersBgOuter},
                                  std::pair{kLettersInner, &m_pLettersBgInner}}) {
        auto sprite = eng::Sprite::create(b.image);
        sprite->setPosition(b.at);
        sprite->setScale(b.scaleX, b.scaleY);
        if (b.tinted)
            sprite->setColor(me_eColorStartPagesThrd);
        *slot = sprite.get();
        addChild(sprite, b.z);
    }
}

// Counts calls while the key is held. From 0, the 301st call finds 300 and erases; the count then
// drops to 220, so each later erase takes 81 more calls (220 to 300). The count is not cleared
// when the hold ends.
void ANG_GameLayer::runClearRepeat() {
    if (!m_bClearHeld)
        return;
    const int n = m_iClearHoldTicks;
    m_iClearHoldTicks = n + 1;
    if (n >= kFirstRepeatTick) {
        if (ANG_GamePlayManager* m = getGameManagerPtr())
            m->ClearLastString();
        m_iClearHoldTicks = kRepeatFrom;
    }
}

// Only the start of a touch depends on the game state; moves and ends reach the keyboard in any
// state.
bool ANG_GameLayer::onTouchBegan(const eng::Touch& touch) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return false;
    if (m_pKeyboardManager)
        m_pKeyboardManager->onTouchFromGameLayer(convertToNodeSpace(touch.location));
    return true;
}

void ANG_GameLayer::onTouchMoved(const eng::Touch& touch) {
    if (m_pKeyboardManager)
        m_pKeyboardManager->onTouchMoveFromGameLayer(convertToNodeSpace(touch.location));
}

void ANG_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (m_pKeyboardManager)
        m_pKeyboardManager->onTouchEndedFromGameLayer(convertToNodeSpace(touch.location));
}

// The keyboard gets no position here, only the order to release the back-space, because
// runClearRepeat goes on erasing while m_bClearHeld is set.
void ANG_GameLayer::onTouchCancelled(const eng::Touch&) {
    if (m_pKeyboardManager)
        m_pKeyboardManager->releaseClearButton();
}

} // namespace quibbet::anagrams
