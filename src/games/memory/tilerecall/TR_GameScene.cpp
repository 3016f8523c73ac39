// Daza Rarozo's scene and layer.

#include "games/memory/tilerecall/TR_GameScene.h"

#include "games/memory/tilerecall/TR_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::tilerecall {

using kit::Step;

// The constructor only fills the kit's settings record. The two factories are lambdas, so listing
// them here makes neither a layer nor a further scene; that happens when one is called.
TR_GameScene::TR_GameScene()
    : GameScene(
          {.screenSuffix = "GamePlay",
           .background = {255, 255, 255, 255},
           .gradientBackground = true,
           .firstLaunchKey = "IS_TILERECALL_FIRSTLAUNCH",
           .firstLaunchInts = {{"TR_SKILLNO", 1}},
           .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForTileRecall(); },
           .atOnce = {Step::AttemptNumber},
           .afterCountdown = {Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing, Step::BuildLayers, Step::Reveal},
           .hudSetBox = false,
           .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<TR_GameLayer>()); },
           .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<TR_GameScene>()); }}) {}

// The manager receives this layer while the layer's own constructor is still running, after the
// top bar and the tick are set up.
TR_GameLayer::TR_GameLayer() {
    setViewPopupAtAttach(false);
    CreateTopBar();
    scheduleTick();
    setManager(eng::make<TR_GamePlayManager>(this));
    postEventAnalyticsForGameStart();
}

// The cast is unchecked and relies on the constructor having set a TR_GamePlayManager.
TR_GamePlayManager* TR_GameLayer::getGameManagerPtr() const { return static_cast<TR_GamePlayManager*>(manager()); }

} // namespace quibbet::tilerecall
