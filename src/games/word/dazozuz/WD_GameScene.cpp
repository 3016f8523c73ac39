// DazoZuz's scene and layer.

#include "games/word/dazozuz/WD_GameScene.h"

#include "games/word/dazozuz/WD_GameManager.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"

namespace quibbet::dazozuz {

using kit::Step;

namespace {
// Sets the scene up from a table of steps and links the layer to its play manager. The scene's
// constructor hands the base class the steps to run at once, those to run after the countdown, and
// the factories for the layer and for a new scene. The layer creates the manager, then passes
// pauses, resumes and touches on to it; touches get through only while the shared game state is
// playing and the manager reports itself composed.
bool playing() { return GameStateManager::getInstance()->getGameState() == GameStatePlaying; }
} // namespace

// The attempt number is asked before the layer exists, so that the start event the layer posts carries
// this game's number rather than the previous one's.
WD_GameScene::WD_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = {250, 250, 250, 250},
                 .gradientBackground = true,
                 .fonts = {"fonts/Lato-Regular.ttf", "fonts/Lato-Medium.ttf"},
                 .firstLaunchKey = "IS_DAZOZUZ_FIRSTLAUNCH",
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForDazoZuz(); },
                 .atOnce = {Step::FirstLaunch, Step::AttemptNumber, Step::BuildLayers},
                 .afterCountdown = {Step::RemoveBackdrop, Step::AnyReveal, Step::Playing, Step::StartTick},
                 .layerZ = 0,
                 .hudZ = 0,
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<WD_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<WD_GameScene>()); }}) {}

WD_GameLayer::WD_GameLayer() {
    setViewPopupAtAttach(false);
    setManager(eng::make<WD_GameManager>(this));
    CreateTopBar();
    listenToTouches();
    postEventAnalyticsForGameStart();
}

// The cast is unchecked and relies on the constructor having set a WD_GameManager. A null manager
// stays null, which the touch handlers test for.
WD_GameManager* WD_GameLayer::getGameManagerPtr() const { return static_cast<WD_GameManager*>(manager()); }

void WD_GameLayer::onPause() {
    if (manager())
        manager()->pauseActions();
}

void WD_GameLayer::onResume() {
    if (manager())
        manager()->resumeActions();
}

// A touch that starts outside play is refused. During play it is claimed even if the manager isn't
// composed yet and so hears nothing of it.
bool WD_GameLayer::onTouchBegan(const eng::Touch& touch) {
    if (!playing())
        return false;
    if (WD_GameManager* m = getGameManagerPtr(); m && m->composed())
        m->onTouchBegan(convertToNodeSpace(touch.location));
    return true;
}

void WD_GameLayer::onTouchMoved(const eng::Touch& touch) {
    if (WD_GameManager* m = getGameManagerPtr(); m && m->composed() && playing())
        m->onTouchMoved(convertToNodeSpace(touch.location));
}

// The state is asked again here, so a touch that began in play but ends after play has stopped
// never reaches the manager as an answer.
void WD_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (WD_GameManager* m = getGameManagerPtr(); m && m->composed() && playing())
        m->onTouchEnded(convertToNodeSpace(touch.location));
}

void WD_GameLayer::onTouchCancelled(const eng::Touch&) {}

} // namespace quibbet::dazozuz
