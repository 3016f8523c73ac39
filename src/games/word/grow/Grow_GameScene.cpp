// Grow's scene and layer.

#include "games/word/grow/Grow_GameScene.h"

#include "games/word/grow/Grow_GamePlayManager.h"
#include "games/word/grow/Grow_KeyBoard.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "games/word/Dictionary.h"

#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

namespace quibbet::grow {

using kit::Step;

namespace {
constexpr float kTopBarShadowY = -6;
constexpr eng::Vec2 kKeyboardAt{320, 240}, kStripAt{9.5f, 424}, kWordBoxAt{320, 424};
constexpr float kKeyboardScaleX = 10, kKeyboardScaleY = 7.5f, kStripScaleX = 0.296875f, kStripScaleY = 1.125f;
constexpr float kFaceScaleX = 0.995f, kFaceScaleY = 0.97f;
constexpr int kKeyboardZ = 0, kStripZ = 3, kWordBoxZ = 0, kFaceZ = 1;

constexpr float kFontsAfter = 1.5f;
constexpr const char* kFonts[] = {"fonts/Lato-Bold.ttf", "fonts/Lato-Medium.ttf", "fonts/Lato-Regular.ttf"};

bool playing() { return GameStateManager::getInstance()->getGameState() == GameStatePlaying; }
bool inputOpen() { return eng::settings::getBool(kPlayKey); }
} // namespace

Grow_GameScene::Grow_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_GROW_FIRSTLAUNCH",
                 .firstLaunchInts = {{"GROW_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForGro(); },
                 // No playing state here: it comes when the first seed is in.
                 .afterCountdown = {Step::AttemptNumber, Step::FirstLaunch, Step::RemoveBackdrop, Step::BuildLayers,
                                    Step::Reveal},
                 .hudSetBox = false,
                 .falseAfterLayers = {"GROW_FIRSTSESSION_TIME"},
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<Grow_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<Grow_GameScene>()); }}) {
    // The word list and the fonts are read during the countdown, so that the step that builds the layer does
    // not stall: the list on a worker at once, the fonts on the main thread a little later, in a step of their
    // own. Only a list that is there is read: a missing one is reported on the main thread, when asked for.
    if (eng::files::packagedExists(word::Dictionary::kFile))
        m_DictionaryRead = std::async(std::launch::async, [] { word::Dictionary::packaged(); });
    scheduleOnce(
        [] {
            for (const char* font : kFonts)
                eng::Font::get(font);
        },
        kFontsAfter, "grow.fonts");
}

Grow_GameScene::~Grow_GameScene() {
    if (m_DictionaryRead.valid())
        m_DictionaryRead.wait();
}

Grow_GameLayer::Grow_GameLayer() {
    eng::settings::setBool(kPlayKey, true);
    setViewPopupAtAttach(false);
    listenToTouches();
    schedule([this](float dt) { OnUpdateFrame(dt); }, 0.001f, "game.tick");
    setManager(eng::make<Grow_GamePlayManager>(this));
    m_pKeyboardManager = eng::make<Grow_KeyBoardManager>(this);
    CreateKeyBoardandLetterBg();
    postEventAnalyticsForGameStart();
}

Grow_GameLayer::~Grow_GameLayer() { m_pKeyboardManager.reset(); }

Grow_GamePlayManager* Grow_GameLayer::getGameManagerPtr() const {
    return static_cast<Grow_GamePlayManager*>(manager());
}

void Grow_GameLayer::CreateKeyBoardandLetterBg() {
    CreateTopBar(0, kTopBarShadowY);

    auto keyboard = eng::Sprite::create("particle.png");
    keyboard->setColor(me_eColorStartPagesThrd);
    keyboard->setScale(kKeyboardScaleX, kKeyboardScaleY);
    keyboard->setPosition(kKeyboardAt);
    addChild(keyboard, kKeyboardZ);

    auto strip = eng::Sprite::create("particle.png");
    strip->setColor(me_eColorStartPagesThrd);
    strip->setScale(kStripScaleX, kStripScaleY);
    strip->setPosition(kStripAt);
    addChild(strip, kStripZ);

    auto box = eng::Sprite::create("Gr_LettersBg1.png");
    box->setColor(me_eColorStartPagesThrd);
    box->setPosition(kWordBoxAt);
    addChild(box, kWordBoxZ);

    auto face = eng::Sprite::create("Gr_LettersBg2.png");
    face->setScale(kFaceScaleX, kFaceScaleY);
    face->setPosition(kWordBoxAt);
    addChild(face, kFaceZ);
}

void Grow_GameLayer::OnUpdateFrame(float dt) {
    Grow_GamePlayManager* m = getGameManagerPtr();
    if (!m || !m->composed())
        return;
    if (playing() && m_bHoldBackSpace) {
        // The first repeat comes after a longer wait than the ones that follow it.
        if (m_iHoldTicks++ >= kFirstRepeat) {
            m->ClearLastString();
            m_iHoldTicks = kRepeatFrom;
        }
    }
    m->OnUpdateFrame(dt);
}

void Grow_GameLayer::onResume() {
    if (!manager())
        return;
    eng::debugLog("\n ON PAUSE\n");
    manager()->resumeActions();
}

bool Grow_GameLayer::onTouchBegan(const eng::Touch& t) {
    if (!playing() || !inputOpen() || !m_pKeyboardManager)
        return false;
    m_pKeyboardManager->onTouchFromGameLayer(convertToNodeSpace(t.location));
    return true;
}

void Grow_GameLayer::onTouchMoved(const eng::Touch& t) {
    if (inputOpen() && m_pKeyboardManager)
        m_pKeyboardManager->onTouchMoveFromGameLayer(convertToNodeSpace(t.location));
}

void Grow_GameLayer::onTouchEnded(const eng::Touch& t) {
    if (inputOpen() && m_pKeyboardManager)
        m_pKeyboardManager->onTouchEndedFromGameLayer(convertToNodeSpace(t.location));
}

void Grow_GameLayer::onTouchCancelled(const eng::Touch&) {
    // Ends like a lifted finger that enters nothing, so a held back-space stops erasing.
    if (m_pKeyboardManager)
        m_pKeyboardManager->onTouchCancelledFromGameLayer();
}

} // namespace quibbet::grow
