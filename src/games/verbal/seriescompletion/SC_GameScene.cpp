// Series Completion's scene and layer.

#include "games/verbal/seriescompletion/SC_GameScene.h"

#include "games/verbal/seriescompletion/SC_GamePlayManager.h"

#include "progress/StatsManager.h"

namespace quibbet::seriescompletion {

using kit::Step;

// Hands the kit the settings it runs the scene by, with factories for the layer and for a fresh
// scene of the same type. Making the layer sets up the rest of play, since its constructor creates
// the manager that composes and runs the round. The steps after the countdown are listed in order,
// Playing ahead of BuildLayers.
SC_GameScene::SC_GameScene()
    : GameScene(
          {.screenSuffix = "_GamePlay",
           .gradientBackground = true,
           .sheets = {"Sc_NonVerbal_Plist/SC_QuestionSheet_1.plist", "Sc_NonVerbal_Plist/SC_QuestionSheet_2.plist",
                      "Sc_NonVerbal_Plist/SC_AnswerSheet_1.plist", "Sc_NonVerbal_Plist/SC_AnswerSheet_2.plist"},
           .firstLaunchKey = "IS_SERIES_COMPLETION_FIRSTLAUNCH",
           .firstLaunchInts = {{"SC_SKILLNO", 1}},
           .initialiseProgress = [] { StatsManager::getInstance()->InitializeDataForSeriesCompletion(); },
           .afterCountdown = {Step::AttemptNumber, Step::FirstLaunch, Step::RemoveBackdrop, Step::Playing,
                              Step::BuildLayers, Step::Reveal},
           .makeLayer = [] { return eng::Ptr<kit::GameLayer>(eng::make<SC_GameLayer>()); },
           .makeScene = [] { return eng::Ptr<eng::Scene>(eng::make<SC_GameScene>()); }}) {}

// The manager comes last because it receives this layer while the constructor is still running.
SC_GameLayer::SC_GameLayer() {
    CreateTopBar();
    postEventAnalyticsForGameStart();
    scheduleTick();
    setManager(eng::make<SC_GamePlayManager>(this));
}

// The cast is unchecked and holds because the constructor installs exactly this manager type.
SC_GamePlayManager* SC_GameLayer::getGamePlayManager() const { return static_cast<SC_GamePlayManager*>(manager()); }

} // namespace quibbet::seriescompletion
