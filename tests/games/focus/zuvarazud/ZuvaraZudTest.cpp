// Zuvara Zud played through the scripted host on a small fixture: two difficulties of two 3 x 3 boards,
// one set of two boards each (so that the round wraps back to its third board), a 20 s game.

#include "games/kit/GameFixture.h"

#include "games/focus/zuvarazud/CS_GamePlay.h"
#include "games/focus/zuvarazud/CS_GameScene.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/support/TestSupport.h"
#include "frame/QB_HudLayer.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace quibbet::zuvarazud;

namespace gametest {

const std::string kBoardsFixture = std::string(QB_TESTS_DIR) + "/games/focus/zuvarazud/fixture";

class ZuvaraZudTest : public GameTest {
protected:
    static CS_GamePlay* manager() {
        auto* scene = dynamic_cast<CS_GameScene*>(eng::Director::get().runningScene());
        auto* layer = scene ? dynamic_cast<CS_GameLayer*>(scene->gameLayer()) : nullptr;
        return layer ? layer->getGamePlayMngr() : nullptr;
    }
    /// Runs frames until a board takes taps; false when the game ended first.
    bool waitForTaps() {
        for (int i = 0; i < 900; ++i) {
            if (!manager() || calls("onGameOver").size() > games_)
                return false;
            if (!manager()->tiles().empty() && manager()->tiles().back()->m_bAcceptTaps)
                return true;
            frames(1);
        }
        return false;
    }
    /// Where the tile is drawn on screen, shifted by (dx, dy) tile-layer units from its centre.
    static eng::Vec2 onScreen(const CS_GameObject& tile, float dx = 0, float dy = 0) {
        const eng::Vec2 p = tile.frame()->position();
        return manager()->tileLayer()->convertToWorldSpace({p.x + dx, p.y + dy});
    }
    /// The first tile that is right (or wrong).
    static const CS_GameObject* first(bool right) {
        for (const auto& t : manager()->tiles())
            if (t->m_bRight == right)
                return t.get();
        return nullptr;
    }
    void tapTile(const CS_GameObject& tile) {
        const eng::Vec2 at = onScreen(tile);
        tap(at.x, at.y);
    }
    /// Taps boards until the game is over: a right tile, or a wrong one while `misses` lasts.
    void play(int misses = 0) {
        while (waitForTaps())
            tapTile(*first(misses-- <= 0));
        seconds(1);
        ++games_;
    }
    /// A content folder of the fixture's files with the group data replaced.
    std::string fixtureWithGroups(const std::string& groups) {
        const auto root =
            std::filesystem::temp_directory_path() / ("qb-cs-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Jsons/ZuvaraZud");
        for (const char* f : {"DorudUza_GroupDataSetJSON.json", "DorudUza_ScoreJSON.json"})
            std::filesystem::copy_file(kBoardsFixture + "/Jsons/ZuvaraZud/" + f, root / "Jsons/ZuvaraZud" / f);
        std::ofstream(root / "Jsons/ZuvaraZud/DorudUza_GroupDataJSON.json") << groups;
        extraDirs.push_back(root);
        return root.string();
    }
    void TearDown() override {
        GameTest::TearDown();
        for (const auto& d : extraDirs)
            std::filesystem::remove_all(d);
    }
    /// Runs frames until the time bar stands at `percent` or more.
    void waitForBar(float percent) {
        for (int i = 0; i < 3000 && manager() && manager()->timeBar().percentage() < percent; ++i)
            frames(1);
    }
    std::vector<std::filesystem::path> extraDirs;
    std::string progressDocument() { return eng::files::read(dir.string() + "/CS_GameData.json").value_or(""); }
    size_t games_ = 0;
};

std::string zuvaraZudQuestions() {
    CS_GamePlay* m = []() -> CS_GamePlay* {
        auto* scene = dynamic_cast<CS_GameScene*>(eng::Director::get().runningScene());
        auto* layer = scene ? dynamic_cast<CS_GameLayer*>(scene->gameLayer()) : nullptr;
        return layer ? layer->getGamePlayMngr() : nullptr;
    }();
    if (!m)
        return "";
    std::string ids;
    for (const CS_Level& l : m->round().levels)
        ids += std::to_string(l.data[0][0]) + ",";
    return ids;
}

TEST_F(ZuvaraZudTest, AGoodPlayerScoresEveryBoardUntilTheTimeRunsOut) {
    open(kBoardsFixture);
    startGame(16);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(zuvaraZudQuestions(), "101,102,201,202,");
    EXPECT_EQ(manager()->round().wrapIndex, 2); // four boards / 1.5
    play(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto ev = events();
    ASSERT_GE(ev.size(), 6u);
    EXPECT_EQ(ev[0], "game_started:game_id=16,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=16,attempt_no=0,content_id=101,success=0");
    EXPECT_EQ(ev[2], "content_difficulty:game_id=16,attempt_no=0,content_id=102,success=1");
    EXPECT_EQ(ev[3], "content_difficulty:game_id=16,attempt_no=0,content_id=201,success=1");
    EXPECT_EQ(ev[4], "content_difficulty:game_id=16,attempt_no=0,content_id=202,success=1");
    // After the last board the round goes on at its third.
    EXPECT_EQ(ev[5], "content_difficulty:game_id=16,attempt_no=0,content_id=201,success=1");
    // One miss, then 10 for board 102 and 20 for each of 100 boards of difficulty 2, and the bonus of two
    // lives kept (entry L - 2: best first). The last board comes in the moment between the time-out and the
    // end and is still answered.
    EXPECT_EQ(calls("onGameOver")[0].args[0], "2110");
    const std::vector<std::string> tail(ev.end() - 3, ev.end());
    const std::vector<std::string> expect{
        "game_completed:game_id=16,attempt_no=0",
        "content_progression:game_id=16,attempt_no=0,levels_played=3,group_id=2,set_id=5,time=20,lives_saved=2,"
        "success=1",
        "game_score:game_id=16,attempt_no=0,score=2110,score_life_bonus=100,levels_played=3",
    };
    EXPECT_EQ(tail, expect);
    // Every board shown moved its pool on, counting a pass at each end.
    EXPECT_EQ(progressDocument(), R"({"CSStats":{"CSReadData":{"Content":[0,0],"ContentCount":[1,50]}}})");
}

TEST_F(ZuvaraZudTest, APoorPlayerLosesThreeLivesAndEndsWithoutABonus) {
    open(kBoardsFixture);
    startGame(16);
    ASSERT_TRUE(waitForTaps());
    tapTile(*first(false));
    frames(2);
    // The tapped group greys at once; one heart of three is dimmed.
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->hearts().heart(0)->opacity(), 255);
    EXPECT_EQ(manager()->hearts().heart(2)->opacity(), 100);
    play(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    const std::vector<std::string> tail(ev.end() - 3, ev.end());
    const std::vector<std::string> expect{
        "game_completed:game_id=16,attempt_no=0",
        // Lost on the third board: the index has already moved on to the fourth.
        "content_progression:game_id=16,attempt_no=0,levels_played=4,group_id=2,set_id=5,time=0,lives_saved=0,"
        "success=1",
        "game_score:game_id=16,attempt_no=0,score=0,score_life_bonus=0,levels_played=4",
    };
    EXPECT_EQ(tail, expect);
    // Three boards shown: two of difficulty 1 (a pass) and one of difficulty 2.
    EXPECT_EQ(progressDocument(), R"({"CSStats":{"CSReadData":{"Content":[0,1],"ContentCount":[1,0]}}})");
}

TEST_F(ZuvaraZudTest, TheClockRunsOnUntilTheEnd) {
    // A 20 s game: the bar gains 5 % a second. A board answered just before the time-out is followed by the
    // next one, which still takes an answer before the score goes to the host.
    open(kBoardsFixture);
    startGame(16);
    while (manager() && manager()->elapsedSeconds() < 19)
        if (waitForTaps())
            tapTile(*first(true));
    waitForBar(99.5f);
    ASSERT_TRUE(waitForTaps());
    tapTile(*first(true));
    for (int i = 0; i < 30 && !manager()->ended(); ++i)
        frames(1);
    ASSERT_TRUE(manager()->ended());
    const std::string beforeNextBoard = progressDocument();
    ASSERT_TRUE(waitForTaps());
    EXPECT_NE(progressDocument(), beforeNextBoard); // the board built after the time-out counts as shown
    const int score = me_eiCurrentScore;
    tapTile(*first(true));
    frames(2);
    EXPECT_EQ(me_eiCurrentScore, score + 20);
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], std::to_string(score + 20));
}

TEST_F(ZuvaraZudTest, ASecondPassingWhileTheLastLifeEndsTheGameIsCounted) {
    open(kBoardsFixture);
    startGame(16);
    for (int miss = 0; miss < 2; ++miss) {
        ASSERT_TRUE(waitForTaps());
        tapTile(*first(false));
    }
    // The last miss at about 0.8 s: the game ends 0.375 s later, after the first whole second.
    waitForBar(3.9f);
    ASSERT_TRUE(waitForTaps());
    tapTile(*first(false));
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto ev = events();
    EXPECT_EQ(ev[ev.size() - 2], "content_progression:game_id=16,attempt_no=0,levels_played=4,group_id=2,set_id=5,"
                                 "time=1,lives_saved=0,success=1");
}

TEST_F(ZuvaraZudTest, TheSetIsPrintedBeforeThePoints) {
    open(kBoardsFixture);
    const std::string out = testsupport::debugOf([&] { startGame(16); });
    const size_t set = out.find("\n m_iDifficultyArray::2 \n"), points = out.find("\n SCORE DATA =  ");
    ASSERT_NE(set, std::string::npos);
    ASSERT_NE(points, std::string::npos);
    EXPECT_LT(set, points);
}

TEST_F(ZuvaraZudTest, ATapCountsOnTheTileAsDrawn) {
    open(kBoardsFixture);
    startGame(16);
    ASSERT_TRUE(waitForTaps());
    seconds(1); // the tiles have grown to their size
    // Near the bottom edge of the bottom-left tile, inside it as drawn: the board takes the answer there,
    // where a test in the wrong space would find no tile at all.
    const CS_GameObject& corner = *manager()->tiles()[6];
    const float h = corner.frame()->contentSize().height;
    const eng::Vec2 at = onScreen(corner, 0, -h / 2 + 8);
    tap(at.x, at.y);
    frames(2);
    EXPECT_FALSE(manager()->tiles().back()->m_bAcceptTaps);
    EXPECT_EQ(manager()->lives(), 2); // tile 7 is in a small group
    EXPECT_EQ(events().back(), "content_difficulty:game_id=16,attempt_no=0,content_id=101,success=0");
}

TEST_F(ZuvaraZudTest, ASecondTapOnTheSameBoardChangesNothing) {
    open(kBoardsFixture);
    startGame(16);
    ASSERT_TRUE(waitForTaps());
    const CS_GameObject& wrong = *first(false);
    tapTile(*first(true));
    tapTile(wrong);
    frames(2);
    EXPECT_EQ(manager()->lives(), 3);
    EXPECT_EQ(me_eiCurrentScore, 10);
}

TEST(ZuvaraZudRound, ASetPlaysTheCountOfEachDifficultyAndWrapsAtTwoThirds) {
    CS_Content c;
    c.difficulties = 3;
    c.scores = {10, 12, 14};
    for (int d = 1; d <= 3; ++d) {
        for (int i = 0; i < 5; ++i)
            c.pools[d].push_back({d * 100 + i, 3, {{1, 2, 3, 4}, {5, 6}, {7, 8, 9}}});
        c.poolSizes.push_back(5);
    }
    c.sets.push_back({5, {1, 2, 3}, {4, 3, 3}});
    int next = 4;
    const CS_Round r = CS_Round::compose(c, 0, [&](int) { return next++ % 5; });
    EXPECT_EQ(r.setId, 5);
    ASSERT_EQ(r.levels.size(), 10u);
    EXPECT_EQ(r.wrapIndex, 6); // 10 / 1.5
    EXPECT_EQ(r.levels[0].contentId, 104);
    EXPECT_EQ(r.levels[4].difficulty, 2);
    EXPECT_EQ(r.levels[9].points, 14);
    EXPECT_EQ(r.levels[0].targetSize, 4);
    EXPECT_EQ(r.document(), R"({"SetId":[0],"C_ID":[4,0,1,2,3,4,0,1,2,3]})");

    // A set whose counts add up past its levels would wrap beyond the list: it starts again at the first.
    c.sets[0] = {6, {1}, {2, 30}};
    EXPECT_EQ(CS_Round::compose(c, 0, [](int) { return 0; }).wrapIndex, 0);
}

TEST(ZuvaraZudRound, ADocumentPositionOffItsPoolIsDrawnAfresh) {
    CS_Content c;
    c.difficulties = 1;
    c.scores = {10};
    for (int i = 0; i < 5; ++i)
        c.pools[1].push_back({100 + i, 3, {{1, 2, 3, 4}, {5, 6, 7, 8, 9}}});
    c.poolSizes = {5};
    c.sets.push_back({1, {1}, {3}});
    // Every board draws once, as when composing; a bad position draws again.
    eng::random::seed(11);
    std::vector<int> draws;
    draws.reserve(4);
    for (int i = 0; i < 4; ++i)
        draws.push_back(static_cast<int>(eng::random::next32() % 5));
    eng::random::seed(11);
    const auto doc = quibbet::kit::RoundDocument::read(R"({"SetId":[0],"C_ID":[2,7,4]})");
    ASSERT_TRUE(doc);
    const CS_Round r = CS_Round::fromDocument(c, *doc);
    ASSERT_EQ(r.levels.size(), 3u);
    EXPECT_EQ(r.levels[0].poolPosition, 2);
    EXPECT_EQ(r.levels[1].poolPosition, draws[2]);
    EXPECT_EQ(r.levels[2].poolPosition, 4);
}

TEST_F(ZuvaraZudTest, TheStoredPositionsAndTheHostsCopyMergeByPasses) {
    open(kBoardsFixture);
    // Local: difficulty 1 at 1 after 2 passes. Host: difficulty 1 at 0 after 3 passes (more passes win), and
    // difficulty 2 at a position past its pool, which counts as a pass.
    std::ofstream(dir / "CS_GameData.json") << R"({"CSStats":{"CSReadData":{"Content":[1,0],"ContentCount":[2,0]}}})";
    host("getUserTrackingData", R"({"CSStats":{"CSReadData":{"Content":[0,7],"ContentCount":[3,0]}}})");
    startGame(16);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(zuvaraZudQuestions(), "101,102,201,202,");
    // The first board is shown: difficulty 1 moves on from the host's position.
    EXPECT_EQ(progressDocument(), R"({"CSStats":{"CSReadData":{"Content":[1,0],"ContentCount":[3,1]}}})");
}

TEST_F(ZuvaraZudTest, ADamagedLocalProgressReadsAsZeros) {
    open(kBoardsFixture);
    std::ofstream(dir / "CS_GameData.json") << R"({"CSStats":{"CSRe)";
    startGame(16);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(zuvaraZudQuestions(), "101,102,201,202,");
}

TEST_F(ZuvaraZudTest, ATwoPlayerRoundReplaysTheDocumentAndDrawsForBadPositions) {
    open(kBoardsFixture);
    host("getCurrentRoundGameData", R"({"SetId":[0],"C_ID":[1,1,9,"x",0]})");
    startGame(16, true);
    ASSERT_NE(manager(), nullptr);
    const std::string ids = zuvaraZudQuestions();
    EXPECT_EQ(ids.substr(0, 8), "102,102,"); // then two draws from difficulty 2's pool
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
}

TEST_F(ZuvaraZudTest, TheCreatorTakesSeventeenStepsAndAShortListRepeatsFromItsFirst) {
    open(kBoardsFixture);
    ASSERT_TRUE(createMultiplayerDataForDorudUza(16, ""));
    const json::Document doc(me_estrCurrentMulData);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(doc.root()["SetId"].intList(), std::vector<int>{0});
    // Two difficulties of two boards each: 1, 2, 1, 2, ... nine steps of 1 and eight of 2.
    EXPECT_EQ(doc.root()["C_ID"].size(), 34u);
}

TEST_F(ZuvaraZudTest, MoreLivesThanHeartsShowsTheSixThatFit) {
    open(fixtureWithGroups(R"({"ColourCodes":[[30,60,200],[240,200,0],[210,30,70]],"Lives":[8],"Time":[20],)"
                           R"("TotalDifficulties":2,"1":[[101,3,[1,2,3,4,5],[6,7],[8,9]]],)"
                           R"("2":[[201,3,[1,2,3,4],[5,6,7,8],[9]]]})"));
    startGame(16);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->hearts().count(), 6u);
    EXPECT_EQ(manager()->lives(), 8);
    ASSERT_TRUE(waitForTaps());
    tapTile(*first(false));
    frames(2);
    EXPECT_EQ(manager()->lives(), 7);
    EXPECT_EQ(manager()->hearts().heart(5)->opacity(), 255);
}

TEST_F(ZuvaraZudTest, WithoutLivesOrTimeTheGameEndsAtTheFirstSecond) {
    struct Case {
        const char* members;
        size_t hearts;
    };
    for (const Case& c : {Case{R"("Time":[20],)", 0}, Case{R"("Lives":[3],)", 3}}) {
        SCOPED_TRACE(c.members);
        open(fixtureWithGroups(std::string(R"({"ColourCodes":[[30,60,200],[240,200,0]],)") + c.members +
                               R"("TotalDifficulties":2,"1":[[101,3,[1,2,3,4,5],[6,7,8,9]]],)"
                               R"("2":[[201,3,[1,2,3,4,5,6],[7,8,9]]]})"));
        startGame(16);
        ASSERT_NE(manager(), nullptr);
        EXPECT_EQ(manager()->hearts().count(), c.hearts);
        frames(50);
        EXPECT_TRUE(calls("onGameOver").empty());
        frames(30);
        ASSERT_EQ(calls("onGameOver").size(), 1u);
        EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
        TearDown();
        log.clear();
    }
}

TEST_F(ZuvaraZudTest, ADamagedContentFileLeavesForHome) {
    expectDamagedFileLeavesHome(kBoardsFixture, "Jsons/ZuvaraZud/DorudUza_GroupDataSetJSON.json", 16);
}

} // namespace gametest
