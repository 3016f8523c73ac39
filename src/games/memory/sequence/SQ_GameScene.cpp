// Sequence's scene and layer.

#include "games/memory/sequence/SQ_GameScene.h"

#include "games/memory/sequence/SQ_GamePlayManager.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"

namespace quibbet::sequence {

using kit::Step;

// Sets Sequence up on the shared kit: the scene hands its base class the settings, the steps to
// run after the countdown, and factories for its layer and for a new scene. The layer's
// constructor installs the play manager, which the typed getter then hands out.
SQ_GameScene::SQ_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_SEQUENCE_FIRSTLAUNCH",
                 .firstLaunchInts = {{"SQ_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForSequence(); },
                 .afterCountdown = {Step::AttemptNumber, Step::RemoveBackdrop, Step::Playing, Step::FirstLaunch,
                                    Step::BuildLayers, Step::Reveal},
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<SQ_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<SQ_GameScene>()); }}) {}

SQ_GameLayer::SQ_GameLayer() {
    CreateTopBar();
    // The manager receives this layer while the layer's constructor is still running, and it is in
    // place before the tick is scheduled.
    setManager(eng::make<SQ_GamePlayManager>(this));
    // Play waits for the heads-up layer, which hands it back (createViewPopup).
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    scheduleTick();
    postEventAnalyticsForGameStart();
}

// The cast is unchecked and relies on the constructor having installed an SQ_GamePlayManager.
SQ_GamePlayManager* SQ_GameLayer::getGamePlayManager() const { return static_cast<SQ_GamePlayManager*>(manager()); }

void SQ_GameLayer::setHudLayerPtrMul(QB_MulHudOwner* layer) {
    m_pMulHudLayer = layer;
    registerWithMulHud(layer);
}

} // namespace quibbet::sequence
