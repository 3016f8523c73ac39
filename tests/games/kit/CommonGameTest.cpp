// What every game does the same way, one row per game: pause and resume, restart, home, how-to-play from the
// pause pop-up, a return from the background, and a two-player round that the round creator composed and
// both players play alike. A new game adds its row.

#include "GameFixture.h"
#include "GameRows.h"

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

#include "engine/Director.h"
#include "engine/Widgets.h"
#include "shell/Globals.h"

#include <algorithm>

namespace gametest {

// These are defined in each game's own test file and declared here by hand, so a renamed one is
// noticed only at link time. The text must name the questions of the running round.
// zuvaraZudQuestions and zuziRaroQuestions give an empty text when their game is not running,
// which the two-player test below treats as a failure.
std::string analogyQuestions();
std::string seriesQuestions();
std::string errorsQuestions();
std::string oddOneOutQuestions();
std::string imageVortexQuestions();
std::string tileRecallQuestions();
std::string anagramsQuestions();
std::string sequenceQuestions();
std::string memorySequenceQuestions();
std::string zozarEviziQuestions();
std::string growQuestions();
std::string dazozuzQuestions();
std::string spellingQuestions();
std::string simpleMathsQuestions();
std::string vizuDizoQuestions();
std::string zeruzUrodezoQuestions();
std::string rotatingGridsQuestions();
std::string vuzurIdodQuestions();
float vuzurIdodClock();
std::string vuzovediRuveQuestions();
float vuzovediRuveClock();
std::string conversionsQuestions();
std::string largestQuestions();
std::string zuvaraZudQuestions();
std::string zuziRaroQuestions();

// The rows are built on the first call, so they are ready whenever test registration asks,
// whatever order the files' statics are set up in.
const std::vector<GameRow>& gameRows() {
    // After the id, fixture and question function come optional members by position:
    // startsUnderCountdown, clockStartsAfter and clock. A row that needs only a later one still
    // fills those before it, as game 24 passes false and 0 to reach its clock. Ids must differ,
    // because the test names are made from them.
    static const std::vector<GameRow> rows{
        {33, "games/verbal/analogy/fixture", analogyQuestions},
        {32, "games/verbal/seriescompletion/fixture", seriesQuestions},
        {5, "games/verbal/errors/fixture", errorsQuestions, true},
        {31, "games/verbal/oddoneout/fixture", oddOneOutQuestions},
        {14, "games/memory/imagevortex/fixture", imageVortexQuestions, false, 2.2f},
        {11, "games/memory/tilerecall/fixture", tileRecallQuestions},
        {2, "games/word/anagrams/fixture", anagramsQuestions, true},
        {6, "games/memory/sequence/fixture", sequenceQuestions},
        {13, "games/memory/memorysequence/fixture", memorySequenceQuestions},
        {21, "games/memory/zozarevizi/fixture", zozarEviziQuestions},
        {1, "games/word/grow/fixture", growQuestions},
        {3, "games/word/dazozuz/fixture", dazozuzQuestions, true},
        {4, "games/word/spelling/fixture", spellingQuestions},
        {7, "games/number/simplemaths/fixture", simpleMathsQuestions},
        {18, "games/visual/vizudizo/fixture", vizuDizoQuestions},
        {17, "games/visual/zeruzurodezo/fixture", zeruzUrodezoQuestions, true},
        {22, "games/visual/voroduvezevev/fixture", rotatingGridsQuestions},
        {24, "games/visual/vuzuridod/fixture", vuzurIdodQuestions, false, 0, vuzurIdodClock},
        {15, "games/focus/vuzovediruve/fixture", vuzovediRuveQuestions, false, 0, vuzovediRuveClock},
        {9, "games/number/conversions/fixture", conversionsQuestions, true},
        {8, "games/number/largest/fixture", largestQuestions, true},
        {16, "games/focus/zuvarazud/fixture", zuvaraZudQuestions},
        {23, "games/focus/zuziraro/fixture", zuziRaroQuestions, true},
    };
    return rows;
}

// Each TEST_P below runs once per row, on a fixture that SetUp has already opened.
class CommonGameTest : public GameTest, public ::testing::WithParamInterface<GameRow> {
protected:
    void SetUp() override { open(std::string(QB_TESTS_DIR) + "/" + GetParam().fixture); }
    // Waits at most 120 frames and then taps anyway. A button that never opened is not reported
    // here; the caller's checks on the state or the pop-up's captions have to catch it.
    void pause() {
        // Some games open the pause button only with their first question.
        for (int i = 0; i < 120 && !pauseOpen(); ++i)
            frames(1);
        // y grows upwards from the bottom, so the button is measured down from the top edge at
        // 1136. With a scale of 1 the tap lands at (50, 1084), inside the corner that pauseOpen
        // searches.
        tap(50, 1136 - 52 * me_fScaleY);
        seconds(0.6f);
    }
    // The pause button is recognised only by its place: the first button listed in the top left
    // corner decides. No button there counts as not open.
    bool pauseOpen() {
        auto r = send(R"({"do":"look"})");
        for (const auto& n : r["nodes"].GetArray())
            if (std::string(n["kind"].GetString()) == "button" && n["x"].GetFloat() < 100 &&
                n["y"].GetFloat() > 1136 - 100 * me_fScaleY)
                return n["enabled"].GetBool();
        return false;
    }
    // The row's own clock goes first; otherwise the first progress bar directly under the game
    // layer is read, and one nested deeper is not found. -1 means there is nothing to read.
    float barPercent() const {
        if (GetParam().clock)
            return GetParam().clock();
        auto* scene = dynamic_cast<quibbet::kit::GameScene*>(eng::Director::get().runningScene());
        if (!scene || !scene->gameLayer())
            return -1;
        for (const auto& c : scene->gameLayer()->children())
            if (auto* bar = dynamic_cast<eng::ProgressBar*>(c.get()))
                return bar->percentage();
        return -1;
    }
};

TEST_P(CommonGameTest, PauseHoldsTheClockAndResumeGoesOn) {
    startGame(GetParam().id);
    // The clock must already be running before the pause. Game 14 waits 0.5 + 2.2 = 2.7 s, the
    // others half a second.
    seconds(0.5f + GetParam().clockStartsAfter);
    pause();
    EXPECT_EQ(state(), 0);
    const float held = barPercent();
    seconds(3);
    // Exact equality is meant, as a held clock may not move at all.
    EXPECT_EQ(barPercent(), held);
    send(R"({"do":"key"})"); // the back key closes the pause pop-up and play goes on
    seconds(1);
    EXPECT_EQ(state(), 1);
    // A row's clock must therefore rise with time. This also catches a missing bar, which passes
    // the equality above with -1 on both sides but cannot be greater than itself.
    EXPECT_GT(barPercent(), held);
}

TEST_P(CommonGameTest, TheBackgroundPausesAndRestartBeginsAgain) {
    startGame(GetParam().id);
    send(R"({"do":"background"})");
    seconds(1);
    send(R"({"do":"foreground"})");
    seconds(0.6f);
    EXPECT_EQ(state(), 0);
    auto* before = eng::Director::get().runningScene();
    float x, y;
    // The caption's case differs between games, so the second spelling is tried if the first is
    // absent. x and y are set only by a successful find, hence the assert before the tap.
    ASSERT_TRUE(find("Restart", x, y) || find("RESTART", x, y));
    tap(x, y);
    seconds(1);
    EXPECT_NE(eng::Director::get().runningScene(), before);
    const auto names = eventNames();
    // The new one comes with its layer.
    EXPECT_EQ(std::count(names.begin(), names.end(), "game_started"), GetParam().startsUnderCountdown ? 2 : 1);
    // By now any countdown has passed, so both the first game and the restarted one have reported
    // their start, whichever way the row is flagged.
    seconds(4);
    EXPECT_EQ(state(), 1);
    const auto after = eventNames();
    EXPECT_EQ(std::count(after.begin(), after.end(), "game_started"), 2);
}

TEST_P(CommonGameTest, HomeLeavesWithTheQuitEvents) {
    startGame(GetParam().id);
    pause();
    float x, y;
    ASSERT_TRUE(find("Home", x, y) || find("HOME", x, y));
    tap(x, y);
    seconds(1);
    EXPECT_EQ(calls("gotoHome").size(), 1u);
    EXPECT_TRUE(calls("onGameOver").empty());
    const auto names = eventNames();
    // Keeps the index size() - 2 below within the list.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[names.size() - 2], "game_quit");
    EXPECT_NE(events().back().find("content_progression"), std::string::npos);
    EXPECT_NE(events().back().find("success=0"), std::string::npos);
}

TEST_P(CommonGameTest, HowToPlayFromThePauseComesBackToTheGame) {
    startGame(GetParam().id);
    pause();
    // The same scene object has to come back afterwards, not a new game that merely looks alike.
    auto* game = eng::Director::get().runningScene();
    float x, y;
    ASSERT_TRUE(find("How to Play", x, y) || find("HOW TO PLAY", x, y));
    tap(x, y);
    seconds(1);
    EXPECT_NE(eng::Director::get().runningScene(), game);
    EXPECT_EQ(state(), 0);
    send(R"({"do":"key"})");
    seconds(1);
    EXPECT_EQ(eng::Director::get().runningScene(), game);
    EXPECT_EQ(state(), 0); // still paused until the player resumes
}

TEST_P(CommonGameTest, TheCreatorsRoundGivesBothPlayersTheSameQuestions) {
    auto r =
        send(R"({"do":"retrieveMultiplayerGameData","game":)" + std::to_string(GetParam().id) + R"(,"text":"100"})");
    ASSERT_TRUE(r.HasMember("result"));
    const std::string round = r["result"].GetString();
    ASSERT_FALSE(round.empty());
    host("getCurrentRoundGameData", round);
    startGame(GetParam().id, true);
    const std::string first = GetParam().questions();
    ASSERT_FALSE(first.empty());
    // The first device is torn down before the second opens. With a different seed, equal
    // questions have to come from the shared document and not from matching random draws.
    driver.reset();
    open(std::string(QB_TESTS_DIR) + "/" + GetParam().fixture, 99); // another device, other random draws
    host("getCurrentRoundGameData", round);
    startGame(GetParam().id, true);
    EXPECT_EQ(GetParam().questions(), first);
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

INSTANTIATE_TEST_SUITE_P(Games, CommonGameTest, ::testing::ValuesIn(gameRows()),
                         [](const auto& info) { return "Game" + std::to_string(info.param.id); });

// The host starts another game over one in play: the game is over, and so is its state, so that the page
// before the new game answers the back key.
TEST_F(GameTest, AStartOverAGameInPlayOpensAPageThatTheBackKeyLeaves) {
    open("");
    startGame(33);
    ASSERT_EQ(state(), 1);
    // Puts the how-to-play page ahead of the new game, so the back key has a page to leave.
    host("isShowHowtoPlay", "true");
    send(R"({"do":"startGame","game":32,"skill":9,"name":"x","multiplayer":false})");
    // Checked before any further frame runs: the start itself must end the old game's state.
    EXPECT_EQ(state(), 0);
    seconds(1);
    send(R"({"do":"key"})");
    seconds(0.5f);
    EXPECT_EQ(calls("gotoHome").size(), 1u);
}

} // namespace gametest
