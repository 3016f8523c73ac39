// Vuzovedi Ruve played through the scripted host on a small fixture: two lives, and two content sets of
// three and five levels worth 10 points at four dots, 10 more for each further dot.

#include "games/kit/GameFixture.h"

#include "games/focus/vuzovediruve/TP_GamePlayManager.h"
#include "games/focus/vuzovediruve/TP_GameScene.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "games/kit/Draw.h"
#include "shell/Globals.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

using namespace quibbet::vuzovediruve;

namespace gametest {

const std::string kPathFixture = std::string(QB_TESTS_DIR) + "/games/focus/vuzovediruve/fixture";

namespace {

TP_GamePlayManager* manager() {
    auto* scene = dynamic_cast<TP_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<TP_GameLayer*>(scene->gameLayer()) : nullptr;
    return layer ? layer->getGamePlayMngr() : nullptr;
}

} // namespace

std::string vuzovediRuveQuestions() {
    TP_GamePlayManager* m = manager();
    return m ? "set " + std::to_string(m->contentSet()) : "";
}

float vuzovediRuveClock() {
    TP_GamePlayManager* m = manager();
    return m ? static_cast<float>(m->secondsPlayed()) + m->tickFraction() : -1;
}

class VuzovediRuveTest : public GameTest {
protected:
    void touch(const char* phase, eng::Vec2 p) {
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(p.x) + R"(,"y":)" +
             std::to_string(p.y) + "}");
        frames(1);
    }
    eng::Vec2 dotAt(size_t i) { return manager()->dots()[i]->position(); }
    /// Waits until the player may trace; false when the game ended first.
    bool awaitTrace(float limit = 20) {
        for (int f = 0; f < limit * 60; ++f) {
            if (!calls("onGameOver").empty() || !manager())
                return false;
            if (manager()->touchEnabled())
                return true;
            frames(1);
        }
        return false;
    }
    /// A point near `p` that no ring holds.
    std::optional<eng::Vec2> offTheRings(eng::Vec2 p) {
        for (float dx : {0.f, 40.f, -40.f, 80.f, -80.f})
            for (float dy : {0.f, 40.f, -40.f}) {
                const eng::Vec2 q{p.x + dx, p.y + dy};
                bool held = false;
                for (const auto& d : manager()->dots())
                    held = held || d->touchRing()->boundingBox().contains(q);
                if (!held)
                    return q;
            }
        return std::nullopt;
    }
    /// Traces the level's path in one drag, dot after dot.
    void traceWell() {
        const size_t n = manager()->dots().size();
        touch("began", dotAt(0));
        for (size_t i = 1; i < n; ++i) {
            const eng::Vec2 a = dotAt(i - 1), b = dotAt(i);
            if (std::optional<eng::Vec2> free = offTheRings((a + b) * 0.5f))
                touch("moved", *free); // between the rings: the rubber band follows
            touch("moved", b);
        }
        touch("ended", dotAt(n - 1));
    }
    /// Starts on the second dot instead of the first.
    void traceBadly() {
        touch("began", dotAt(1));
        touch("ended", dotAt(1));
    }
    /// A copy of the fixture with the segment file replaced.
    std::string fixtureWithSegments(const std::string& text) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto copy =
            std::filesystem::temp_directory_path() / ("qb-tp-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(copy);
        std::filesystem::copy(kPathFixture, copy, std::filesystem::copy_options::recursive);
        eng::files::writeAtomic((copy / "Jsons/VuzovediRuve/TH_SegmentJSON.json").string(), text);
        copies.push_back(copy);
        return copy.string();
    }
    void TearDown() override {
        GameTest::TearDown();
        log.clear();
        for (const auto& c : copies)
            std::filesystem::remove_all(c);
    }
    std::vector<std::filesystem::path> copies;
};

TEST_F(VuzovediRuveTest, AGoodPlayerScoresEveryLevelThenTheLastThreeRepeatUntilTwoSlipsEndIt) {
    // The first seed that draws the set of five levels: 4, 4, 5, 6 and 7 dots.
    for (uint32_t seed = 1;; ++seed) {
        open(kPathFixture, seed);
        startGame(15);
        ASSERT_NE(manager(), nullptr);
        if (manager()->contentSet() == 1)
            break;
        TearDown();
        log.clear();
    }
    EXPECT_EQ(manager()->hearts().count(), 2u);
    std::vector<size_t> counts;
    for (int level = 0; level < 7; ++level) {
        ASSERT_TRUE(awaitTrace()) << level;
        counts.push_back(manager()->dots().size());
        traceWell();
    }
    // Past the fifth level the third, fourth and fifth come round again.
    EXPECT_EQ(counts, (std::vector<size_t>{4, 4, 5, 6, 7, 5, 6}));
    for (int slip = 0; slip < 2; ++slip) {
        ASSERT_TRUE(awaitTrace());
        traceBadly();
    }
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "160"); // 10 + 10 + 20 + 30 + 40 + 20 + 30
    const auto all = events();
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[0], "game_started:game_id=15,attempt_no=0");
    EXPECT_EQ(all[1], "content_difficulty:game_id=15,attempt_no=0,content_id=4,success=1");
    EXPECT_EQ(all[5], "content_difficulty:game_id=15,attempt_no=0,content_id=7,success=1");
    EXPECT_EQ(all[8], "content_difficulty:game_id=15,attempt_no=0,content_id=7,success=0");
    EXPECT_EQ(all[9], "content_difficulty:game_id=15,attempt_no=0,content_id=5,success=0");
    EXPECT_EQ(all[10], "game_completed:game_id=15,attempt_no=0");
    // The levels count from where the set stands once its last three come round (index 3, plus 1).
    EXPECT_EQ(all[11].substr(0, all[11].find(",time=")),
              "content_progression:game_id=15,attempt_no=0,levels_played=4,set_id=1");
    EXPECT_EQ(all[11].substr(all[11].size() - 10), ",success=1");
    EXPECT_EQ(all[12], "game_score:game_id=15,attempt_no=0,score=160,levels_played=4");
    // The game keeps no progress, and a single player's round is not handed over.
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(VuzovediRuveTest, APoorPlayerLosesALifeAtEachWrongDotAndSeesTheWayItWent) {
    open(kPathFixture);
    startGame(15);
    ASSERT_TRUE(awaitTrace());
    // The first dot, then a wrong one: the expected dot shows the right colour and a dashed line joins it to
    // the dot reached.
    touch("began", dotAt(0));
    touch("moved", dotAt(2));
    EXPECT_EQ(manager()->lives(), 1);
    EXPECT_NE(manager()->dashedLine(), nullptr);
    EXPECT_EQ(manager()->dots()[1]->dot()->color(), me_eRightAnsColor);
    EXPECT_EQ(manager()->dots()[2]->dot()->color(), me_eWrongAnsColor);
    touch("ended", dotAt(2));
    ASSERT_TRUE(awaitTrace());
    traceBadly();
    EXPECT_EQ(manager()->dashedLine(), nullptr); // no dot reached yet: nothing to join
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"game_started", "content_difficulty", "content_difficulty",
                                                      "game_completed", "content_progression", "game_score"}));
}

TEST_F(VuzovediRuveTest, RetouchingAVisitedDotDragsOnAndTappingTheNextDrawsTheLink) {
    open(kPathFixture);
    startGame(15);
    ASSERT_TRUE(awaitTrace());
    touch("began", dotAt(0));
    touch("moved", dotAt(1));
    touch("ended", dotAt(1));
    EXPECT_EQ(manager()->nextIndex(), 2);
    // Back on a visited dot: no penalty, the drag goes on from the last dot reached.
    touch("began", dotAt(0));
    touch("moved", dotAt(2));
    touch("ended", dotAt(2));
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->nextIndex(), 3);
    // A tap on the next dot draws the link as a line that fills 0.2 s later, in five frames.
    touch("began", dotAt(3));
    frames(12);
    ASSERT_NE(manager()->currentLine(), nullptr);
    const float part = manager()->currentLine()->percentage();
    EXPECT_GT(part, 0);
    frames(6);
    EXPECT_EQ(manager()->currentLine()->percentage(), 100);
    (void)part;
}

TEST_F(VuzovediRuveTest, OneMoveOverOverlappingRingsIsJudgedOnce) {
    open(kPathFixture);
    startGame(15);
    ASSERT_TRUE(awaitTrace());
    TP_GamePlayManager* m = manager();
    // Two wrong dots under one point.
    const eng::Vec2 spot = dotAt(3);
    m->dots()[2]->touchRing()->setPosition(spot);
    touch("began", dotAt(0));
    touch("moved", spot);
    EXPECT_EQ(m->lives(), 1);
    seconds(1.2f);
    EXPECT_EQ(calls("onGameOver").size(), 0u);
}

TEST_F(VuzovediRuveTest, ANewTouchAfterTheLastDotWasReachedCompletesTheLevel) {
    open(kPathFixture);
    startGame(15);
    ASSERT_TRUE(awaitTrace());
    TP_GamePlayManager* m = manager();
    const size_t n = m->dots().size();
    m->touchStartPoint(dotAt(0));
    for (size_t i = 1; i < n; ++i)
        m->touchMovePoint(dotAt(i));
    ASSERT_EQ(m->nextIndex(), static_cast<int>(n));
    ASSERT_TRUE(m->touchEnabled()); // the last dot is judged at the next event
    m->touchStartPoint({320, 500});
    EXPECT_FALSE(m->touchEnabled());
    EXPECT_EQ(me_eiCurrentScore, 10);
    EXPECT_EQ(m->lives(), 2);
}

TEST_F(VuzovediRuveTest, ALevelShowsItsPathOnTimeAndTheNextStartsOnceItsDotsHaveGone) {
    open(kPathFixture);
    startGame(15);
    for (int f = 0; !manager() || manager()->dots().empty(); ++f) {
        ASSERT_LT(f, 600);
        frames(1);
    }
    // Both sets open on four dots: counted from the level's start, the three segments start at 2.0, 2.4 and
    // 2.8 s, the path fades from 3.7 s and the player may trace at 4.2 s.
    TP_GamePlayManager* m = manager();
    ASSERT_EQ(m->dots().size(), 4u);
    std::vector<int> segmentsAt;
    int fadeAt = -1, traceAt = -1;
    const eng::ProgressBar* line = nullptr;
    for (int f = 1; f <= 300 && traceAt < 0; ++f) {
        frames(1);
        if (m->currentLine() != line && m->currentLine()) {
            line = m->currentLine();
            segmentsAt.push_back(f);
        }
        if (fadeAt < 0 && line && line->opacity() < 255)
            fadeAt = f;
        if (m->touchEnabled())
            traceAt = f;
    }
    ASSERT_EQ(segmentsAt.size(), 3u);
    EXPECT_NEAR(segmentsAt[0], 120, 1);
    EXPECT_NEAR(segmentsAt[1], 144, 1);
    EXPECT_NEAR(segmentsAt[2], 168, 1);
    EXPECT_NEAR(fadeAt, 222, 1);
    EXPECT_NEAR(traceAt, 252, 1);
    // Traced: 1 s later the four dots fade out 0.2 s apart from 0.1 s, and the next level starts 0.8 s after
    // the wait that would come after the last of them (0.1 + 4 x 0.2 s).
    // Held, so that no dot of the next level can take its address.
    const eng::Ptr<TP_GameObject> first = m->dots()[0];
    traceWell();
    ASSERT_FALSE(m->touchEnabled());
    int nextAt = -1;
    for (int f = 1; f <= 300 && nextAt < 0; ++f) {
        frames(1);
        if (!m->dots().empty() && m->dots()[0] != first)
            nextAt = f;
    }
    EXPECT_NEAR(nextAt, 162, 1);
}

TEST(VuzovediRuveRound, AnotherDevicesSetIsPlayedOnlyWhenItIsOneOfTheSets) {
    TP_Content content;
    content.sets.resize(50);
    auto drawnWith = [](uint32_t seed) {
        eng::random::seed(seed);
        return quibbet::kit::drawPosition(50);
    };
    // A seed whose draw tells itself apart from the sets named below.
    uint32_t seed = 1;
    while (drawnWith(seed) == 0 || drawnWith(seed) == 7)
        ++seed;
    struct Case {
        const char* text;
        int set; // -1: drawn
    };
    const Case cases[] = {
        {R"({"SegId":[7]})", 7},      {R"({"SegId":[0,7]})", 7},  {R"({"Other":[7]})", 0},
        {R"({"SegId":[]})", 0},       {R"({"SegId":[50]})", -1},  {R"({"SegId":[-1]})", -1},
        {R"({"SegId":[7,"x"]})", -1}, {R"({"SegId":["x"]})", -1}, {R"({"SegId":[7.5]})", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<quibbet::kit::RoundDocument> doc = quibbet::kit::RoundDocument::read(c.text);
        ASSERT_TRUE(doc);
        eng::random::seed(seed);
        const int set = TP_Round::fromDocument(content, *doc).set;
        EXPECT_EQ(set, c.set >= 0 ? c.set : drawnWith(seed));
    }
}

TEST_F(VuzovediRuveTest, ContentAtTheEdges) {
    struct Case {
        const char* name;
        std::string segments;
        std::vector<size_t> counts; // dots of the levels seen in turn
        size_t hearts;
    };
    const Case cases[] = {
        // a set of two levels repeats from its first
        {"two levels", R"({"TotalLifes":[3],"ContentSets":[[1,[4,5]]]})", {4, 5, 4, 5}, 3},
        // more dots than the board has room for: placement gives up on a free place and still ends
        {"crowded", R"({"TotalLifes":[3],"ContentSets":[[1,[64,4,4]]]})", {64, 4}, 3},
        // more lives than heart slots: the row shows what fits
        {"many lives", R"({"TotalLifes":[12],"ContentSets":[[1,[4,4,4]]]})", {4, 4}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(fixtureWithSegments(c.segments));
        startGame(15);
        ASSERT_NE(manager(), nullptr);
        EXPECT_EQ(manager()->hearts().count(), c.hearts);
        std::vector<size_t> counts;
        for (size_t level = 0; level < c.counts.size(); ++level) {
            ASSERT_TRUE(awaitTrace(40));
            counts.push_back(manager()->dots().size());
            traceWell();
        }
        EXPECT_EQ(counts, c.counts);
        TearDown();
        log.clear();
    }
}

TEST_F(VuzovediRuveTest, DamagedContentLeavesForHome) {
    for (const char* file : {"Jsons/VuzovediRuve/TH_SegmentJSON.json", "Jsons/VuzovediRuve/TH_ScoreJSON.json"}) {
        SCOPED_TRACE(file);
        expectDamagedFileLeavesHome(kPathFixture, file, 15);
        TearDown();
        log.clear();
    }
}

TEST_F(VuzovediRuveTest, TwoPlayerRoundsTakeTheHostsSetAndNeverHandTheirOwnOver) {
    struct Case {
        std::string hostText;
        int set;        // -1: any set
        bool keepsText; // me_estrCurrentMulData stays as it was
    };
    const Case cases[] = {
        {R"({"SegId":[1]})", 1, true},
        {R"({"SegId":[0,1]})", 1, true}, // the last entry counts
        {R"({"SegId":[99]})", -1, true}, // outside the sets: drawn
        {R"({"SegId":[-1]})", -1, true},
        {R"({"Other":[1]})", 0, true}, // no "SegId": the first set
        {"not json", -1, true},        // unusable: drawn here, nothing kept
        {"", -1, false},               // none: drawn and kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostText);
        open(kPathFixture);
        host("getCurrentRoundGameData", c.hostText);
        me_estrCurrentMulData = "before";
        startGame(15, true);
        ASSERT_NE(manager(), nullptr);
        const int set = manager()->contentSet();
        if (c.set >= 0) {
            EXPECT_EQ(set, c.set);
        }
        EXPECT_TRUE(set == 0 || set == 1);
        if (c.keepsText) {
            EXPECT_EQ(me_estrCurrentMulData, "before");
        } else {
            EXPECT_EQ(me_estrCurrentMulData, R"({"SegId":[)" + std::to_string(set) + "]}");
        }
        ASSERT_TRUE(awaitTrace());
        traceBadly();
        EXPECT_EQ(eventNames().size(), 0u); // no analytics in a two-player round
        TearDown();
        log.clear();
    }
}

TEST_F(VuzovediRuveTest, TheRoundCreatorDrawsASetAndWritesSetOneWithoutSets) {
    open(kPathFixture);
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":15,"text":"100"})");
    const std::string doc = r["result"].GetString();
    EXPECT_TRUE(doc == R"({"SegId":[0]})" || doc == R"({"SegId":[1]})") << doc;
    TearDown();
    log.clear();
    open(fixtureWithSegments(R"({"TotalLifes":[3]})"));
    r = send(R"({"do":"retrieveMultiplayerGameData","game":15,"text":""})");
    EXPECT_STREQ(r["result"].GetString(), R"({"SegId":[1]})");
}

TEST_F(VuzovediRuveTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    for (bool good : {true, false}) {
        SCOPED_TRACE(good ? "good" : "poor");
        open("");
        startGame(15);
        ASSERT_NE(manager(), nullptr);
        for (int level = 0; level < 8 && good; ++level) {
            ASSERT_TRUE(awaitTrace());
            traceWell();
        }
        while (awaitTrace())
            traceBadly();
        seconds(2);
        ASSERT_EQ(calls("onGameOver").size(), 1u);
        const int score = std::stoi(calls("onGameOver")[0].args[0]);
        if (good) {
            EXPECT_GE(score, 8 * 10);
        } else {
            EXPECT_EQ(score, 0);
        }
        EXPECT_TRUE(calls("missing").empty());
        TearDown();
        log.clear();
    }
}

} // namespace gametest
