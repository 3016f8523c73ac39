// Memory Sequence's scene and layer.

#include "games/memory/memorysequence/MSQ_GameScene.h"

#include "games/memory/memorysequence/MSQ_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::memorysequence {

using kit::Step;

// Hands the kit this game's settings and factories; the layer it makes then builds the play
// manager, starts the tick and posts the start event.
MSQ_GameScene::MSQ_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .background = {250, 250, 250, 250},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_MEMORYSEQUENCE_FIRSTLAUNCH",
                 .firstLaunchInts = {{"MSQ_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForMemorySequence(); },
                 .afterCountdown = {Step::AttemptNumber, Step::RemoveBackdrop, Step::Playing, Step::FirstLaunch,
                                    Step::BuildLayers, Step::Reveal},
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<MSQ_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<MSQ_GameScene>()); }}) {}

// getGamePlayManager cannot return the new manager while that manager's constructor is still
// running, since setManager is called only with the finished object.
MSQ_GameLayer::MSQ_GameLayer() {
    CreateTopBar();
    setManager(eng::make<MSQ_GamePlayManager>(this));
    scheduleTick();
    postEventAnalyticsForGameStart();
}

// The cast holds because the constructor above sets this kind of manager.
MSQ_GamePlayManager* MSQ_GameLayer::getGamePlayManager() const { return static_cast<MSQ_GamePlayManager*>(manager()); }

} // namespace quibbet::memorysequence
