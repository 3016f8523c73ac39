// Vuzur Idod played through the scripted host on a small fixture: eight dots with two lives, then dials of
// six and five dots with three; the hands halve their step time every three seconds, so every game ends.

#include "games/kit/GameFixture.h"

#include "games/visual/vuzuridod/CW_GamePlayManager.h"
#include "games/visual/vuzuridod/CW_GameScene.h"

#include "engine/Files.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

using namespace quibbet::vuzuridod;

namespace gametest {

const std::string kFixture = std::string(QB_TESTS_DIR) + "/games/visual/vuzuridod/fixture";

namespace {

CW_GamePlayManager* manager() { return runningManager<CW_GamePlayManager>(); }

// The fixture's level 2 with one level 1 of the caller's.
std::string withLevelOne(const std::string& level) {
    return R"({"1":)" + level +
           R"(,"2":{"Dots":[6,5],"Lives":[3],"HandRotation":[[5,3,0.5],[0.25,4,0.5]],)"
           R"("DialRotation":[[0.5,4,2,0.9],[1,5,3,0.9]],"Sets":[[21,[3,4,3,5,3,4,3,5,3,4,3,5,3,4,3,5,3,4,3,5]]]}})";
}

std::string twenty(int run) {
    const std::string one = std::to_string(run);
    std::string s = one;
    for (int i = 1; i < 20; ++i)
        s.append(",").append(one);
    return "[" + s + "]";
}

} // namespace

std::string vuzurIdodQuestions() {
    std::string text;
    if (CW_GamePlayManager* m = manager())
        for (const auto& runs : m->leapSequences()) {
            for (int k : runs)
                text += std::to_string(k) + " ";
            text += "| ";
        }
    return text;
}

float vuzurIdodClock() {
    CW_GamePlayManager* m = manager();
    return m ? static_cast<float>(m->secondsPlayed()) + m->secondFraction() : -1;
}

class VuzurIdodTest : public GameTest {
protected:
    /// Plays frame by frame, tapping `reaction` frames after each leap a hand makes (never, when negative),
    /// until the score is reported or `limit` seconds have passed. Returns the seconds played.
    float play(int reaction, float limit = 120) {
        int hand[2] = {-1, -1};
        std::vector<int> taps;
        int frame = 0;
        for (; frame < limit * 60 && calls("onGameOver").empty(); ++frame) {
            if (CW_GamePlayManager* m = manager()) {
                for (int d = 0; d < 2; ++d) {
                    const CW_Dial& dial = m->dial(d);
                    if (dial.m_iHandPos != hand[d] && dial.m_bLeapPending && reaction >= 0)
                        taps.push_back(frame + reaction);
                    hand[d] = dial.m_iHandPos;
                }
            }
            if (!taps.empty() && taps.front() <= frame) {
                taps.erase(taps.begin());
                touch(); // handled in the next frame
            }
            frames(1);
        }
        seconds(2);
        return static_cast<float>(frame) / 60;
    }
    void touch() {
        send(R"({"do":"touch","phase":"began","x":320,"y":500})");
        send(R"({"do":"touch","phase":"ended","x":320,"y":500})");
    }
    /// A copy of the fixture with its content file replaced.
    std::string fixtureWithContent(const std::string& content) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto copy =
            std::filesystem::temp_directory_path() / ("qb-cw-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(copy);
        std::filesystem::copy(kFixture, copy, std::filesystem::copy_options::recursive);
        eng::files::writeAtomic((copy / "Jsons/ClockWise/Content.json").string(), content);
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

TEST_F(VuzurIdodTest, AQuickPlayerCatchesLeapsOnOneDialThenTwoUntilTheHandsOutrunHim) {
    open(kFixture);
    startGame(24);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->roundSets(), (std::vector<int>{0, 1})); // this seed's sets
    EXPECT_EQ(manager()->setId(), 22);                           // the two-dial level's
    EXPECT_EQ(manager()->hearts().count(), 5u);                  // both levels' lives from the start
    play(3);

    // Nineteen leaps on one dial and eighteen on two, each worth twice as much after every speed-up of the
    // first hand: the player keeps up until a step takes less than his three frames.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"940", "24", "9"}));
    EXPECT_EQ(events(),
              (std::vector<std::string>{
                  "game_started:game_id=24,attempt_no=0",
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event split across two lines
                  "content_difficulty:game_id=24,attempt_no=0,round_no=1,hand1_max_speed=2.500000,"
                  "hand2_max_speed=0.000000,dial1_max_speed=2.916000,dial2_max_speed=0.000000,right_attempts=19,"
                  "set_id=22",
                  "content_difficulty:game_id=24,attempt_no=0,round_no=2,hand1_max_speed=3.000000,"
                  "hand2_max_speed=7.500000,dial1_max_speed=2.916000,dial2_max_speed=4.050000,right_attempts=37,"
                  "set_id=22",
                  "game_completed:game_id=24,attempt_no=0",
                  "content_progression:game_id=24,attempt_no=0,right_attempts=37,time=15,success=1",
                  "game_score:game_id=24,attempt_no=0,score=940"}));
    // The game keeps no progress: the document of its first launch stays as written, and the host gets none.
    EXPECT_EQ(eng::files::read((dir / "CW_GameData.json").string()).value_or(""),
              R"({"ClockWiseStats":{"ClockWiseReadData":{"Similar":[],"Opposite":[]}}})");
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(VuzurIdodTest, APlayerWhoNeverTapsLosesALifeAtEveryLeapAndScoresNothing) {
    open(kFixture);
    startGame(24);
    const float lasted = play(-1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    EXPECT_LT(lasted, 20);
    const auto all = events();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[1].substr(0, all[1].find(",hand1")), "content_difficulty:game_id=24,attempt_no=0,round_no=1");
    EXPECT_EQ(all[2].substr(0, all[2].find(",hand1")), "content_difficulty:game_id=24,attempt_no=0,round_no=2");
    EXPECT_NE(all[2].find(",right_attempts=0,set_id=22"), std::string::npos) << all[2];
    EXPECT_EQ(all[3], "game_completed:game_id=24,attempt_no=0");
    EXPECT_EQ(all[5], "game_score:game_id=24,attempt_no=0,score=0");
}

TEST_F(VuzurIdodTest, AnUncaughtLeapJustBeforeTheSequenceWrapsCostsOneLife) {
    // Twenty runs of 2 and no speed-up: the twentieth leap is the last before the wrap.
    open(fixtureWithContent(withLevelOne(R"({"Dots":[8],"Lives":[5],"HandRotation":[[6,100,0.5]],)"
                                         R"("DialRotation":[[0,4,100,0.9]],"Sets":[[1,)" +
                                         twenty(2) + "]]}")));
    startGame(24);
    CW_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    // Catch the first nineteen leaps at once.
    int caught = 0;
    for (int f = 0; f < 60 * 60 && caught < 19; ++f) {
        if (m->dial(0).m_bLeapPending && m->tapWindow()) {
            touch();
            ++caught;
        }
        frames(1);
    }
    ASSERT_EQ(m->rightAttempts(), 19);
    ASSERT_EQ(m->lives(), 8);
    // The twentieth goes by; the step after it sits out at the wrap and judges it, the next one steps on.
    while (m->dial(0).m_iSeqIndex < 20)
        frames(1);
    while (m->dial(0).m_iSeqIndex == 20)
        frames(1);
    EXPECT_EQ(m->lives(), 7);
    frames(10); // one step period later: an ordinary step, no second judgement
    EXPECT_EQ(m->lives(), 7);
    EXPECT_FALSE(m->dial(0).m_bLeapPending);
}

TEST_F(VuzurIdodTest, ASequenceShorterThanTheWrapStartsOverInsteadOfReadingBeforeItsStart) {
    open(fixtureWithContent(withLevelOne(R"({"Dots":[8],"Lives":[5],"HandRotation":[[6,100,0.5]],)"
                                         R"("DialRotation":[[0,4,100,0.9]],"Sets":[[1,[2,3]]]})")));
    startGame(24);
    CW_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    for (int f = 0; f < 60 * 20; ++f) {
        ASSERT_GE(m->dial(0).m_iSeqIndex, 0);
        if (m->dial(0).m_bLeapPending && m->tapWindow())
            touch();
        frames(1);
    }
    EXPECT_GE(m->rightAttempts(), 20); // 2 and 3 over and over
    EXPECT_EQ(m->lives(), 8);
}

TEST_F(VuzurIdodTest, DuringTheSwitchToTwoDialsTheDialsSpeedUpsOpenNoTapWindow) {
    // One life on the first dial, whose turn speeds up every tenth of a second.
    open(fixtureWithContent(withLevelOne(R"({"Dots":[8],"Lives":[1],"HandRotation":[[6,100,0.5]],)"
                                         R"("DialRotation":[[0,4,0.1,0.9]],"Sets":[[1,)" +
                                         twenty(2) + "]]}")));
    startGame(24);
    CW_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    while (m->lives() == 4)
        frames(1);
    ASSERT_EQ(m->playLevel(), 1);
    // The switch takes 1.0 s and the fade 0.9 s more; taps all the while are not judged.
    log.clear();
    int f = 0;
    for (; f < 200 && !m->dial(1).built(); ++f) {
        EXPECT_FALSE(m->tapWindow()) << f;
        touch();
        frames(1);
    }
    EXPECT_GE(f, 110);
    EXPECT_EQ(m->lives(), 3);
    EXPECT_TRUE(calls("sound").empty() ||
                calls("sound").back().args[0] != "Sound/clockWise/22653 bounce dumb click-full_WrongAnswer_1.mp3");
    EXPECT_EQ(m->layoutLevel(), 1);
    EXPECT_TRUE(m->dial(1).built());
}

TEST_F(VuzurIdodTest, OnTheShippedContentAQuickPlayerLastsAndAPlayerWhoNeverTapsDoesNot) {
    open("");
    startGame(24);
    const float quick = play(12, 600); // 0.2 s
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GE(quick, 120);
    EXPECT_GE(std::stoi(calls("onGameOver")[0].args[0]), 1000);
    EXPECT_TRUE(calls("missing").empty());
    TearDown();
    log.clear();

    open("", 11);
    startGame(24);
    EXPECT_LT(play(-1), 60);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(VuzurIdodTest, ADamagedFileLeavesForHome) {
    for (const char* file : {"Jsons/ClockWise/Content.json", "Jsons/ClockWise/Score.json"}) {
        expectDamagedFileLeavesHome(kFixture, file, 24);
        TearDown();
        log.clear();
    }
}

TEST_F(VuzurIdodTest, EachSpeedUpOfADialAddsATurnToThoseRunningAgainstItsHand) {
    // A half turn in 4 s from the start, then every second one more at half the time before.
    open(fixtureWithContent(withLevelOne(R"({"Dots":[8],"Lives":[2],"HandRotation":[[6,100,0.5]],)"
                                         R"("DialRotation":[[0,4,1,0.5]],"Sets":[[1,)" +
                                         twenty(5) + "]]}")));
    startGame(24);
    CW_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    frames(150); // two speed-ups in: 4 s, 2 s and 1 s a half turn
    const CW_Dial& dial = m->dial(0);
    const float before = dial.m_pDial->rotation();
    frames(30);
    const float turned = dial.m_pDial->rotation() - before;
    // 45 + 90 + 180 degrees a second for half a second, against the hand.
    EXPECT_NEAR(std::abs(turned), 157.5f, 3);
    EXPECT_EQ(turned < 0, !dial.m_bAnticlockwise);
    EXPECT_FLOAT_EQ(dial.m_pCentre->rotation(), dial.m_pDial->rotation()); // the hand turns with its dial
}

// --- Two players ----------------------------------------------------------------------------------------------

TEST_F(VuzurIdodTest, AHostDocumentIsReadEntryByEntry) {
    struct Case {
        const char* document;
        std::vector<int> sets; // -1: any set of that level
    };
    const Case cases[] = {
        {R"({"t_sets":[1,0]})", {1, 0}},    {R"({"t_sets":[0,1,1]})", {0, 1}}, // surplus entries are ignored
        {R"({"t_sets":[2,-1]})", {-1, -1}},                                    // outside the sets: drawn afresh
        {R"({"t_sets":["1"]})", {-1, -1}},                                     // not a number, and missing
        {R"({"SetId":[1]})", {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        open(kFixture);
        me_estrCurrentMulData = "before";
        host("getCurrentRoundGameData", c.document);
        startGame(24, true);
        CW_GamePlayManager* m = manager();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->roundSets().size(), 2u);
        for (size_t l = 0; l < 2; ++l) {
            EXPECT_GE(m->roundSets()[l], 0);
            EXPECT_LT(m->roundSets()[l], 2);
            if (c.sets[l] >= 0) {
                EXPECT_EQ(m->roundSets()[l], c.sets[l]) << l;
            }
        }
        EXPECT_EQ(m->setId(), 0); // a two-player round records no set
        EXPECT_EQ(me_estrCurrentMulData, "before");
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        TearDown();
        log.clear();
    }
}

TEST_F(VuzurIdodTest, APlayerWhoComposesKeepsTheDocumentAndPostsNoEvents) {
    open(kFixture);
    me_estrCurrentMulData = "before";
    startGame(24, true);
    CW_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    json::Document doc(me_estrCurrentMulData);
    ASSERT_TRUE(doc.ok()) << me_estrCurrentMulData;
    EXPECT_EQ(doc["t_sets"].intList(), m->roundSets());
    EXPECT_EQ(me_estrCurrentMulData,
              R"({"t_sets":[)" + std::to_string(m->roundSets()[0]) + "," + std::to_string(m->roundSets()[1]) + "]}");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    play(3);
    EXPECT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());

    // A text from the host that cannot be read: the round is drawn here, and the copy is left alone.
    TearDown();
    log.clear();
    open(kFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "{\"t_sets\":");
    startGame(24, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(me_estrCurrentMulData, "before");
}

TEST_F(VuzurIdodTest, TheRoundCreatorDrawsASetForEachLevelThatHasSets) {
    open(kFixture);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 40; ++i) {
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":24,"text":"100"})");
        json::Document doc(r["result"].GetString());
        ASSERT_TRUE(doc.ok());
        const std::vector<int> sets = doc["t_sets"].intList();
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_TRUE(sets[0] >= 0 && sets[0] < 2 && sets[1] >= 0 && sets[1] < 2);
        seen.insert(sets);
    }
    EXPECT_EQ(seen.size(), 4u);
    TearDown();

    // A file without the two-dial level gives one position.
    open(fixtureWithContent(R"({"1":{"Sets":[[1,[2]],[2,[3]],[3,[4]]]}})"));
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":24,"text":"100"})");
    json::Document doc(r["result"].GetString());
    ASSERT_EQ(doc["t_sets"].intList().size(), 1u);
    EXPECT_LT(doc["t_sets"].intList()[0], 3);
}

} // namespace gametest
