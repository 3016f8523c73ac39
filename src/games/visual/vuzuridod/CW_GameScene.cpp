// Vuzur Idod's scene and layer.

#include "games/visual/vuzuridod/CW_GameScene.h"

#include "games/visual/vuzuridod/CW_GamePlayManager.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"

namespace quibbet::vuzuridod {

using kit::Step;

namespace {
// Plugs the game into the kit. The scene passes its base a table of settings, with one function
// that makes the layer and another that makes a fresh scene of the same kind. The layer's
// constructor makes the manager, and taps, pause and resume then go through getGamePlayManager,
// whose callers test for null before using it.
constexpr int kTopBarZ = 7;
}

CW_GameScene::CW_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_CLOCKWISE_FIRSTLAUNCH",
                 .firstLaunchInts = {{"CW_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForClockWise(); },
                 .afterCountdown = {Step::AttemptNumber, Step::RemoveBackdrop, Step::Playing, Step::FirstLaunch,
                                    Step::BuildLayers, Step::Reveal},
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<CW_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<CW_GameScene>()); }}) {}

CW_GameLayer::CW_GameLayer() {
    CreateTopBar(kTopBarZ);
    listenToTouches(true);
    // The manager gets a layer whose constructor is still running, so it can rely only on what the
    // lines above have set up.
    setManager(eng::make<CW_GamePlayManager>(this));
    // The game counts displayed frames, not milliseconds.
    scheduleEveryFrame([this](float dt) { OnUpdateFrame(dt); }, "game.tick");
    postEventAnalyticsForGameStart();
}

CW_GamePlayManager* CW_GameLayer::getGamePlayManager() const { return static_cast<CW_GamePlayManager*>(manager()); }

bool CW_GameLayer::onTouchBegan(const eng::Touch&) {
    // Returning false leaves the touch unclaimed while play is not on.
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return false;
    // Before the manager has composed a game the tap does nothing, yet the touch is still claimed.
    if (CW_GamePlayManager* m = getGamePlayManager(); m && m->composed())
        m->leapCheck();
    return true;
}

// Unlike the other games these print nothing.
void CW_GameLayer::onPause() {
    if (CW_GamePlayManager* m = getGamePlayManager())
        m->PauseAction();
}

void CW_GameLayer::onResume() {
    if (CW_GamePlayManager* m = getGamePlayManager())
        m->ResumeAction();
}

} // namespace quibbet::vuzuridod
