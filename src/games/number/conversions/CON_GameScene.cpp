// Conversions' scene and layer.

#include "games/number/conversions/CON_GameScene.h"

#include "games/number/conversions/CON_GamePlay.h"

#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"

namespace quibbet::conversions {

using kit::Step;

namespace {
bool playing() { return GameStateManager::getInstance()->getGameState() == GameStatePlaying; }
} // namespace

CON_GameScene::CON_GameScene()
    : GameScene({.screenSuffix = "GamePlay",
                 .background = {250, 250, 250, 255},
                 .gradientBackground = true,
                 .fonts = {"fonts/Lato-Bold.ttf"},
                 .firstLaunchKey = "IS_CONVERSION_FIRSTLAUNCH",
                 .firstLaunchInts = {{"CONVERSION_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForConversions(); },
                 // The attempt number comes before the layer, whose start event reports it.
                 .atOnce = {Step::AttemptNumber, Step::FirstLaunch, Step::BuildLayers},
                 .afterCountdown = {Step::RemoveBackdrop, Step::Playing, Step::AnyReveal, Step::StartTick},
                 .layerZ = 0,
                 .hudZ = 1,
                 .hudSetBox = true,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<CON_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<CON_GameScene>()); }}) {}

CON_GameLayer::CON_GameLayer() {
    CreateTopBar(0);
    listenToTouches();
    // The manager's constructor gets this layer while the layer is still being built, so the top
    // bar and touch listening are set up first. The start event comes last, once the manager is in
    // place.
    setManager(eng::make<CON_GamePlay>(this));
    postEventAnalyticsForGameStart();
}

// The cast is unchecked. It holds because the constructor above installs a CON_GamePlay, and a
// null manager stays null, which the touch handlers test for.
CON_GamePlay* CON_GameLayer::getGamePlayMngr() const { return static_cast<CON_GamePlay*>(manager()); }

// Outside play the touch is refused. During play it is accepted even when the manager has not
// composed its rounds, but then nothing is passed on.
bool CON_GameLayer::onTouchBegan(const eng::Touch& touch) {
    if (!playing())
        return false;
    if (CON_GamePlay* m = getGamePlayMngr(); m && m->composed())
        m->onTouchBegan(convertToNodeSpace(touch.location));
    return true;
}

// The state is tested again here and in onTouchEnded because play can stop between the start of a
// touch and its end. The manager may therefore see a touch begin and get no matching end.
void CON_GameLayer::onTouchMoved(const eng::Touch& touch) {
    if (CON_GamePlay* m = getGamePlayMngr(); m && m->composed() && playing())
        m->onTouchMoved(touch, convertToNodeSpace(touch.location));
}

void CON_GameLayer::onTouchEnded(const eng::Touch& touch) {
    if (CON_GamePlay* m = getGamePlayMngr(); m && m->composed() && playing())
        m->onTouchEnded(convertToNodeSpace(touch.location));
}

} // namespace quibbet::conversions
