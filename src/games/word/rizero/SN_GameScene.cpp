// RizEro's scene and layer.

#include "games/word/rizero/SN_GameScene.h"

#include "games/word/rizero/SN_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::rizero {

using kit::Step;

// The base class receives the whole scene as one settings record, so this constructor has no body.
// Both factories make a new object on each call.
SN_GameScene::SN_GameScene()
    : GameScene({.screenSuffix = "gamePlay",
                 .suffixOnName = true,
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .firstLaunchKey = "IS_RIZERO_FIRSTLAUNCH",
                 .firstLaunchInts = {{"RIZERO_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataRizero(); },
                 .atOnce = {Step::FirstLaunch, Step::BuildLayers},
                 .afterCountdown = {Step::RemoveBackdrop, Step::Playing, Step::AnyReveal, Step::StartTick},
                 .layerZ = 0,
                 .hudZ = 1,
                 .hudSetBox = true,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<SN_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<SN_GameScene>()); }}) {}

// The play manager gets this layer while the layer is still under construction and composes its
// round at once, so whatever it needs from the layer must be set up before setManager.
SN_GameLayer::SN_GameLayer() {
    CreateTopBar();
    setManager(eng::make<SN_GamePlayManager>(this));
    // The explanation panel waits for a touch on CONTINUE.
    listenToTouches();
}

// The cast is unchecked and relies on the constructor above installing an SN_GamePlayManager; a
// null manager stays null.
SN_GamePlayManager* SN_GameLayer::getGameManagerPtr() const { return static_cast<SN_GamePlayManager*>(manager()); }

bool SN_GameLayer::onTouchBegan(const eng::Touch& touch) {
    // The null test must come first. The location is converted to the layer's own space before the
    // panel gets it.
    if (SN_GamePlayManager* m = getGameManagerPtr(); m && m->composed() && m->explanationShown())
        m->OnContinueClicked(convertToNodeSpace(touch.location));
    return true;
}

} // namespace quibbet::rizero
