// Largest's scene and layer.

#include "games/number/largest/Largest_GameScene.h"

#include "games/number/largest/Largest_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::largest {

using kit::Step;

// Describes the game to the shared scene base as a table of settings, steps and factories.
// BuildLayers is among the immediate steps, so the layer and its manager exist, with the round
// composed, before StartTick lets frames through after the countdown.
Largest_GameScene::Largest_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = {250, 250, 250, 250},
                 .gradientBackground = true,
                 .fonts = {"fonts/Lato-Bold.ttf", "fonts/Lato-Medium.ttf"},
                 .firstLaunchKey = "IS_Largest_FIRSTLAUNCH",
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForLargest(); },
                 .atOnce = {Step::AttemptNumber, Step::FirstLaunch, Step::BuildLayers},
                 .afterCountdown = {Step::RemoveBackdrop, Step::Reveal, Step::Playing, Step::StartTick},
                 .layerZ = 0,
                 .hudZ = 1,
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<Largest_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<Largest_GameScene>()); }}) {}

// The manager receives this layer while the layer is still being constructed, and adds its hearts,
// score and time bar to it straight away.
Largest_GameLayer::Largest_GameLayer() {
    setViewPopupAtAttach(false);
    CreateTopBar();
    setManager(eng::make<Largest_GamePlayManager>(this));
    postEventAnalyticsForGameStart();
}

Largest_GamePlayManager* Largest_GameLayer::getGamePlayManager() const {
    // The cast holds because the constructor installs a Largest_GamePlayManager.
    return static_cast<Largest_GamePlayManager*>(manager());
}

} // namespace quibbet::largest
