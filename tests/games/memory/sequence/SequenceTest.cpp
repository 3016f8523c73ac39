// Sequence played through the scripted host on a small fixture (five rounds of three difficulties, the
// last repeating), its rounds composed from content and from another device's document, and the shared
// grid, layouts and order check.

#include "games/kit/GameFixture.h"

#include "games/memory/sequence/NumberGrid.h"
#include "games/memory/sequence/SQ_GamePlayManager.h"
#include "games/memory/sequence/SQ_GameScene.h"
#include "games/memory/sequence/SQ_Round.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/support/TestSupport.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

using namespace quibbet::sequence;
namespace grid = quibbet::numbergrid;

namespace gametest {

namespace {
std::optional<quibbet::kit::RoundDocument> kit_read(const std::string& text) {
    return quibbet::kit::RoundDocument::read(text);
}
} // namespace

const std::string kSequenceFixture = std::string(QB_TESTS_DIR) + "/games/memory/sequence/fixture";

class SequenceTest : public GameTest {
protected:
    static SQ_GamePlayManager* manager() { return runningManager<SQ_GamePlayManager>(); }
    /// Waits until the round's circles take taps (at most `wait` seconds).
    bool waitForTouch(float wait = 5) {
        return framesUntil([] { return manager()->touchEnabled(); }, [] { return !manager(); },
                           static_cast<int>(wait * 60));
    }
    /// Taps the circle that shows `number` (the first untapped one).
    void tapNumber(int number) {
        if (!manager())
            return; // the game is over
        for (const auto& c : manager()->circles())
            if (c->number() == number && !c->tapped()) {
                const eng::Vec2 p = c->position();
                tap(p.x, p.y);
                return;
            }
        ADD_FAILURE() << "no circle shows " << number;
    }
    /// Plays one round right (every circle in order) or wrong (the last circle of the order first).
    void playRound(bool right) {
        if (!waitForTouch(10)) {
            EXPECT_FALSE(manager() && calls("onGameOver").empty()) << "the round never took taps";
            return;
        }
        const std::vector<int> order = manager()->order().expected();
        if (right) {
            for (int n : order) {
                tapNumber(n);
                seconds(0.1f);
            }
            seconds(0.3f); // the last circle leaves and the round is over
        } else
            tapNumber(order.back());
        frames(2);
    }
};

TEST_F(SequenceTest, AGoodPlayerWinsEveryRoundAndTheLastRoundRepeats) {
    open(kSequenceFixture);
    startGame(6);
    SQ_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    // Runs of 2, 1 and then the rest: the direction turns at rounds 2 and 3 and then holds.
    const std::vector<SQ_Row>& rows = m->game().rows;
    ASSERT_EQ(rows.size(), 5u);
    const bool start = rows[0].descending;
    EXPECT_EQ(rows[1].descending, start);
    EXPECT_NE(rows[2].descending, start);
    EXPECT_EQ(rows[3].descending, start);
    EXPECT_EQ(rows[4].descending, start);
    // Difficulty 2 draws 10 and 11 twice: both equal circles are in the order.
    std::vector<int> twice = rows[2].numbers;
    std::sort(twice.begin(), twice.end());
    EXPECT_EQ(twice, (std::vector<int>{10, 10, 11, 11}));

    int played = 0;
    while (manager() && calls("onGameOver").empty() && played < 40) {
        if (!waitForTouch(4))
            break;
        if (played == 0) {
            // Three circles take the three lowest cells of the four-cell layout, in reading order.
            std::vector<eng::Vec2> at;
            for (const auto& c : manager()->circles())
                at.push_back(c->position());
            EXPECT_EQ(at, (std::vector<eng::Vec2>{{97.5f, 794}, {242.5f, 794}, {387.5f, 794}}));
        }
        playRound(true);
        ++played;
    }
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const int score = std::stoi(calls("onGameOver")[0].args[0]);
    const auto ev = events();
    // Twelve rounds won before the time ran out in the thirteenth: 10, 10, 20, 20, then 30 each as the last
    // row repeats, and 15 for three lives left.
    EXPECT_EQ(played, 13);
    EXPECT_EQ(score, 10 + 10 + 20 + 20 + 30 * 8 + 15);
    ASSERT_EQ(ev.size(), 12u + 4u);
    EXPECT_EQ(ev[0], "game_started:game_id=6,attempt_no=0");
    EXPECT_EQ(ev[1], std::string("content_difficulty:game_id=6,attempt_no=0,content_id=101,group_id=1,content_type=") +
                         (start ? "DESCENDING" : "ASCENDING") + ",success=1");
    EXPECT_EQ(ev[ev.size() - 3], "game_completed:game_id=6,attempt_no=0");
    // Past the last row the round count stays at the rows.
    EXPECT_EQ(ev[ev.size() - 2], "content_progression:game_id=6,attempt_no=0,skill_id=1,segment_id=1,levels_played=5,"
                                 "last_group_id=3,time=20,lives_saved=3,success=1");
    EXPECT_EQ(ev.back(), "game_score:game_id=6,attempt_no=0,skill_id=1,segment_id=1,score=" + std::to_string(score) +
                             ",score_life_bonus=15,levels_played=5");
    // The first launch writes its document once; play never touches it.
    EXPECT_EQ(eng::files::read(dir.string() + "/LP_GameData.json").value_or(""),
              R"({"SequenceStats":{"Data":[0,0,0,0,0,0,0,0,0,0]}})");
    EXPECT_TRUE(calls("updateUserTracking").empty());
}

TEST_F(SequenceTest, APoorPlayerLosesALifeARoundAndEndsWithoutBonus) {
    open(kSequenceFixture);
    startGame(6);
    for (int round = 0; round < 3; ++round) {
        playRound(false);
        if (round < 2)
            seconds(1);
    }
    // The pause button is out of reach at once; the end follows 0.8 s after the wrong tap.
    float x, y;
    ASSERT_TRUE(find("PauseBtn_1.png", x, y));
    auto look = send(R"({"do":"look"})");
    for (const auto& n : look["nodes"].GetArray())
        if (n["kind"] == "button" && n["y"].GetFloat() > 1000) {
            EXPECT_FALSE(n["enabled"].GetBool());
        }
    seconds(0.7f);
    EXPECT_TRUE(calls("onGameOver").empty());
    seconds(0.2f);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](const std::string& e) { return e.ends_with("success=0"); }), 3);
    EXPECT_NE(ev.back().find("score=0,score_life_bonus=0,levels_played=3"), std::string::npos) << ev.back();
}

TEST_F(SequenceTest, ResumingGivesBackOnlyTheCirclesThatWereWaitingForATap) {
    open(kSequenceFixture);
    startGame(6);
    ASSERT_TRUE(waitForTouch());
    const int first = manager()->order().expected().front();
    tapNumber(first);
    frames(2);
    tap(50, 1136 - 52 * me_fScaleY); // pause
    seconds(0.5f);
    send(R"({"do":"key"})"); // resume, once the pop-up has gone
    for (int i = 0; i < 120 && state() != 1; ++i)
        frames(1);
    ASSERT_EQ(manager()->circles().size(), 3u); // the tapped one is still leaving
    for (const auto& c : manager()->circles())
        EXPECT_EQ(c->button()->isEnabled(), !c->tapped()) << c->number();
    EXPECT_EQ(manager()->order().taps(), 1);
}

TEST_F(SequenceTest, TheDirectionRunsFollowTheRunLengths) {
    const std::vector<bool> every(8, true);
    struct Case {
        std::vector<int> runs;
        std::vector<bool> descending;
    };
    const Case cases[] = {
        {{3, 2, 4}, {0, 0, 0, 1, 1, 0, 0, 0}}, {{}, {0, 0, 0, 0, 0, 0, 0, 0}},        {{5}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 2}, {1, 1, 1, 1, 1, 1, 1, 1}},    {{2, 0, 3}, {0, 0, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(directions(c.runs, every, false), c.descending) << ::testing::PrintToString(c.runs);
}

TEST_F(SequenceTest, AnotherDevicesDocumentIsCheckedRoundByRound) {
    open(kSequenceFixture);
    std::string failed;
    const std::optional<SQ_Content> content = SQ_Content::load(&failed);
    ASSERT_TRUE(content) << failed;
    std::string list = "[0";
    for (int i = 1; i < 25; ++i) {
        list += ',';
        list += std::to_string(i);
    }
    list += ']';
    // An unknown segment falls back to this device's; a bad row is drawn here; a row beyond the grid is cut
    // to the grid; surplus rows are ignored.
    const auto doc = kit_read(R"({"segment_Index":[9],"Switch_State":[1],"m_iRangeData_Array":[[5,6,7],"x",)" + list +
                              R"(,[1,2],[3],[4],[5]]})");
    ASSERT_TRUE(doc);
    const SQ_Game g = SQ_Game::fromDocument(*content, *doc, 1);
    EXPECT_EQ(g.segment, 1);
    EXPECT_EQ(g.startDirection, 1);
    ASSERT_EQ(g.rows.size(), 5u);
    EXPECT_EQ(g.rows[0].numbers, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(g.rows[1].numbers.size(), 3u); // drawn from the set of difficulty 1
    EXPECT_EQ(g.rows[2].numbers.size(), 20u);
    EXPECT_EQ(g.rows[4].numbers, (std::vector<int>{3}));

    // Without a direction the start is drawn; a document of our own reads back the same.
    const SQ_Game drawn = SQ_Game::fromDocument(*content, *kit_read(R"({"m_iRangeData_Array":[]})"), 1);
    EXPECT_TRUE(drawn.startDirection == 0 || drawn.startDirection == 1);
    const SQ_Game again = SQ_Game::fromDocument(*content, *kit_read(drawn.document()), 1);
    for (size_t i = 0; i < drawn.rows.size(); ++i) {
        EXPECT_EQ(again.rows[i].numbers, drawn.rows[i].numbers);
        EXPECT_EQ(again.rows[i].descending, drawn.rows[i].descending);
    }
    EXPECT_EQ(drawn.document().substr(0, 30), R"({"segment_Index":[1],"Switch_S)");
}

TEST_F(SequenceTest, CompositionFallBacks) {
    open(kSequenceFixture);
    std::string failed;
    std::optional<SQ_Content> content = SQ_Content::load(&failed);
    ASSERT_TRUE(content) << failed;
    // A document that names no segment plays segment 0 when the segment file has one.
    content->segments[0] = {{}, {3}};
    for (const char* text :
         {R"({"m_iRangeData_Array":[[4,5]]})", R"({"segment_Index":[],"m_iRangeData_Array":[[4,5]]})"}) {
        const SQ_Game g = SQ_Game::fromDocument(*content, *kit_read(text), 1);
        EXPECT_EQ(g.segment, 0) << text;
        ASSERT_EQ(g.rows.size(), 1u) << text;
        EXPECT_EQ(g.rows[0].numbers, (std::vector<int>{4, 5}));
        EXPECT_EQ(g.rows[0].difficulty, 3);
    }
    // A segment the file lacks has no rounds, but its start direction is still drawn.
    bool seen[2] = {false, false};
    for (int i = 0; i < 40; ++i) {
        const SQ_Game g = SQ_Game::compose(*content, 9);
        EXPECT_TRUE(g.rows.empty());
        seen[g.startDirection == 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(SequenceTest, MembersAreFoundByTheirNumberAsWrittenInDecimal) {
    const auto dir = std::filesystem::temp_directory_path() / ("qb-sq-names-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(kSequenceFixture, dir, std::filesystem::copy_options::recursive);
    auto write = [&](const char* file, const std::string& text) {
        eng::files::writeAtomic((dir / file).string(), text);
    };
    // Each other spelling stands first and must not shadow the member it looks like.
    write(kSegmentFile,
          R"({"01":{"Difficulty":[9]},"+1":{"Difficulty":[9]},"1":{"SwitchFreq":[],"Difficulty":[4,4]}})");
    write(kContentFile, R"({"TotalLifes":[3],"GameTime":[20],"LifeBonus":[15,10,5],)"
                        R"("04":[[40,[1,1,1]]]," 4":[[41,[1,1,1]]],"4":[[4,[2,1,2]]]})");
    write(grid::kLayoutFile, R"({"02":[[1,2]],"2":[[19,20]]})");
    open(dir.string());
    std::string failed;
    const std::optional<SQ_Content> content = SQ_Content::load(&failed);
    ASSERT_TRUE(content) << failed;
    ASSERT_NE(content->segment(1), nullptr);
    EXPECT_EQ(content->segment(1)->difficulties, (std::vector<int>{4, 4}));
    EXPECT_EQ(content->segments.size(), 1u);
    ASSERT_EQ(content->sets.count(4), 1u);
    EXPECT_EQ(content->sets.at(4).at(0).id, 4);
    EXPECT_EQ(content->sets.size(), 1u);
    grid::Layouts layouts;
    layouts.load();
    EXPECT_EQ(layouts.cellsFor(2), (std::vector<int>{18, 19}));

    // A segment file that holds no object has no segments: the creator still answers, with no rounds.
    write(kSegmentFile, "[]");
    open(dir.string());
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":6,"text":"100"})");
    const json::Document doc(r["result"].GetString());
    ASSERT_TRUE(doc.ok()) << r["result"].GetString();
    EXPECT_EQ(doc["segment_Index"].size(), 1u);
    EXPECT_EQ(doc["Switch_State"].size(), 1u);
    EXPECT_TRUE(doc["m_iRangeData_Array"].isArray());
    EXPECT_EQ(doc["m_iRangeData_Array"].size(), 0u);
    std::filesystem::remove_all(dir);
}

TEST_F(SequenceTest, ASetWithoutRangesLeavesForHome) {
    // Its round would have no circle to tap, so it could be neither won nor lost.
    const auto broken = std::filesystem::temp_directory_path() / ("qb-sq-empty-" + std::to_string(::getpid()));
    std::filesystem::remove_all(broken);
    std::filesystem::create_directories(broken);
    std::filesystem::copy(kSequenceFixture, broken, std::filesystem::copy_options::recursive);
    eng::files::writeAtomic(
        (broken / kContentFile).string(),
        R"({"TotalLifes":[3],"GameTime":[20],"LifeBonus":[15,10,5],"1":[[101]],"2":[[201,[2,10,11]]],)"
        R"("3":[[301,[4,20,23]]]})");
    open(broken.string());
    startGame(6);
    seconds(2);
    EXPECT_TRUE(calls("onGameOver").empty());
    EXPECT_EQ(calls("gotoHome").size(), 1u);
    std::filesystem::remove_all(broken);
}

TEST_F(SequenceTest, LayoutsCellsAndTheOrderCheck) {
    open(kSequenceFixture);
    grid::Layouts layouts;
    layouts.load();
    // Layouts that repeat a cell or leave the grid are left out.
    EXPECT_EQ(layouts.count(4), 1u);
    EXPECT_EQ(layouts.cellsFor(4), (std::vector<int>{16, 17, 18, 19}));
    std::vector<int> cells = layouts.cellsFor(20);
    EXPECT_EQ(cells.size(), 20u);
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());

    const std::vector<eng::Vec2> sq = grid::cellPositions(SQ_GamePlayManager::kGrid);
    ASSERT_EQ(sq.size(), 20u);
    EXPECT_EQ(sq[0], (eng::Vec2{97.5f, 794}));
    EXPECT_EQ(sq[19], (eng::Vec2{532.5f, 194}));

    grid::OrderCheck check;
    check.start({12, 3, 12, 7}, true);
    using T = grid::OrderCheck::Tap;
    EXPECT_EQ(check.tap(12), T::Right);
    EXPECT_EQ(check.tap(12), T::Right);
    EXPECT_EQ(check.tap(3), T::Wrong);
    EXPECT_EQ(check.tap(7), T::Right);
    EXPECT_EQ(check.tap(3), T::Last);
}

TEST_F(SequenceTest, TheCreatorWritesOneRowPerRound) {
    open(kSequenceFixture);
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":6,"text":"100"})");
    const json::Document doc(r["result"].GetString());
    EXPECT_EQ(doc["segment_Index"].intList(), (std::vector<int>{1}));
    ASSERT_EQ(doc["Switch_State"].size(), 1u);
    ASSERT_EQ(doc["m_iRangeData_Array"].size(), 5u);
    std::vector<int> first = doc["m_iRangeData_Array"][size_t(0)].intList();
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::string(r["result"].GetString()).find(R"({"segment_Index":[1],"Switch_State":[)"), 0u);
}

TEST_F(SequenceTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(6);
    while (manager() && calls("onGameOver").empty())
        playRound(true);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 150);

    open("");
    startGame(6);
    for (int round = 0; round < 3 && manager(); ++round)
        playRound(false);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
}

TEST_F(SequenceTest, ADamagedFileLeavesForHome) { expectDamagedFileLeavesHome(kSequenceFixture, kContentFile, 6); }

// One player reads the segments, the scores and the content in that order; two players ask the host first and
// then read the scores before the segments. With two files damaged, the first of them read ends the game.
TEST_F(SequenceTest, TheFilesAreReadInTheirOrderForEachMode) {
    struct Case {
        const char* first;
        const char* second;
        bool multiplayer;
        const char* named;
    };
    const std::vector<Case> cases{{kScoreFile, kSegmentFile, false, kSegmentFile},
                                  {kScoreFile, kSegmentFile, true, kScoreFile},
                                  {kScoreFile, kContentFile, false, kScoreFile},
                                  {kSegmentFile, kContentFile, true, kSegmentFile}};
    const auto broken = std::filesystem::temp_directory_path() / ("qb-sq-order-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " and " + c.second + (c.multiplayer ? ", two players" : ", one player"));
        std::filesystem::remove_all(broken);
        std::filesystem::copy(kSequenceFixture, broken, std::filesystem::copy_options::recursive);
        for (const char* file : {c.first, c.second})
            eng::files::writeAtomic((broken / file).string(), "{");
        log.clear();
        open(broken.string());
        const std::string errors = testsupport::stderrOf([&] {
            startGame(6, c.multiplayer);
            seconds(1);
        });
        EXPECT_NE(errors.find(std::string("no round can be composed: ") + c.named), std::string::npos) << errors;
        EXPECT_EQ(calls("getCurrentRoundGameData").size(), c.multiplayer ? 1u : 0u);
        EXPECT_EQ(calls("gotoHome").size(), 1u);
        EXPECT_TRUE(calls("onGameOver").empty());
        driver.reset();
    }
    std::filesystem::remove_all(broken);
}

/// What a round document fixes: each round's direction and numbers in circle order.
std::string sequenceQuestions() {
    auto* scene = dynamic_cast<SQ_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<SQ_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGamePlayManager())
        return "";
    std::string out;
    for (const SQ_Row& r : layer->getGamePlayManager()->game().rows) {
        out += r.descending ? "D" : "A";
        for (int n : r.numbers)
            out += ',' + std::to_string(n);
        out += " ";
    }
    return out;
}

} // namespace gametest
