// Zozar Evizi played through the scripted host on a small fixture: two groups of three and four levels on
// the five grids, a 30 s game with three lives.

#include "games/kit/GameFixture.h"

#include "games/memory/zozarevizi/TT_GamePlayManager.h"
#include "games/memory/zozarevizi/TT_GameScene.h"
#include "games/memory/zozarevizi/TT_Round.h"

#include "engine/Files.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <algorithm>
#include <filesystem>
#include <set>

using namespace quibbet::zozarevizi;

namespace gametest {

const std::string kFixture = std::string(QB_TESTS_DIR) + "/games/memory/zozarevizi/fixture";

namespace {

TT_GamePlayManager* manager() { return runningManager<TT_GamePlayManager>(); }

bool tilesOpen(const TT_GamePlayManager* m) {
    if (!m || m->tiles().empty())
        return false;
    for (const auto& t : m->tiles())
        if (!t->m_bTouchEnabled || t->m_bAnswered)
            return false;
    return true;
}

} // namespace

class ZozarEviziTest : public GameTest {
protected:
    /// Runs until the round on show takes taps; false when the game ended first.
    bool waitForTaps() {
        for (int i = 0; i < 600; ++i) {
            if (!calls("onGameOver").empty() || !manager())
                return false;
            if (tilesOpen(manager()))
                return true;
            frames(1);
        }
        return false;
    }
    void tapTile(const TT_GameObject& t) {
        const eng::Vec2 p = t.base()->position();
        tap(p.x, p.y);
    }
    /// Taps every coloured tile of the round, or the first white one.
    void playRound(bool well) {
        std::vector<eng::Ptr<TT_GameObject>> tiles = manager()->tiles();
        for (const auto& t : tiles)
            if (t->coloured() == well) {
                tapTile(*t);
                if (!well)
                    break;
            }
    }
    /// Plays rounds until the game ends; returns the level index of each round played.
    std::vector<int> playGame(bool well) {
        std::vector<int> levels;
        while (waitForTaps()) {
            levels.push_back(manager()->levelIndex());
            playRound(well);
        }
        seconds(2);
        return levels;
    }
    /// A copy of the fixture with its level table, and its groups when given, replaced.
    std::string fixtureWithContent(const std::string& content, const std::string& groups = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto copy =
            std::filesystem::temp_directory_path() / ("qb-tt-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(copy);
        std::filesystem::copy(kFixture, copy, std::filesystem::copy_options::recursive);
        eng::files::writeAtomic((copy / "Jsons/ZozarEvizi/TT_Content.json").string(), content);
        if (!groups.empty())
            eng::files::writeAtomic((copy / "Jsons/ZozarEvizi/TT_GameData.json").string(), groups);
        copies.push_back(copy);
        return copy.string();
    }
    void TearDown() override {
        GameTest::TearDown();
        for (const auto& c : copies)
            std::filesystem::remove_all(c);
    }
    std::vector<std::filesystem::path> copies;
};

TEST_F(ZozarEviziTest, AGoodPlayerFindsEveryColouredTileUntilTheTimeRunsOut) {
    open(kFixture);
    startGame(21);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(manager()->groupIndex(), 0); // this seed draws the group of three levels
    const std::vector<int> levels = playGame(true);

    // Past the end of a group shorter than eight levels the game plays it again from its start.
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2}));
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    // Three times 10 + 15 + 20, and the bonus of three lives left: the first of the four bonus entries.
    EXPECT_EQ(calls("onGameOver")[0].args[0], "165");
    std::vector<std::string> expected{"game_started:game_id=21,attempt_no=0"};
    for (int round = 0; round < 9; ++round)
        expected.push_back("content_difficulty:game_id=21,attempt_no=0,content_id=" + std::to_string(round % 3 + 1) +
                           ",success=1");
    expected.push_back("game_completed:game_id=21,attempt_no=0");
    expected.push_back("content_progression:game_id=21,attempt_no=0,levels_played=10,last_group_id=1,set_id=0,"
                       "time=30,lives_saved=3,success=1");
    expected.push_back("game_score:game_id=21,attempt_no=0,score=165,score_life_bonus=30,levels_played=10");
    EXPECT_EQ(events(), expected);

    // The game keeps no progress: the document of its first launch stays as written, and the host gets none.
    EXPECT_EQ(eng::files::read((dir / "TT_GameData.json").string()).value_or(""),
              R"({"ZozarEviziStats":{"Data":[0,0,0,0,0,0,0,0,0,0]}})");
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(ZozarEviziTest, PastTheLastLevelOfALongGroupTheLastEightRepeat) {
    // One group of nine quick levels: after the ninth the game goes back to the second, not the first.
    open(fixtureWithContent(R"({"TotalLifes":[3],"GameTime":[60],"LifeBonus":[30,20,10],)"
                            R"("GridSize":[[5,3],[4,5],[5,4],[7,4],[7,5]],"FlipTimeStart":[1.0],)"
                            R"("1":[[1,1,2,1.5,0.2,[0],1]]})",
                            "[[1,[1,1,1,1,1,1,1,1,1]]]"));
    startGame(21);
    const std::vector<int> levels = playGame(true);
    ASSERT_GE(levels.size(), 12u);
    EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 12),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3}));
}

TEST_F(ZozarEviziTest, ScoresAndBonusesOutsideTheirTablesCountNothing) {
    // Level 2 names a difficulty past the three points of the score file, and four lives put the
    // bonus index (3 - lives) below the bonus table.
    open(fixtureWithContent(R"({"TotalLifes":[4],"GameTime":[30],"LifeBonus":[30,20,10,5],)"
                            R"("GridSize":[[5,3],[4,5],[5,4],[7,4],[7,5]],"FlipTimeStart":[1.0],)"
                            R"("1":[[1,2,3,1.0,0.5,[0],1]],"2":[[7,3,3,1.0,0.5,[1],2]],)"
                            R"("3":[[3,3,4,1.0,0.5,[2],5]]})"));
    startGame(21);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(manager()->groupIndex(), 0); // levels 1, 2, 3
    EXPECT_EQ(manager()->hearts().count(), 4u);
    const std::vector<int> levels = playGame(true);
    ASSERT_FALSE(levels.empty());
    int expected = 0;
    for (int l : levels)
        expected += l == 0 ? 10 : l == 2 ? 20 : 0;
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], std::to_string(expected));
    EXPECT_NE(events().back().find("score=" + std::to_string(expected) + ",score_life_bonus=0,"), std::string::npos)
        << events().back();
}

TEST_F(ZozarEviziTest, EachTapOfARoundSoundsAndTheLastColouredOneScores) {
    open(kFixture);
    startGame(21);
    ASSERT_TRUE(waitForTaps());
    log.clear();
    // Level 1 has two coloured tiles: the first found clicks, the second completes the level.
    playRound(true);
    std::vector<std::string> sounds;
    for (const HostCall& c : calls("sound"))
        sounds.push_back(c.args[0]);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sound/ZozarEvizi/14660 clack pop click-full_RightAnswer_1.mp3",
                                                "Sound/ZozarEvizi/Click Magic 03_levelComplete_1.mp3"}));
    EXPECT_FALSE(manager()->roundInput());
    seconds(0.5f);
    EXPECT_EQ(send(R"({"do":"look"})")["score"].GetInt(), 10);
}

TEST_F(ZozarEviziTest, APoorPlayerLosesAHeartForEachWhiteTileAndTheGameEnds) {
    open(kFixture);
    startGame(21);
    const std::vector<int> levels = playGame(false);
    // A wrong round plays its level again.
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    std::vector<std::string> expected{"game_started:game_id=21,attempt_no=0"};
    for (int round = 0; round < 3; ++round)
        expected.push_back("content_difficulty:game_id=21,attempt_no=0,content_id=1,success=0");
    expected.push_back("game_completed:game_id=21,attempt_no=0");
    const auto all = events();
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5), expected);
    EXPECT_NE(all[5].find("levels_played=4,last_group_id=1,set_id=0,"), std::string::npos) << all[5];
    EXPECT_NE(all[5].find(",lives_saved=0,success=1"), std::string::npos) << all[5];
    EXPECT_EQ(all[6], "game_score:game_id=21,attempt_no=0,score=0,score_life_bonus=0,levels_played=4");
}

TEST_F(ZozarEviziTest, AWhiteTapEndsTheRoundAndShowsTheMissedColoursFaintly) {
    open(kFixture);
    startGame(21);
    ASSERT_TRUE(waitForTaps());
    std::vector<eng::Ptr<TT_GameObject>> tiles = manager()->tiles();
    tapTile(*tiles[0]); // coloured: found
    auto white = std::find_if(tiles.begin(), tiles.end(), [](const auto& t) { return !t->coloured(); });
    ASSERT_NE(white, tiles.end());
    setting("vibrate", true);
    log.clear();
    const eng::Vec2 p = (*white)->base()->position();
    for (const char* phase : {"began", "ended"})
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(p.x) + R"(,"y":)" +
             std::to_string(p.y) + "}");
    bool vibrated = false;
    const rapidjson::Document step = send(R"({"do":"frames","count":1})");
    for (const auto& e : step["log"].GetArray())
        vibrated |= e.HasMember("vibrate");
    EXPECT_TRUE(vibrated);
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->hearts().heart(2)->opacity(), 100);
    EXPECT_EQ((*white)->base()->children().size(), 2u); // its border and the wrong mark
    EXPECT_EQ(calls("sound").back().args[0], "Sound/ZozarEvizi/Menu Button_WrongAnswer_1.mp3");
    seconds(0.2f);
    EXPECT_EQ(tiles[0]->colourLayer()->opacity(), 255); // found: keeps its colour
    EXPECT_EQ(tiles[1]->colourLayer()->opacity(), 100); // missed: shown faintly
}

TEST_F(ZozarEviziTest, ResumeGivesBackOnlyTheTapsThatWereOpen) {
    open(kFixture);
    startGame(21);
    auto pauseAndResume = [&] {
        tap(50, 1136 - 52 * me_fScaleY);
        seconds(0.6f);
        ASSERT_EQ(state(), 0);
        tap(50, 1136 - 52 * me_fScaleY); // a second press while paused changes nothing
        send(R"({"do":"key"})");
        seconds(0.6f);
        ASSERT_EQ(state(), 1);
    };
    // Under the reveal the colours are lit and no tile takes a tap, before a pause or after it.
    seconds(0.5f);
    pauseAndResume();
    for (const auto& t : manager()->tiles())
        EXPECT_FALSE(t->m_bTouchEnabled);
    const std::vector<eng::Ptr<TT_GameObject>> lit = manager()->tiles();
    tapTile(*lit[0]);
    EXPECT_FALSE(lit[0]->m_bAnswered);
    EXPECT_EQ(eventNames().size(), 1u);

    // Once decided, a round takes no tap again after a resume: neither a found tile nor a white one.
    ASSERT_TRUE(waitForTaps());
    const std::vector<eng::Ptr<TT_GameObject>> tiles = manager()->tiles();
    playRound(true);
    pauseAndResume();
    for (const auto& t : tiles)
        tapTile(*t);
    EXPECT_EQ(manager()->lives(), 3);
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "content_difficulty"), 1);
}

TEST_F(ZozarEviziTest, TheGridIsAHoneycombOfTheShapesCells) {
    open(kFixture);
    startGame(21);
    TT_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    m->createTheGrids(5, 4, 460, 880);
    const auto& cells = m->cellPositions();
    ASSERT_EQ(cells.size(), 18u);
    // Rows of 4, 3, 4, 3 and 4 from the top edge at 960, 176 apart; odd rows half a column to the right.
    EXPECT_FLOAT_EQ(cells[0].y, 960 - 88);
    EXPECT_FLOAT_EQ(cells[4].y, 960 - 88 - 176);
    EXPECT_FLOAT_EQ(cells[0].x, 90 + 57.5f);
    EXPECT_FLOAT_EQ(cells[4].x, 90 + 115);
    EXPECT_FLOAT_EQ(cells[17].y, 960 - 88 - 4 * 176);
    for (int g = 1; g <= 5; ++g)
        EXPECT_TRUE(builtInGrid(g));
    EXPECT_FALSE(builtInGrid(6));
    EXPECT_EQ(builtInGrid(3)->cells, 18);
}

TEST_F(ZozarEviziTest, MovesGoToFreeCellsAndACrowdedGridNeverHangs) {
    struct Case {
        const char* name;
        const char* row; // the one level of the table
        int tiles, moved;
        bool exact; // with room to spare exactly that many move; in a full grid movers may only swap
    };
    const Case cases[] = {
        {"three of eight move", "[1, 3, 5, 1.0, 0.5, [3], 4]", 8, 3, true},
        {"no move", "[1, 3, 5, 1.0, 0.5, [0], 4]", 8, 0, true},
        // Thirteen tiles fill grid 1: a lone mover has no cell to go to and keeps its own.
        {"one mover in a full grid", "[1, 3, 10, 1.0, 0.5, [1], 1]", 13, 0, true},
        // The movers can only take each other's cells, and one left with none
        // but its own keeps it.
        {"a full grid", "[1, 3, 10, 1.0, 0.5, [3], 1]", 13, 3, false},
        // More tiles than cells, and more moves than tiles, are cut to what the grid holds.
        {"too many tiles", "[1, 5, 30, 1.0, 0.5, [40], 1]", 13, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string content = std::string(R"({"TotalLifes":[3],"GameTime":[30],"LifeBonus":[30,20,10],)") +
                                    R"("GridSize":[[5,3],[4,5],[5,4],[7,4],[7,5]],"FlipTimeStart":[1.0],)" +
                                    R"("1":[)" + c.row + R"(],"2":[)" + c.row + R"(],"3":[)" + c.row + "]}";
        open(fixtureWithContent(content));
        startGame(21);
        for (int round = 0; round < 2; ++round) {
            TT_GamePlayManager* m = manager();
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(static_cast<int>(m->tiles().size()), c.tiles);
            const auto& from = m->startCells();
            const auto& to = m->tileCells();
            int changed = 0;
            for (size_t i = 0; i < from.size(); ++i)
                changed += from[i] != to[i];
            if (c.exact) {
                EXPECT_EQ(changed, c.moved);
            } else {
                EXPECT_LE(changed, c.moved);
                EXPECT_EQ(m->movedCount(), c.moved);
            }
            EXPECT_EQ(std::set<int>(to.begin(), to.end()).size(), to.size()); // no two tiles share a cell
            for (int f : from)
                EXPECT_LT(f, m->cellCount());
            ASSERT_TRUE(waitForTaps());
            // The tiles stand where their cells are.
            for (size_t i = 0; i < to.size(); ++i) {
                const eng::Vec2 p = m->tiles()[i]->base()->position();
                EXPECT_EQ(p.x, m->cellPositions()[static_cast<size_t>(to[i])].x);
                EXPECT_EQ(p.y, m->cellPositions()[static_cast<size_t>(to[i])].y);
            }
            playRound(true);
            seconds(1.3f);
        }
        TearDown();
    }
}

TEST_F(ZozarEviziTest, ADamagedFileLeavesForHome) {
    for (const char* file :
         {"Jsons/ZozarEvizi/Score.json", "Jsons/ZozarEvizi/TT_Content.json", "Jsons/ZozarEvizi/TT_GameData.json"}) {
        expectDamagedFileLeavesHome(kFixture, file, 21);
        TearDown();
        log.clear();
    }
}

TEST_F(ZozarEviziTest, ContentThatCannotBePlayedLeavesForHome) {
    const char* cases[] = {
        // a group names a level the table lacks
        R"({"TotalLifes":[3],"GameTime":[30],"LifeBonus":[1],"GridSize":[[5,3]],"FlipTimeStart":[1],"1":[[1,2,3,1,1,[0],1]]})",
        // a grid index past the shapes
        R"({"TotalLifes":[3],"GameTime":[30],"LifeBonus":[1],"GridSize":[[5,3]],"FlipTimeStart":[1],"1":[[1,2,3,1,1,[0],2]],"2":[[1,2,3,1,1,[0],1]],"3":[[1,2,3,1,1,[0],1]]})",
        // a row without move counts
        R"({"TotalLifes":[3],"GameTime":[30],"LifeBonus":[1],"GridSize":[[5,3]],"FlipTimeStart":[1],"1":[[1,2,3,1,1,[],1]],"2":[[1,2,3,1,1,[0],1]],"3":[[1,2,3,1,1,[0],1]]})",
    };
    for (const char* content : cases) {
        SCOPED_TRACE(content);
        open(fixtureWithContent(content));
        startGame(21);
        seconds(1);
        EXPECT_EQ(calls("gotoHome").size(), 1u);
        EXPECT_TRUE(calls("onGameOver").empty());
        EXPECT_TRUE(events().empty());
        TearDown();
        log.clear();
    }
}

TEST_F(ZozarEviziTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEnds) {
    open("");
    startGame(21);
    const std::vector<int> levels = playGame(true);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GE(levels.size(), 15u);
    EXPECT_GE(std::stoi(calls("onGameOver")[0].args[0]), 300);
    EXPECT_TRUE(calls("missing").empty());
    TearDown();
    log.clear();

    open("", 11);
    startGame(21);
    EXPECT_EQ(playGame(false).size(), 3u);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    EXPECT_TRUE(calls("missing").empty());
}

// --- Two players ----------------------------------------------------------------------------------------------

TEST_F(ZozarEviziTest, AHostDocumentIsReadEntryByEntry) {
    struct Case {
        const char* document;
        int group;             // -1: any group
        std::vector<int> rows; // -1: any row of that level
    };
    const Case cases[] = {
        {R"({"ContentSet_GroupIndex":[1],"ContentIds":[0,1,1,0]})", 1, {0, 1, 1, 0}},
        {R"({"ContentSet_GroupIndex":[0,1],"ContentIds":[1,0,0,1]})",
         1,
         {0, 0, 0, 1}}, // the last group counts; 3 has one row
        {R"({"ContentSet_GroupIndex":[99],"ContentIds":[0,0,0,0,0]})", -1, {}},
        {R"({"ContentIds":[1,1,0]})", 0, {1, 1, 0}},
        {R"({"ContentSet_GroupIndex":[0],"ContentIds":[7,"x"]})", 0, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        open(kFixture);
        me_estrCurrentMulData = "before";
        host("getCurrentRoundGameData", c.document);
        startGame(21, true);
        TT_GamePlayManager* m = manager();
        ASSERT_NE(m, nullptr);
        if (c.group >= 0) {
            EXPECT_EQ(m->groupIndex(), c.group);
        }
        const std::vector<int>& rows = m->rowIndices();
        for (size_t i = 0; i < c.rows.size() && i < rows.size(); ++i)
            if (c.rows[i] >= 0) {
                EXPECT_EQ(rows[i], c.rows[i]) << i;
            }
        EXPECT_EQ(rows.size(), m->groupIndex() == 0 ? 3u : 4u);
        EXPECT_EQ(me_estrCurrentMulData, "before"); // a player who replays keeps the module's copy
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
        TearDown();
        log.clear();
    }
}

TEST_F(ZozarEviziTest, APlayerWhoComposesKeepsTheDocumentAndSendsNothing) {
    open(kFixture);
    me_estrCurrentMulData = "before";
    startGame(21, true);
    TT_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    json::Document doc(me_estrCurrentMulData);
    ASSERT_TRUE(doc.ok()) << me_estrCurrentMulData;
    EXPECT_EQ(doc["ContentSet_GroupIndex"].intList(), std::vector<int>{m->groupIndex()});
    EXPECT_EQ(doc["ContentIds"].intList(), m->rowIndices());
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());

    // A text from the host that cannot be read: the round is drawn here, and the copy is left alone.
    TearDown();
    log.clear();
    open(kFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "{\"ContentSet_GroupIndex\":");
    startGame(21, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    // Play goes on without events.
    playGame(true);
    EXPECT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST_F(ZozarEviziTest, TheRoundCreatorDrawsAGroupAndARowForEachOfItsLevels) {
    open(kFixture);
    std::set<int> groups;
    for (int i = 0; i < 20; ++i) {
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":21,"text":"100"})");
        json::Document doc(r["result"].GetString());
        ASSERT_TRUE(doc.ok());
        const std::vector<int> g = doc["ContentSet_GroupIndex"].intList();
        ASSERT_EQ(g.size(), 1u);
        groups.insert(g[0]);
        const std::vector<int> rows = doc["ContentIds"].intList();
        // Group 0 is levels 1, 2, 3 (two, two and one rows); group 1 is 3, 2, 1, 1.
        const std::vector<int> limits = g[0] == 0 ? std::vector<int>{2, 2, 1} : std::vector<int>{1, 2, 2, 2};
        ASSERT_EQ(rows.size(), limits.size());
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_GE(rows[k], 0);
            EXPECT_LT(rows[k], limits[k]);
        }
    }
    EXPECT_EQ(groups, (std::set<int>{0, 1}));
}

TEST_F(ZozarEviziTest, TheRoundCreatorReadsOnlyTheGroupsAndHowManyRowsEachLevelHas) {
    // A level table with nothing but its levels, whose rows the creator counts and never reads.
    const std::string dir = fixtureWithContent(R"({"2":[[0],[0]],"3":[[0],[0],[0]],"03":[[0]]})", R"([[5,[2,3,3,4]]])");
    open(dir);
    std::set<int> seen[3];
    for (int i = 0; i < 60; ++i) {
        me_estrCurrentMulData.clear();
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":21,"text":""})");
        const std::string text = r["result"].GetString();
        ASSERT_EQ(text.find(R"({"ContentSet_GroupIndex":[0],"ContentIds":[)"), 0u) << text;
        const std::vector<int> rows = json::Document(text)["ContentIds"].intList();
        ASSERT_EQ(rows.size(), 4u) << text;
        EXPECT_LT(rows[0], 2);
        EXPECT_LT(rows[1], 3); // "03" is not level 3
        EXPECT_LT(rows[2], 3);
        EXPECT_EQ(rows[3], 0); // a level the table lacks has only position 0
        for (size_t k = 0; k < 3; ++k)
            seen[k].insert(rows[k]);
    }
    EXPECT_EQ(seen[1], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(seen[2], (std::set<int>{0, 1, 2}));

    // A level table that does not parse: nothing is written, and the host is not handed the old round.
    fixtureWithContent("{\"2\":[[0],", R"([[5,[2]]])");
    open(copies.back().string());
    me_estrCurrentMulData = "before";
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":21,"text":""})");
    EXPECT_EQ(std::string(r["result"].GetString()), "");
    EXPECT_EQ(me_estrCurrentMulData, "before");
}

TEST_F(ZozarEviziTest, ALevelIsTheMemberNamedByItsIdInDecimal) {
    // "01" stands first and is not level 1: level 1 keeps its own two rows.
    const std::string table = R"({"TotalLifes":[3],"GameTime":[30],"LifeBonus":[30,20,10],)"
                              R"("GridSize":[[5,3],[4,5],[5,4],[7,4],[7,5]],"FlipTimeStart":[1.0],)"
                              R"("01":[[9,9,9,1.0,0.5,[0],1]],)"
                              R"("1":[[1,2,3,1.0,0.5,[0],1],[1,2,2,1.0,0.5,[0],1]],)"
                              R"("1":[[7,2,3,1.0,0.5,[0],1]]})";
    open(fixtureWithContent(table, R"([[7,[1]]])"));
    std::string failed;
    const std::optional<TT_Content> content = TT_Content::load(&failed);
    ASSERT_TRUE(content) << failed;
    ASSERT_NE(content->rows(1), nullptr);
    ASSERT_EQ(content->rows(1)->size(), 2u);
    EXPECT_EQ(content->rows(1)->at(0).difficulty, 1);
    EXPECT_EQ(content->rows(1)->at(1).difficulty, 1);
}

std::string zozarEviziQuestions() {
    TT_GamePlayManager* m = manager();
    if (!m)
        return "";
    std::string out = std::to_string(m->groupIndex()) + ":";
    for (int r : m->rowIndices())
        out += std::to_string(r) + " ";
    return out;
}

} // namespace gametest
