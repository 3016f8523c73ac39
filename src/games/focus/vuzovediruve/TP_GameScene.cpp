// Vuzovedi Ruve's scene and layer.

#include "games/focus/vuzovediruve/TP_GameScene.h"

#include "games/focus/vuzovediruve/TP_GamePlayManager.h"

#include "shell/GameStateManager.h"

namespace quibbet::vuzovediruve {

using kit::Step;

// Describes the game to the kit's scene as a table of settings, steps and factories, and feeds the
// layer's touches and frames to the manager. The settings name the steps that follow the
// countdown, and makeLayer builds the layer, whose constructor creates its own manager. The touch
// handlers look that manager up again and pass nothing on until its round is composed.
TP_GameScene::TP_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .fonts = {"fonts/RobotoCondensed-Bold.ttf"},
                 .firstLaunchKey = "IS_VUZOVEDIRUVE_FIRSTLAUNCH",
                 .firstLaunchInts = {{"TP_SKILLNO", 1}},
                 .afterCountdown = {Step::AttemptNumber, Step::RemoveBackdrop, Step::Playing, Step::FirstLaunch,
                                    Step::BuildLayers, Step::AnyReveal},
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<TP_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<TP_GameScene>()); }}) {}

TP_GameLayer::TP_GameLayer() {
    CreateTopBar();
    listenToTouches();
    // The manager is in place before the frame tick is scheduled, so a tick finds it there.
    setManager(eng::make<TP_GamePlayManager>(this));
    scheduleEveryFrame([this](float dt) { OnUpdateFrame(dt); }, "game.tick");
    postEventAnalyticsForGameStart();
}

TP_GamePlayManager* TP_GameLayer::getGamePlayMngr() const { return static_cast<TP_GamePlayManager*>(manager()); }

bool TP_GameLayer::onTouchBegan(const eng::Touch& touch) {
    // Only the start of a touch depends on the playing state; a drag already under way still
    // delivers its moves and its end.
    if (GameStateManager::getInstance()->getGameState() != GameStatePlaying)
        return false;
    if (TP_GamePlayManager* m = getGamePlayMngr(); m && m->composed())
        m->touchStartPoint(convertToNodeSpace(touch.location));
    return true;
}

void TP_GameLayer::onTouchMoved(const eng::Touch& touch) {
    if (TP_GamePlayManager* m = getGamePlayMngr(); m && m->composed())
        m->touchMovePoint(convertToNodeSpace(touch.location));
}

void TP_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (TP_GamePlayManager* m = getGamePlayMngr(); m && m->composed())
        m->touchEndPoint(convertToNodeSpace(touch.location));
}

} // namespace quibbet::vuzovediruve
