// Zarade Verid's scene and layer.

#include "games/number/simplemaths/SM_GameScene.h"

#include "games/number/simplemaths/SM_Content.h"
#include "games/number/simplemaths/SM_GamePlayManager.h"
#include "games/number/simplemaths/SM_KeyBoard.h"

#include "progress/StatsManager.h"

namespace quibbet::simplemaths {

using kit::Step;

// Describes the game to the shared scene class: its fonts, first-launch values, the steps run
// after the countdown, and factories for the layer and a fresh scene. The layer then builds its
// parts in a fixed order, because the play manager's constructor runs while the keypad pointer is
// still null.
SM_GameScene::SM_GameScene()
    : GameScene({.screenSuffix = "_GamePlay",
                 .background = {255, 255, 255, 255},
                 .gradientBackground = true,
                 .fonts = {"fonts/Lato-Medium.ttf", "fonts/Lato-Bold.ttf", "fonts/Lato-Regular.ttf"},
                 .firstLaunchKey = "IS_SIMPLE_MATH_FIRSTLAUNCH",
                 .firstLaunchInts = {{"SIMPLE_MATH_SKILLNO", 1}},
                 .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForSimpleMaths(); },
                 .afterCountdown = {Step::AttemptNumber, Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing,
                                    Step::BuildLayers, Step::AnyReveal},
                 .layerZ = 1,
                 .hudZ = 1,
                 .hudSetBox = false,
                 .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<SM_GameLayer>()); },
                 .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<SM_GameScene>()); }}) {
    // Called at construction, ahead of the BuildLayers step in which the layer makes the play
    // manager that holds the content.
    SM_Content::readAhead();
}

SM_GameLayer::SM_GameLayer() {
    // Nothing follows the registration of the heads-up layer: the round summary is not shown.
    setViewPopupAtAttach(false);
    listenToTouches();
    scheduleTick();
    // Code reached from this constructor must expect getKeyboardManagerPtr() to return null, since
    // the keypad is made on the next line.
    setManager(eng::make<SM_GamePlayManager>(this));
    m_pKeyboardManager = eng::make<SM_KeyBoardManager>(this);
    CreateTopbar();
    postEventAnalyticsForGameStart();
}

// The keypad goes first, while the base class part that holds the manager still exists.
SM_GameLayer::~SM_GameLayer() { m_pKeyboardManager.reset(); }

// The cast is unchecked and relies on the constructor above handing setManager() an
// SM_GamePlayManager.
SM_GamePlayManager* SM_GameLayer::getGameManagerPtr() const { return static_cast<SM_GamePlayManager*>(manager()); }

void SM_GameLayer::CreateTopbar() { CreateTopBar(0, -6); }

void SM_GameLayer::onResume() {
    if (manager())
        manager()->resumeActions();
}

} // namespace quibbet::simplemaths
