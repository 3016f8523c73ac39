// Spelling's scene and layer.

#include "games/word/spelling/SPL_GameScene.h"

#include "games/word/spelling/SPL_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::spelling {

using kit::Step;

// Hands the shared scene Spelling's settings, with one step to run at once, the rest to run after
// the countdown and callbacks that make the layer and a fresh scene, while the layer creates its
// own play manager and passes touch points to it.
SPL_GameScene::SPL_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .background = {249, 249, 249, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_SPELLING_FIRSTLAUNCH",
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForSpelling(); },
                 .atOnce = {Step::AttemptNumber},
                 .afterCountdown = {Step::RemoveBackdrop, Step::Playing, Step::FirstLaunch, Step::BuildLayers,
                                    Step::AnyReveal},
                 .layerZ = 1,
                 .hudZ = 1,
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<SPL_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<SPL_GameScene>()); }}) {}

SPL_GameLayer::SPL_GameLayer() {
    CreateTopBar(1);
    listenToTouches();
    setManager(eng::make<SPL_GamePlayManager>(this));
    postEventAnalyticsForGameStart();
    scheduleTick();
}

// The cast is unchecked. It holds because the constructor gives setManager an SPL_GamePlayManager;
// a manager of another type would make this undefined behaviour.
SPL_GamePlayManager* SPL_GameLayer::getGameManagerPtr() const { return static_cast<SPL_GamePlayManager*>(manager()); }

bool SPL_GameLayer::onTouchBegan(const eng::Touch& touch) {
    // A touch that comes before the round is composed is not passed on, though the method still
    // returns true.
    if (SPL_GamePlayManager* m = getGameManagerPtr(); m && m->composed())
        m->touchStartPoint(convertToNodeSpace(touch.location));
    return true;
}

} // namespace quibbet::spelling
