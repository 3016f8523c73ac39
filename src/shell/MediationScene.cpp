// The transit scene: the way into a game, and the report of its outcome to the host.

#include "shell/MediationScene.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Font.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/Seams.h"

namespace {
constexpr const char* kRippleImage = "WhiteWhole.png";
constexpr eng::Vec2 kScreenCentre{320, 568};
// Above kPageZ, so the ripple covers the page that is added while it is still growing.
constexpr int kRippleZ = 7;
constexpr int kPageZ = 0;
constexpr float kRippleScale = 15;
constexpr float kRippleGrowSeconds = 0.5f;
constexpr float kRippleFadeSeconds = 0.05f;
constexpr float kPointRippleShrinkSeconds = 0.4f;
constexpr float kPointRippleFadeSeconds = 0.1f;
constexpr const char* kInstructionTouch = "INSTRUCTION_TOUCH";

// Looked up on each call, so a manager installed later is used from then on.
InterfaceManager* host() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
} // namespace

MediationScene::MediationScene(bool home) : m_bIsHome(home) { addBackground(); }

MediationScene::MediationScene(bool home, bool back) {
    if (me_bSound)
        eng::audio::stopAllEffects();
    m_bIsHome = home;
    m_bIsBack = back;
    addBackground();
}

// The argument type picks the constructor: an int is a score to report, a bool is the home flag,
// so 0 and false build different scenes.
MediationScene::MediationScene(int score) : m_bIsGameOver(true), m_iScore(score) { addBackground(); }

MediationScene::MediationScene(const std::string& roundText)
    : m_bIsHome(true), m_bIsRoundData(true), m_strRoundText(roundText) {
    addBackground();
}

MediationScene::MediationScene() = default;

// The page goes before the purge, so that what only the page was using can be dropped with the
// unused resources.
MediationScene::~MediationScene() {
    if (eng::Node* page = m_pInstructionLayer.get())
        page->removeFromParent(true);
    purgeCaches();
    removeAllChildren(true);
}

void MediationScene::addBackground() { addChild(eng::ColorLayer::create({me_eWPrimaryColor, 255})); }

void MediationScene::purgeCaches() {
    eng::textures::purgeUnused();
    eng::sheets::purgeUnused();
    eng::Font::purgeUnused();
}

// Takes one of three ways: report round data, report a finished game, or go on with reInitialize.
// The first two clear their flag before calling the host, so entering again does not report twice;
// a round-data scene then goes home, since its home flag is set.
void MediationScene::onEnter() {
    eng::Scene::onEnter();
    if (m_bIsRoundData) {
        m_bIsRoundData = false;
        // Hands over a copy, which stays valid during the call even if the host's answer ends this
        // scene.
        host()->setCurrentRoundGameData(std::string(m_strRoundText));
    } else if (m_bIsGameOver) {
        m_bIsGameOver = false;
        purgeCaches();
        // The ids come from the globals at this moment, so they must still be those of the
        // finished game.
        host()->onGameOver(m_iScore, me_eiGame, me_eiSkill);
    } else {
        reInitialize(m_bIsHome, m_bIsBack);
    }
}

void MediationScene::reInitialize(bool home, bool back) {
    m_bIsHome = home;
    m_bIsBack = back;
    if (home || back) {
        if (eng::Node* page = m_pInstructionLayer.get())
            page->removeFromParent(true);
        m_pInstructionLayer = nullptr;
        purgeCaches();
        // When both flags are set, back wins and gotoHome is not called.
        if (back)
            host()->goBack();
        else
            host()->gotoHome();
        return;
    }
    addBackground();
    // The opening runs from the next action update, never inside on-enter or the host's call.
    runAction(eng::sequence(eng::delay(0), eng::call([this] { createProgressiveAfterAnimation(); })));
}

// Repeats the request to the host when the scene is on its way out; while it is opening a game the
// key does nothing.
void MediationScene::onBackButtonPressed() {
    if (m_bIsHome || m_bIsBack)
        reInitialize(m_bIsHome, m_bIsBack);
}

// Both the normal opening and the end of the point ripple come through here; the zero delay puts
// off building the page until a later action update.
void MediationScene::createProgressiveAfterAnimation() {
    runAction(eng::sequence(eng::delay(0), eng::call([this] { addInstructionSceneLayer(); })));
}

void MediationScene::addInstructionSceneLayer() {
    // Must come before the animation: if the ripple image is missing, BiggerRippleAnimation sets
    // this back to false at once, and the reverse order would leave it true.
    eng::settings::setBool(kInstructionTouch, true);
    BiggerRippleAnimation();
    // Without the hook there is no page, and the ripple plays over the background alone.
    eng::Ptr<eng::Node> page = seams::makeInstructionPage ? seams::makeInstructionPage(this) : nullptr;
    m_pInstructionLayer = page.get();
    if (page)
        addChild(page, kPageZ);
}

void MediationScene::BiggerRippleAnimation() {
    auto ripple = eng::Sprite::create(kRippleImage);
    if (!ripple || !ripple->frame()) {
        eng::debugLog("Error while loading: %s\n", "'WhiteWhole.png'");
        eng::debugLog("Depending on how you compiled you might have to add 'Resources/' in front of filenames in "
                      "MediationScene");
        eng::settings::setBool(kInstructionTouch, false);
        return;
    }
    ripple->setPosition(kScreenCentre);
    addChild(ripple, kRippleZ);
    // Grows for 0.5 s and fades for 0.05 s, so CreateInstructionlayer runs about 0.55 s after the
    // start. The callback holds a bare this, which relies on the ripple being a child of this
    // scene.
    ripple->runAction(eng::sequence(eng::scaleTo(kRippleGrowSeconds, kRippleScale), eng::fadeTo(kRippleFadeSeconds, 0),
                                    eng::removeSelf(), eng::call([this] { CreateInstructionlayer(); })));
}

// The reverse of the growing ripple: starts at scale 15, shrinks to 0 around the point in 0.4 s,
// fades for 0.1 s, and then starts the page opening, which plays the growing ripple in turn.
void MediationScene::BiggerRippleAnimation(eng::Vec2 point) {
    auto ripple = eng::Sprite::create(kRippleImage);
    if (!ripple || !ripple->frame())
        return;
    ripple->setColor({255, 0, 0});
    ripple->setPosition(point);
    ripple->setScale(kRippleScale);
    addChild(ripple, kRippleZ);
    ripple->runAction(eng::sequence(eng::scaleTo(kPointRippleShrinkSeconds, 0), eng::fadeOut(kPointRippleFadeSeconds),
                                    eng::removeSelf(), eng::call([this] { createProgressiveAfterAnimation(); })));
}

// Ends the span begun in addInstructionSceneLayer; the page itself was already added there.
void MediationScene::CreateInstructionlayer() { eng::settings::setBool(kInstructionTouch, false); }
