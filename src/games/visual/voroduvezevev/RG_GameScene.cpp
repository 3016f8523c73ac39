// Voroduve Zevev's scene and layer.

#include "games/visual/voroduvezevev/RG_GameScene.h"

#include "games/visual/voroduvezevev/RG_GamePlayManager.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Platform.h"

#include <string>

namespace quibbet::voroduvezevev {

using kit::Step;

namespace {
constexpr float kShadowY = -6; // units below the top bar's own origin
} // namespace

// The layer and scene factories are stored as lambdas because makeScene constructs this same
// class: made on the spot instead of on call, it would recurse without end.
RG_GameScene::RG_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = {249, 249, 249, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_ROTATING_GRIDS_FIRSTLAUNCH",
                 .firstLaunchInts = {{std::to_string(me_eiGame) + "_ATTEMPT_NUM", 0}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForRotatinGrids(); },
                 .progressBeforeInts = true,
                 .afterCountdown = {Step::AttemptNumber, Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing,
                                    Step::BuildLayers, Step::Reveal},
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<RG_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<RG_GameScene>()); }}) {}

// The manager is built, and its round composed, before the tick is scheduled and the start event
// is posted, so neither can run ahead of the round. It is handed this layer while the layer's own
// constructor is still running.
RG_GameLayer::RG_GameLayer() {
    CreateTopBar(0, kShadowY);
    setManager(eng::make<RG_GamePlayManager>(this));
    scheduleTick();
    postEventAnalyticsForGameStart();
}

// The cast is unchecked: it relies on the constructor above installing an RG_GamePlayManager.
RG_GamePlayManager* RG_GameLayer::getGameManagerPtr() const { return static_cast<RG_GamePlayManager*>(manager()); }

void RG_GameLayer::onPause() {
    if (!manager())
        return;
    eng::debugLog("\n ON PAUSE\n");
    // Without a manager both handlers return before touching the game state. Otherwise the state
    // changes first and the manager's actions follow, here and in onResume.
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    manager()->pauseActions();
}

void RG_GameLayer::onResume() {
    if (!manager())
        return;
    eng::debugLog("\n resume Actions\n");
    kit::enterPlay(getHudLayerPtr());
    manager()->resumeActions();
}

} // namespace quibbet::voroduvezevev
