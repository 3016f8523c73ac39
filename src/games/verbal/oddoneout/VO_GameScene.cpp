// Verbal Odd One Out's scene and layer.

#include "games/verbal/oddoneout/VO_GameScene.h"

#include "games/verbal/oddoneout/VO_GamePlayManager.h"

#include "progress/StatsManager.h"

#include "engine/Platform.h"

namespace quibbet::oddoneout {

using kit::Step;

// Describes the scene to the kit as steps and factories, with each listed step placed after the
// countdown. Building the layers there runs the layer's constructor, which makes the play manager
// and so composes the round. The attempt number and first-launch steps come before the layers are
// built, and Reveal comes last.
VO_GameScene::VO_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .firstLaunchKey = "IS_VO_FIRSTLAUNCH_NEW",
                 .firstLaunchInts = {{"VO_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataVerbalOddOneOut(); },
                 .afterCountdown = {Step::AttemptNumber, Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing,
                                    Step::BuildLayers, Step::Reveal},
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<VO_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<VO_GameScene>()); }}) {}

VO_GameLayer::VO_GameLayer() {
    listenToTouches();
    scheduleTick();
    postEventAnalyticsForGameStart();
    // The manager's constructor already asks this layer for its heads-up layer and adds the prompt
    // to it, so it relies on the layer's base being fully built.
    setManager(eng::make<VO_GamePlayManager>(this));
    CreateKeyBoardandLetterBg();
}

VO_GamePlayManager* VO_GameLayer::getGameManagerPtr() const { return static_cast<VO_GamePlayManager*>(manager()); }

void VO_GameLayer::onTouchEnded(const eng::Touch& touch) {
    // Gives the point in the layer's own coordinates, the ones its children are placed in.
    const eng::Vec2 at = convertToNodeSpace(touch.location);
    eng::debugLog("\nLOC_X =%f,LOC_Y =%f", static_cast<double>(at.x), static_cast<double>(at.y));
}

} // namespace quibbet::oddoneout
