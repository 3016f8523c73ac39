// The game layer: its top bar, its tick and the heads-up layer's five callbacks.

#include "games/kit/GameLayer.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"

#include "frame/FrameSeams.h"
#include "frame/QB_HudLayer.h"
#include "howtoplay/QB_InstructionScene.h"
#include "shell/Globals.h"

#include "engine/Director.h"
#include "engine/Platform.h"

namespace quibbet::kit {

namespace {
// Connects the engine and the heads-up layer to a game's play manager. Ticks and pause or resume
// calls go to the manager, while replay, menu and how-to-play are handled here through the
// director and the analytics events. The manager's composed flag gates the tick, the view popup
// and the start event, so a game without a round stays inert. The heads-up layer is attached after
// construction, so code that uses it copes with a null pointer.
constexpr float kTopBarScaleX = 10, kTopFromTop = 50;
constexpr double kTopBarScaleY = 1.703; // times the screen factor in double, then kept as a float
constexpr float kShadowScaleY = 0.7f, kShadowDrop = -0.1f;
constexpr uint8_t kShadowOpacity = 178;
constexpr int kQuitKind = 2; // progression failure
constexpr uint8_t kLockedPauseOpacity = 150;
} // namespace

void PlayManager::failComposition(const std::string& file) {
    // Clearing the flag is what stops the tick, the popup and the start event; the layer itself
    // stays in place.
    composed_ = false;
    eng::warn("no round can be composed: %s is missing or damaged", file.c_str());
}

GameLayer::GameLayer() = default;

GameLayer::~GameLayer() {
    // The manager goes first, while the nodes it knows still stand: it may stop or take down its own as it
    // goes.
    m_pGamePlayManager.reset();
    removeAllChildren(true);
}

void GameLayer::listenToTouches(bool swallow) {
    auto l = eng::TouchListener::create();
    l->swallow = swallow;
    l->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    l->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    l->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    l->onCancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    addTouchListener(l);
}

void GameLayer::scheduleTick() {
    // The interval asks for a 1 ms tick; the manager receives the dt the scheduler passes, not a
    // constant.
    schedule([this](float dt) { OnUpdateFrame(dt); }, 0.001f, "game.tick");
}

void GameLayer::OnUpdateFrame(float dt) {
    if (m_pGamePlayManager && m_pGamePlayManager->composed())
        m_pGamePlayManager->OnUpdateFrame(dt);
}

void GameLayer::CreateTopBar(int z, float shadowY) {
    auto bar = eng::Sprite::create("particle.png");
    bar->setScaleX(kTopBarScaleX);
    bar->setColor(me_eColorStartPagesPrim);
    bar->setScaleY(static_cast<float>(static_cast<double>(me_fScaleY) * kTopBarScaleY));
    bar->setPosition(320, 1136 - kTopFromTop * me_fScaleY);
    m_pTopBar = bar.get();
    addChild(bar, z);

    auto shadow = eng::Sprite::create("shadow.png");
    shadow->setAnchor({0.5f, 0});
    const eng::Size size = bar->contentSize();
    // A negative shadowY is used as given; zero or more selects the default, a tenth of the bar's
    // unscaled height below its lower edge, so a height of 40 gives -4. The shadow is the bar's
    // child, so the bar's scale applies to this offset too.
    shadow->setPosition(size.width * 0.5f, shadowY < 0 ? shadowY : size.height * kShadowDrop);
    shadow->setScaleY(kShadowScaleY * me_fScaleY);
    shadow->setOpacity(kShadowOpacity);
    bar->addChild(shadow, -1);
}

// Passing null detaches the heads-up layer, after which lockPauseButton does nothing.
void GameLayer::setHudLayerPtr(QB_HudLayer* hud) {
    m_pHudLayer = hud;
    if (!hud)
        return;
    // The callbacks are matched by position: pause, replay, resume, menu, how to play.
    hud->setGameLayerCallBacks([this] { onPause(); }, [this] { onReplay(); }, [this] { onResume(); },
                               [this] { onMenu(); }, [this] { OnHowtoPlay(); });
    // The popup waits for this moment instead of the manager's construction, and is left out when
    // no round was composed.
    if (viewPopupAtAttach_ && m_pGamePlayManager && m_pGamePlayManager->composed())
        m_pGamePlayManager->createViewPopup();
}

void GameLayer::lockPauseButton() const {
    if (!m_pHudLayer || !m_pHudLayer->m_pPauseBtn)
        return;
    m_pHudLayer->m_pPauseBtn->setOpacity(kLockedPauseOpacity);
    m_pHudLayer->m_pPauseBtn->setEnabled(false);
}

void GameLayer::registerWithMulHud(QB_MulHudOwner* hud) {
    if (!hud)
        return;
    // The callbacks hold a weak reference, so a call that comes after the layer is destroyed finds
    // null and does nothing.
    eng::Weak<GameLayer> self(this);
    hud->setGameLayerCallBacks(
        [self] {
            if (auto* layer = self.get())
                layer->onReplay();
        },
        [self] {
            if (auto* layer = self.get())
                layer->onResume();
        },
        [self] {
            if (auto* layer = self.get())
                layer->onMenu();
        });
}

void GameLayer::onPause() {
    if (!m_pGamePlayManager)
        return;
    eng::debugLog("\n ON PAUSE\n");
    m_pGamePlayManager->pauseActions();
}

void GameLayer::onResume() {
    if (!m_pGamePlayManager)
        return;
    eng::debugLog("\n resume Actions\n");
    m_pGamePlayManager->resumeActions();
}

void GameLayer::onReplay() {
    // The cast gives null when the layer is in no scene or in one of another type; replay then
    // does nothing.
    auto* owner = dynamic_cast<GameScene*>(scene());
    if (owner && owner->settings().makeScene)
        eng::Director::get().replaceScene(owner->settings().makeScene());
}

void GameLayer::onMenu() {
    // A multiplayer game posts neither the quit nor the completion event from here.
    if (me_bIsMultiplayer)
        return;
    // The quit event is posted before the manager's completion event, which carries the failure
    // kind.
    post(EventBuilder::EVENT_GAME_QUIT, {gameId(), attemptNo()});
    if (m_pGamePlayManager)
        m_pGamePlayManager->postEventAnalyticsForGameCompletion(kQuitKind);
}

void GameLayer::OnHowtoPlay() { eng::Director::get().pushScene(howto::QB_InstructionScene::create(this)); }

void GameLayer::postEventAnalyticsForGameStart() {
    // A game that could not compose a round leaves at once: it does not start either.
    if (m_pGamePlayManager && !m_pGamePlayManager->composed())
        return;
    if (!me_bIsMultiplayer)
        post(EventBuilder::EVENT_GAME_STARTED, {gameId(), attemptNo()});
}

// Scales the distance from the top edge at 1136, which itself stays fixed: with a factor of 1.2, y
// = 1036 lies 100 below it and becomes 1136 - 120 = 1016.
float GameLayer::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

} // namespace quibbet::kit
