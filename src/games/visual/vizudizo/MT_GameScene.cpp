// Vizu Dizo's scene and layer.

#include "games/visual/vizudizo/MT_GameScene.h"

#include "games/visual/vizudizo/MT_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::vizudizo {

using kit::Step;

// Configures the shared game scene with one settings object, whose two lambdas make the layer and
// a new scene of the same kind. Once built, the layer puts up its top bar and starts ticking, then
// hands itself to the play manager; the start event goes out last, when that manager is already in
// place.
MT_GameScene::MT_GameScene()
    : GameScene(
          {.screenSuffix = "GamePlay",
           .background = {255, 255, 255, 255},
           .gradientBackground = true,
           .firstLaunchKey = "IS_MINDTURN_FIRSTLAUNCH",
           .firstLaunchInts = {{"MT_SKILLNO", 1}},
           .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForMindTurn(); },
           .atOnce = {Step::AttemptNumber},
           .afterCountdown = {Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing, Step::BuildLayers, Step::Reveal},
           .hudSetBox = false,
           .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<MT_GameLayer>()); },
           .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<MT_GameScene>()); }}) {}

MT_GameLayer::MT_GameLayer() {
    CreateTopBar(kTopBarZ);
    scheduleTick();
    setManager(eng::make<MT_GamePlayManager>(this));
    postEventAnalyticsForGameStart();
}

// The cast is unchecked and holds because the constructor gives setManager an MT_GamePlayManager.
MT_GamePlayManager* MT_GameLayer::getGameManagerPtr() const { return static_cast<MT_GamePlayManager*>(manager()); }

} // namespace quibbet::vizudizo
