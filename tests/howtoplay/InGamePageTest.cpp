// The pages opened from a running game: pushed over the game's scene, never skipped and never writing the
// seen flag, closed once by Continue on the last page, the back button or any key, with the game layer's
// pause left as it was found.

#include "HowToPlayFixture.h"

#include "howtoplay/QB_InstructionScene.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Settings.h"

using namespace howtoplaytest;
using quibbet::howto::QB_InstructionScene;

namespace {

class InGamePageTest : public HowToPlayTest {
protected:
    /// Launches, plays the stand-in game of `game` from its (already seen) page, and opens the in-game page
    /// over it as the heads-up layer's how-to-play button would. Returns the host calls of the opening.
    std::vector<std::string> openOverGame(int game, const std::string& sceneName, bool layerPaused = false) {
        stubGame(sceneName);
        launch();
        send(R"({"do":"setting","key":"ISPLAYED)" + std::to_string(game) + R"(","value":true})");
        startGame(game, 5);
        EXPECT_TRUE(gameIsRunning());
        game_ = runningGame();
        GameStateManager::getInstance()->SetGameState(GameStatePlaying);
        GameStateManager::getInstance()->SetGameState(GameStateIdle);
        if (layerPaused)
            game_->layer->pause();
        eng::settings::erase("ISPLAYED" + std::to_string(game));
        eng::Director::get().pushScene(QB_InstructionScene::create(game_->layer.get()));
        return frames(1);
    }
    /// A fresh module for the next case of a table.
    void restart() {
        game_.reset();
        TearDown();
        SetUp();
    }
    bool backOnGame() const { return eng::Director::get().runningScene() == game_.get(); }
    eng::Ptr<StandInGame> game_;
};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(InGamePageTest, ShowsTheSamePagesNeverWritesTheSeenFlagAndContinueReturnsToTheGame) {
    EXPECT_EQ(openOverGame(33, "AN_GameScene"),
              concat(themeCalls(), {"getGameTitle", "postFirebaseAnalyticsScreen:T_Help"}));
    ASSERT_NE(pager(), nullptr);
    EXPECT_EQ(pager()->pages().size(), 2u);
    EXPECT_TRUE(me_bHowtoPlayback);

    tapContinue();
    frames(30);
    EXPECT_EQ(pager()->currentPage(), 1);
    tapContinue();
    EXPECT_TRUE(frames(2).empty());
    EXPECT_TRUE(backOnGame());
    EXPECT_EQ(eng::Director::get().sceneDepth(), 1u);
    EXPECT_FALSE(eng::settings::has("ISPLAYED33"));
    EXPECT_TRUE(me_bHowtoPlayback); // until the next page before a game
}

TEST_F(InGamePageTest, ClosingLeavesTheGameLayersPauseAsItWasFound) {
    for (bool paused : {false, true}) {
        restart();
        openOverGame(33, "AN_GameScene", paused);
        tapContinue();
        frames(30);
        tapContinue();
        frames(2);
        ASSERT_TRUE(backOnGame());
        EXPECT_EQ(game_->layer->isPaused(), paused);
    }
}

TEST_F(InGamePageTest, OneTouchSlidesOnePageAtMost) {
    openOverGame(22, "RG_GameScene");
    touch("began", 500, 600);
    touch("moved", 450, 600);
    frames(30);
    touch("moved", 300, 600);
    frames(30);
    touch("ended", 300, 600);
    frames(1);
    EXPECT_EQ(pager()->currentPage(), 1);
}

TEST_F(InGamePageTest, TheBackButtonReturnsAndLeavesTheGameIdle) {
    openOverGame(33, "AN_GameScene");
    GameStateManager::getInstance()->SetGameState(GameStateOver);
    tap(50, 1136 - 53);
    EXPECT_TRUE(frames(2).empty());
    EXPECT_TRUE(backOnGame());
    EXPECT_EQ(GameStateManager::getInstance()->getGameState(), GameStateIdle);
}

TEST_F(InGamePageTest, AnyKeyReturnsUnlessAGameIsBeingPlayed) {
    openOverGame(33, "AN_GameScene");
    GameStateManager::getInstance()->SetGameState(GameStatePlaying);
    send(R"({"do":"key"})");
    frames(2);
    EXPECT_FALSE(backOnGame());
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    send(R"({"do":"key"})");
    frames(2);
    EXPECT_TRUE(backOnGame());
}

// Before, the pages of these games answered the key by going home from under the game: no score, no quit.
TEST_F(InGamePageTest, TheBackKeyNeverAbandonsTheGame) {
    for (auto [game, scene] : {std::pair{13, "MSQ_GameScene"},
                               {11, "TR_GameScene"},
                               {18, "MT_GameScene"},
                               {16, "CS_GameScene"},
                               {15, "TP_GameScene"},
                               {5, "Errors_GameScene"},
                               {4, "SPL_GameScene"},
                               {9, "CON_GameScene"}}) {
        restart();
        openOverGame(game, scene);
        send(R"({"do":"key"})");
        auto calls = frames(3);
        EXPECT_TRUE(calls.empty()) << game << ": " << (calls.empty() ? "" : calls[0]);
        EXPECT_TRUE(backOnGame()) << game;
    }
}

TEST_F(InGamePageTest, TwoClosingInputsInOneStepReturnOnce) {
    openOverGame(8, "Largest_GameScene");
    send(R"({"do":"key"})");
    tap(50, 1136 - 53);
    tapContinue();
    frames(2);
    EXPECT_TRUE(backOnGame());
    EXPECT_EQ(eng::Director::get().sceneDepth(), 1u);
}

TEST_F(InGamePageTest, ZaradeVeridsPageStandsHigherOverItsGame) {
    stubGame("SM_GameScene");
    launch();
    startGame(7, 5);
    ASSERT_EQ(pager()->pages().size(), 1u);
    EXPECT_FLOAT_EQ(pager()->pages()[0]->position().y, 284);
    eng::Director::get().pushScene(QB_InstructionScene::create(nullptr));
    frames(1);
    ASSERT_EQ(pager()->pages().size(), 1u);
    EXPECT_FLOAT_EQ(pager()->pages()[0]->position().y, 295.36f);
    tapContinue(); // its one page is the last: back at once
    frames(2);
    EXPECT_EQ(eng::Director::get().sceneDepth(), 1u);
}
