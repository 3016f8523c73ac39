// Memory Sequence played through the scripted host on a small fixture (one set of four rounds over three
// levels), its rounds composed from content and from another device's document, and the tiles' hiding
// across a pause.

#include "games/kit/GameFixture.h"

#include "games/memory/memorysequence/MSQ_GamePlayManager.h"
#include "games/memory/memorysequence/MSQ_GameScene.h"
#include "games/memory/memorysequence/MSQ_Round.h"

#include "engine/Files.h"
#include "shell/Globals.h"

#include <algorithm>

using namespace quibbet::memorysequence;

namespace gametest {

const std::string kMemorySequenceFixture = std::string(QB_TESTS_DIR) + "/games/memory/memorysequence/fixture";

class MemorySequenceTest : public GameTest {
protected:
    static MSQ_GamePlayManager* manager() { return runningManager<MSQ_GamePlayManager>(); }
    static bool allHidden() {
        const auto& tiles = manager()->tiles();
        return !tiles.empty() &&
               std::all_of(tiles.begin(), tiles.end(), [](const auto& t) { return t->touchEnabled(); });
    }
    /// Waits until every tile of the round has hidden its number (at most `wait` seconds).
    bool waitForHidden(float wait = 6) {
        return framesUntil([] { return allHidden(); }, [] { return !manager(); }, static_cast<int>(wait * 60));
    }
    void tapNumber(int number) {
        if (!manager())
            return; // the game is over
        for (const auto& t : manager()->tiles())
            if (t->number() == number && !t->tapped()) {
                const eng::Vec2 p = t->position();
                tap(p.x, p.y);
                return;
            }
        ADD_FAILURE() << "no tile shows " << number;
    }
    /// One round, in ascending order or with the largest number first.
    void playRound(bool right) {
        if (!waitForHidden(10)) {
            EXPECT_FALSE(manager() && calls("onGameOver").empty()) << "the round never took taps";
            return;
        }
        const std::vector<int> order = manager()->order().expected();
        if (right) {
            for (int n : order) {
                tapNumber(n);
                seconds(0.1f);
            }
            seconds(1); // the last tile turns back and leaves, and the next round comes in
        } else {
            tapNumber(order.back());
            seconds(1.1f);
        }
    }
};

TEST_F(MemorySequenceTest, AGoodPlayerWinsEveryRoundAndPlayStartsAgainAfterTheLast) {
    open(kMemorySequenceFixture);
    startGame(13);
    MSQ_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    // Entries [1, 2], [2, 1], [3, 1]: two rounds of level 1, one of level 2, one of level 3.
    const std::vector<MSQ_Row>& rows = m->game().rows;
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<size_t> sizes{3, 3, 4, 8}; // level 2 and 3 draw at two places
    const std::vector<int> points{10, 10, 20, 30};
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].numbers.size(), sizes[r]);
        EXPECT_EQ(rows[r].points, points[r]);
    }
    // A tap during the show time is ignored.
    const eng::Vec2 first = m->tiles().front()->position();
    tap(first.x, first.y);
    EXPECT_EQ(m->order().taps(), 0);
    EXPECT_FALSE(m->tiles().front()->tapped());

    int played = 0;
    while (manager() && calls("onGameOver").empty() && played < 40) {
        playRound(true);
        ++played;
    }
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto ev = events();
    const long won = std::count_if(ev.begin(), ev.end(), [](const std::string& e) { return e.ends_with("success=1"); });
    // Ten rounds won (10, 10, 20, 30 twice, then 10, 10) and 15 for three lives left.
    EXPECT_EQ(calls("onGameOver")[0].args[0], "175");
    EXPECT_EQ(won, 10 + 1); // and the progression event
    ASSERT_EQ(ev.size(), 14u);
    EXPECT_EQ(ev[0], "game_started:game_id=13,attempt_no=0");
    EXPECT_EQ(ev[1].substr(0, ev[1].find(",range=")), "content_difficulty:game_id=13,attempt_no=0,group_id=1");
    EXPECT_NE(ev[1].find(",range=1-4,success=1"), std::string::npos) << ev[1];
    EXPECT_NE(ev[3].find("group_id=2,range=10-12,success=1"), std::string::npos) << ev[3];
    EXPECT_NE(ev[4].find("group_id=3,range=20-25,success=1"), std::string::npos) << ev[4];
    // After the last row play starts again at the first, and the round count with it.
    EXPECT_NE(ev[5].find("group_id=1,range=1-4,success=1"), std::string::npos) << ev[5];
    EXPECT_EQ(ev[11], "game_completed:game_id=13,attempt_no=0");
    EXPECT_EQ(ev[12], "content_progression:game_id=13,attempt_no=0,levels_played=3,last_group_id=0,set_id=7,time=30,"
                      "lives_saved=3,success=1");
    EXPECT_EQ(ev[13], "game_score:game_id=13,attempt_no=0,score=175,score_life_bonus=15,levels_played=3");
    EXPECT_EQ(eng::files::read(dir.string() + "/SS_GameData.json").value_or("").substr(0, 30),
              R"({"MemorySequenceStats":{"Data")");
}

TEST_F(MemorySequenceTest, APoorPlayerLosesALifeARoundAndEndsASecondAfterTheLastWrongTap) {
    open(kMemorySequenceFixture);
    startGame(13);
    for (int round = 0; round < 2; ++round)
        playRound(false);
    ASSERT_TRUE(waitForHidden());
    tapNumber(manager()->order().expected().back());
    seconds(0.9f);
    EXPECT_TRUE(calls("onGameOver").empty());
    seconds(0.2f);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](const std::string& e) { return e.ends_with("success=0"); }), 3);
    EXPECT_NE(ev.back().find("score=0,score_life_bonus=0"), std::string::npos) << ev.back();
}

TEST_F(MemorySequenceTest, APauseOverTheHideHidesAgainAfterTheResumeAndTappedTilesStayDone) {
    open(kMemorySequenceFixture);
    startGame(13);
    MSQ_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    // The first round shows for 1 s; pause just before the hide is due.
    seconds(0.9f);
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(2);
    EXPECT_FALSE(m->tiles().front()->touchEnabled());
    send(R"({"do":"key"})");
    for (int i = 0; i < 120 && state() != 1; ++i)
        frames(1);
    // The show time goes on from where it stood.
    seconds(0.3f);
    EXPECT_TRUE(waitForHidden(1));

    // A tile tapped right stays out of play across a pause.
    tapNumber(m->order().expected().front());
    frames(2);
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(1);
    send(R"({"do":"key"})");
    for (int i = 0; i < 120 && state() != 1; ++i)
        frames(1);
    for (const auto& t : m->tiles())
        EXPECT_EQ(t->button()->isEnabled(), !t->tapped()) << t->number();
    EXPECT_EQ(m->order().taps(), 1);
}

TEST_F(MemorySequenceTest, RoundsComeFromTheSetAndFromAnotherDevicesDocument) {
    open(kMemorySequenceFixture);
    std::string failed;
    std::optional<MSQ_Content> content = MSQ_Content::load(&failed);
    ASSERT_TRUE(content) << failed;
    // Out of order, the rounds of a level come from the entry at the level's own place.
    content->sets = {{4, {{2, 2}, {1, 5}}}};
    const MSQ_Game g = MSQ_Game::compose(*content);
    ASSERT_EQ(g.rows.size(), 7u);
    EXPECT_EQ(g.rows[0].level, 2);
    EXPECT_EQ(g.rows[0].points, 10);
    EXPECT_EQ(g.rows[5].level, 1);
    EXPECT_EQ(g.rows[5].points, 20);
    for (const MSQ_Row& r : g.rows)
        EXPECT_EQ(r.flipFactor, r.level == 2 ? 1.5f : 1.0f);

    // Another device's document: its set where the set exists (else drawn), its rows where they are lists
    // of numbers (else drawn for the round's level), at most a grid's worth each, surplus rows ignored.
    content->sets = {{7, {{1, 2}, {2, 1}, {3, 1}}}};
    std::string many = "[0";
    for (int i = 1; i < 25; ++i) {
        many += ',';
        many += std::to_string(i);
    }
    many += ']';
    const auto doc = quibbet::kit::RoundDocument::read(
        R"({"Cont_Set_Index":[5],"m_Random_Data_Array":[[3,1,2],[true],)" + many + R"(,[9],[8],[7]]})");
    ASSERT_TRUE(doc);
    const MSQ_Game two = MSQ_Game::composeForTwo(*content, &*doc);
    EXPECT_EQ(two.setPosition, 0);
    ASSERT_EQ(two.rows.size(), 4u);
    EXPECT_EQ(two.rows[0].numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(two.rows[1].numbers.size(), 3u);
    EXPECT_EQ(two.rows[2].numbers.size(), 20u);
    EXPECT_EQ(two.rows[2].points, 20);
    EXPECT_EQ(two.rows[3].numbers, (std::vector<int>{9}));
    EXPECT_EQ(two.rows[3].flipFactor, 1.0f);
    // A document that names no set plays the first; the level list is only filled for a set drawn here.
    content->sets.push_back({8, {{3, 1}}});
    const auto noSet = quibbet::kit::RoundDocument::read(R"({"m_Random_Data_Array":[[3,1,2]]})");
    ASSERT_TRUE(noSet);
    for (int i = 0; i < 20; ++i) {
        const MSQ_Game first = MSQ_Game::composeForTwo(*content, &*noSet);
        EXPECT_EQ(first.setPosition, 0);
        EXPECT_TRUE(first.levels.empty());
        EXPECT_EQ(first.rows.size(), 4u);
    }
    content->sets.pop_back();
    // A document of our own reads back the same.
    const MSQ_Game mine = MSQ_Game::composeForTwo(*content, nullptr);
    EXPECT_EQ(mine.levels, (std::vector<int>{1, 2, 3}));
    const auto mineDoc = quibbet::kit::RoundDocument::read(mine.document());
    ASSERT_TRUE(mineDoc);
    const MSQ_Game back = MSQ_Game::composeForTwo(*content, &*mineDoc);
    ASSERT_EQ(back.rows.size(), mine.rows.size());
    for (size_t r = 0; r < mine.rows.size(); ++r)
        EXPECT_EQ(back.rows[r].numbers, mine.rows[r].numbers);
}

TEST_F(MemorySequenceTest, TheGamesOwnDrawsNeverRunForEver) {
    // Asked for more than the range holds, the draw gives the whole range.
    std::vector<int> all = shuffleForRange(7, 4, 10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_TRUE(shuffleForRange(1, 5, 0).empty());
    std::vector<int> shuffled = randomShuffle({5, 6, 7, 8});
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_TRUE(randomShuffle({}).empty());
}

TEST_F(MemorySequenceTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(13);
    while (manager() && calls("onGameOver").empty())
        playRound(true);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 150);

    open("");
    startGame(13);
    for (int round = 0; round < 3 && manager(); ++round)
        playRound(false);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
}

TEST_F(MemorySequenceTest, ADamagedFileLeavesForHome) {
    expectDamagedFileLeavesHome(kMemorySequenceFixture, kContentFile, 13);
}

/// What a round document fixes: each round's numbers in tile order, show time and points.
std::string memorySequenceQuestions() {
    auto* scene = dynamic_cast<MSQ_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<MSQ_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGamePlayManager())
        return "";
    std::string out;
    for (const MSQ_Row& r : layer->getGamePlayManager()->game().rows) {
        out += std::to_string(r.points) + "/" + std::to_string(r.flipFactor);
        for (int n : r.numbers)
            out += ',' + std::to_string(n);
        out += " ";
    }
    return out;
}

} // namespace gametest
