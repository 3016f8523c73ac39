// Zeruz Urodezo's scene and layer.

#include "games/visual/zeruzurodezo/BP_GameScene.h"

#include "games/visual/zeruzurodezo/BP_GameManager.h"

#include "progress/StatsManager.h"

namespace quibbet::zeruzurodezo {

using kit::Step;

// Both factories return a new object on each call, as an owning pointer to the base type, so the
// kit can create this layer and another scene of this kind without knowing either class.
BP_GameScene::BP_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_BLOCK_PYRAMID_FIRSTLAUNCH",
                 .firstLaunchInts = {{"17_ATTEMPT_NUM", 0}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForBlockPyramid(); },
                 .progressBeforeInts = true,
                 .atOnce = {Step::AttemptNumber, Step::FirstLaunch, Step::BuildLayers},
                 .afterCountdown = {Step::RemoveBackdrop, Step::Reveal, Step::Playing, Step::StartTick},
                 .layerZ = 0,
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<BP_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<BP_GameScene>()); }}) {}

// The manager is constructed before setManager receives it, so code in its constructor cannot
// count on reaching it through getGamePlayManager.
BP_GameLayer::BP_GameLayer() {
    CreateTopBar();
    setManager(eng::make<BP_GameManager>(this));
    postEventAnalyticsForGameStart();
}

// The unchecked cast holds because the constructor installs a BP_GameManager; a null manager stays
// null, which the top views test for before use.
BP_GameManager* BP_GameLayer::getGamePlayManager() const { return static_cast<BP_GameManager*>(manager()); }

} // namespace quibbet::zeruzurodezo
