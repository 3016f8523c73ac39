// Zuvara Zud's scene and layer.

#include "games/focus/zuvarazud/CS_GameScene.h"

#include "games/focus/zuvarazud/CS_GamePlay.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"

namespace quibbet::zuvarazud {

using kit::Step;

// The layer and the next scene are given as factories, so nothing of the game is made here. That
// matters for the layer, whose constructor already makes the manager and starts the tick.
CS_GameScene::CS_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_DORUDUZA_FIRSTLAUNCH",
                 .firstLaunchInts = {{"CS_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataZuvaraZud(); },
                 .atOnce = {Step::AttemptNumber},
                 .afterCountdown = {Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing, Step::BuildLayers,
                                    Step::AnyReveal},
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<CS_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<CS_GameScene>()); }}) {}

// The manager is set before the tick is scheduled, so that a tick has one to drive. Touches are
// listened to earlier, which is why both touch handlers test for a null manager.
CS_GameLayer::CS_GameLayer() {
    CreateTopBar();
    listenToTouches();
    setManager(eng::make<CS_GamePlay>(this));
    scheduleTick();
    postEventAnalyticsForGameStart();
}

// The cast is unchecked and holds because the constructor sets a CS_GamePlay; a null manager stays
// null.
CS_GamePlay* CS_GameLayer::getGamePlayMngr() const { return static_cast<CS_GamePlay*>(manager()); }

void CS_GameLayer::onReplay() {
    if (m_iReplayCount != 0)
        return;
    // Counted before the base call, so a second call made during the replay already returns above.
    ++m_iReplayCount;
    GameLayer::onReplay();
}

bool CS_GameLayer::onTouchBegan(const eng::Touch& touch) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return false;
    if (CS_GamePlay* play = getGamePlayMngr())
        play->onTouchFromGameLayer(convertToNodeSpace(touch.location));
    return true;
}

// Unlike the start of a touch, its end is passed on whatever the game state, so a touch that began
// in play still ends for the manager if the state has changed since.
void CS_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (CS_GamePlay* play = getGamePlayMngr())
        play->onTouchEndFromGameLayer(convertToNodeSpace(touch.location));
}

} // namespace quibbet::zuvarazud
