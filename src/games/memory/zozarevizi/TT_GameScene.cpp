// Zozar Evizi's scene and layer.

#include "games/memory/zozarevizi/TT_GameScene.h"

#include "games/memory/zozarevizi/TT_GamePlayManager.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include <string>

namespace quibbet::zozarevizi {

using kit::Step;

// Only describes the scene to the kit: the steps after the countdown run in list order, so the
// first-launch settings are written before BuildLayers, and the layer and any further scene are
// made only when their lambdas are called.
TT_GameScene::TT_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_ZOZAREVIZI_FIRSTLAUNCH",
                 .firstLaunchInts = {{"TT_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForZozarEvizi(); },
                 .intsAfterProgress = {{std::to_string(me_eiGame) + "_ATTEMPT_NUM", 0}},
                 .afterCountdown = {Step::AttemptNumber, Step::RemoveBackdrop, Step::Playing, Step::FirstLaunch,
                                    Step::BuildLayers, Step::Reveal},
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<TT_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<TT_GameScene>()); }}) {}

TT_GameLayer::TT_GameLayer() {
    CreateTopBar();
    listenToTouches();
    // The manager gets this layer as a raw pointer, and is set before the tick is scheduled so
    // that a tick finds it in place.
    setManager(eng::make<TT_GamePlayManager>(this));
    scheduleTick();
    postEventAnalyticsForGameStart();
}

// The unchecked cast holds because the constructor installs a TT_GamePlayManager; a null manager
// stays null, which the touch handlers test for.
TT_GamePlayManager* TT_GameLayer::getGamePlayManager() const { return static_cast<TT_GamePlayManager*>(manager()); }

bool TT_GameLayer::onTouchBegan(const eng::Touch& touch) {
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return false;
    if (TT_GamePlayManager* m = getGamePlayManager(); m && m->composed())
        m->onTouchFromGameLayer(convertToNodeSpace(touch.location));
    // The touch is claimed even if the manager has not composed its data yet; that press is
    // dropped, but its later moves and end are still offered.
    return true;
}

// Unlike onTouchBegan, this does not look at the game state, so a drag begun during play still
// reaches the manager after the state changes.
void TT_GameLayer::onTouchMoved(const eng::Touch& touch) {
    if (TT_GamePlayManager* m = getGamePlayManager(); m && m->composed())
        m->onTouchMoveFromGameLayer(convertToNodeSpace(touch.location));
}

void TT_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (TT_GamePlayManager* m = getGamePlayManager(); m && m->composed())
        m->onTouchEndFromGameLayer(convertToNodeSpace(touch.location));
}

void TT_GameLayer::setMulHudLayerPtr(QB_MulHudOwner* layer) {
    m_pMulHudLayer = layer;
    registerWithMulHud(layer);
}

} // namespace quibbet::zozarevizi
