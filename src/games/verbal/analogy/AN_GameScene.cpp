// Analogy's scene and layer.

#include "games/verbal/analogy/AN_GameScene.h"

#include "games/verbal/analogy/AN_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::analogy {

using kit::Step;

// Describes Analogy to the shared scene as data: the picture sheets, first-launch values, the
// steps after the countdown and two factories. Those steps run play on a layer that `makeLayer`
// creates, and the layer in turn creates the play manager. `makeScene` builds a fresh scene of
// this same type.
AN_GameScene::AN_GameScene()
    : GameScene(
          {.screenSuffix = "_GamePlay",
           .sheets = {"NonVerbalAnalogyImages/AN_QuestionSheet_1.plist",
                      "NonVerbalAnalogyImages/AN_QuestionSheet_2.plist",
                      "NonVerbalAnalogyImages/AN_QuestionSheet_3.plist",
                      "NonVerbalAnalogyImages/AN_AnswerSheet_1.plist", "NonVerbalAnalogyImages/AN_AnswerSheet_2.plist"},
           .firstLaunchKey = "IS_AN_FIRSTLAUNCH",
           .firstLaunchInts = {{"ANALOGY_SKILLNO", 1}},
           .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForAnalogy(); },
           .afterCountdown = {Step::Playing, Step::AttemptNumber, Step::FirstLaunch, Step::RemoveBackdrop,
                              Step::BuildLayers, Step::Reveal},
           .falseAfterLayers = {"AN_FIRSTSESSION_TIME"},
           .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<AN_GameLayer>()); },
           .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<AN_GameScene>()); }}) {}

AN_GameLayer::AN_GameLayer() {
    listenToTouches();
    scheduleTick();
    postEventAnalyticsForGameStart();
    // The manager is fully constructed, `begin()` included, before setManager receives it, so code
    // reached from its constructor cannot yet count on `getGameManagerPtr()`.
    setManager(eng::make<AN_GamePlayManager>(this));
    CreateTopBar();
}

// The cast relies on the constructor having set an AN_GamePlayManager.
AN_GamePlayManager* AN_GameLayer::getGameManagerPtr() const { return static_cast<AN_GamePlayManager*>(manager()); }

} // namespace quibbet::analogy
