// Zuzi Raro's scene and layer.

#include "games/focus/zuziraro/Zuzi_Raro_GameScene.h"

#include "games/focus/zuziraro/Zuzi_Raro_GamePlayManager.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

namespace quibbet::zuziraro {

using kit::Step;

namespace {

// Sets up the kit's scene through one settings object and supplies the layer that connects touches
// to the play manager. The layer's constructor installs the bar, the touch listener and the
// manager, in that order. After that, a touch reaches the manager only during play and once a
// round is composed, converted to the layer's coordinates.
eng::Color4B withAlpha(eng::Color3B c) { return {c.r, c.g, c.b, 250}; }

bool playing() { return GameStateManager::getInstance()->getGameState() == GameStatePlaying; }

} // namespace

// The two factories return new objects on each call; makeScene is what GameLayer::onReplay uses to
// replace the running scene.
Zuzi_Raro_GameScene::Zuzi_Raro_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = withAlpha(me_eColorStartPagesThrd),
                 .gradientBackground = true,
                 .gradientEnd = withAlpha(me_eColorStartPagesPrim),
                 .firstLaunchKey = "IS_ZUZI_RARO_FIRSTLAUNCH",
                 .firstLaunchInts = {{std::to_string(me_eiGame) + "_ATTEMPT_NUM", 0}},
                 .atOnce = {Step::FirstLaunch, Step::AttemptNumber, Step::BuildLayers},
                 .afterCountdown = {Step::RemoveBackdrop, Step::AnyReveal, Step::Playing, Step::StartTick},
                 .layerZ = 0,
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<Zuzi_Raro_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<Zuzi_Raro_GameScene>()); }}) {}

Zuzi_Raro_GameLayer::Zuzi_Raro_GameLayer() {
    CreateTopBar();
    listenToTouches();
    setManager(eng::make<Zuzi_Raro_GamePlayManager>(this));
    // Must follow setManager: the start event is withheld when the manager has no composed round,
    // and without a manager that check is passed over.
    postEventAnalyticsForGameStart();
}

Zuzi_Raro_GamePlayManager* Zuzi_Raro_GameLayer::getGamePlayManager() const {
    // The static cast holds because the constructor installs this manager type.
    return static_cast<Zuzi_Raro_GamePlayManager*>(manager());
}

bool Zuzi_Raro_GameLayer::onTouchBegan(const eng::Touch& touch) {
    if (!playing())
        return false;
    if (Zuzi_Raro_GamePlayManager* m = getGamePlayManager(); m && m->composed())
        m->onTouchBegan(convertToNodeSpace(touch.location));
    return true;
}

void Zuzi_Raro_GameLayer::onTouchMoved(const eng::Touch& touch) {
    // The state is tested again because play can stop while the finger is still down, for example
    // when an answer idles the game.
    if (Zuzi_Raro_GamePlayManager* m = getGamePlayManager(); m && m->composed() && playing())
        m->onTouchMoved(convertToNodeSpace(touch.location));
}

void Zuzi_Raro_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (Zuzi_Raro_GamePlayManager* m = getGamePlayManager(); m && m->composed() && playing())
        m->onTouchEnded(convertToNodeSpace(touch.location));
}

} // namespace quibbet::zuziraro
