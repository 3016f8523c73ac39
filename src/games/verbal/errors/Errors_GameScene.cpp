// The sentence-error game's scene and layer.

#include "games/verbal/errors/Errors_GameScene.h"

#include "games/verbal/errors/Errors_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::errors {

using kit::Step;

// Hands the kit a table of steps and factories, then lets the layer's constructor wire up play.
// Layers are built at once, so the play manager, made inside the layer's constructor, is there
// before the steps after the countdown run. Reveal and StartTick come last, once the backdrop is
// gone and play is marked as on.
Errors_GameScene::Errors_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_WORDCLASS_FIRSTLAUNCH",
                 .firstLaunchInts = {{"WORDCLASS_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataRizero(); },
                 .beforeCountdown = {Step::AttemptNumber},
                 .atOnce = {Step::FirstLaunch, Step::BuildLayers},
                 .afterCountdown = {Step::RemoveBackdrop, Step::Playing, Step::Reveal, Step::StartTick},
                 .layerZ = 0,
                 .hudZ = 1,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<Errors_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<Errors_GameScene>()); }}) {}

Errors_GameLayer::Errors_GameLayer() {
    setViewPopupAtAttach(false);
    CreateTopBar();
    // The manager gets this layer while the layer's own constructor is still running; the base
    // part and the top bar are ready by then.
    setManager(eng::make<Errors_GamePlayManager>(this));
    postEventAnalyticsForGameStart();
}

Errors_GamePlayManager* Errors_GameLayer::getGamePlayManager() const {
    // The cast is unchecked and holds because the constructor sets an Errors_GamePlayManager.
    return static_cast<Errors_GamePlayManager*>(manager());
}

} // namespace quibbet::errors
