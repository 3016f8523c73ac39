// Vazer Aduzuz played through the scripted host on a small fixture: two sets of six pictures, boards
// growing from two to six, 20 seconds, three lives.

#include "games/kit/GameFixture.h"

#include "games/memory/imagevortex/IV_Content.h"
#include "games/memory/imagevortex/IV_GamePlayManager.h"
#include "games/memory/imagevortex/IV_GameScene.h"

#include "frame/QB_HudLayer.h"

#include "engine/Files.h"
#include "shell/Globals.h"

#include <algorithm>
#include <set>
#include <unistd.h>

using namespace quibbet::imagevortex;

namespace gametest {

const std::string kVortexFixture = std::string(QB_TESTS_DIR) + "/games/memory/imagevortex/fixture";
const std::string kScoreName = "Jsons/ImageVortex/ImageVortex_ScoreJSON.json";

class ImageVortexTest : public GameTest {
protected:
    static IV_GamePlayManager* manager() { return runningManager<IV_GamePlayManager>(); }
    /// Runs until a board is dealt and can be tapped; false when none comes (the game ended).
    bool waitForBoard() {
        const auto ready = [] {
            const auto& board = manager()->board();
            return !board.empty() && board.back()->touchable() && board.back()->newest() == 1;
        };
        return framesUntil(
            ready, [] { return !manager(); }, 600);
    }
    /// Taps the new picture, or the oldest one, at its cell.
    void answer(bool right) {
        ASSERT_TRUE(waitForBoard());
        const auto& board = manager()->board();
        const eng::Vec2 at = right ? board.back()->cell() : board.front()->cell();
        tap(at.x, at.y);
    }
    /// A copy of the fixture with its own score file.
    std::string fixtureWithScores(const std::string& scores) {
        const auto copy =
            std::filesystem::temp_directory_path() /
            ("qb-iv-" + std::to_string(::getpid()) + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(copy);
        std::filesystem::copy(kVortexFixture, copy, std::filesystem::copy_options::recursive);
        eng::files::writeAtomic((copy / kScoreName).string(), scores);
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

TEST_F(ImageVortexTest, AGoodPlayerFindsEveryNewPictureToTheEndOfTheSet) {
    open(kVortexFixture);
    startGame(14);
    ASSERT_NE(manager(), nullptr);
    // The first screen shows the set's first picture alone, not to be tapped, with the clock stopped.
    EXPECT_EQ(manager()->board().size(), 1u);
    EXPECT_FALSE(manager()->board()[0]->touchable());
    const IV_Round round = manager()->round();
    EXPECT_EQ(manager()->board()[0]->pictureId(), round.ids[0]);
    std::vector<size_t> sizes;
    for (int r = 0; r < 5; ++r) {
        ASSERT_TRUE(waitForBoard());
        sizes.push_back(manager()->board().size());
        EXPECT_EQ(manager()->board().back()->pictureId(), round.ids[size_t(r) + 1]);
        answer(true);
    }
    seconds(2);
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 3, 4, 5, 6}));
    // 20 + 30 + 40 + 50 + 60, and no life bonus: the set ran out before the time.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "200");
    const std::string set = std::to_string(round.setId);
    const auto ev = events();
    ASSERT_EQ(ev.size(), 9u);
    EXPECT_EQ(ev[0], "game_started:game_id=14,attempt_no=0");
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(ev[size_t(r) + 1], "content_difficulty:game_id=14,attempt_no=0,content_id=" +
                                         std::to_string(round.ids[size_t(r) + 1]) + ",success=1");
    EXPECT_EQ(ev[6], "game_completed:game_id=14,attempt_no=0");
    EXPECT_EQ(ev[7].substr(0, ev[7].find(",time=")),
              "content_progression:game_id=14,attempt_no=0,levels_played=5,set_id=" + set);
    EXPECT_EQ(ev[7].substr(ev[7].find(",lives_saved")), ",lives_saved=3,success=1");
    EXPECT_EQ(ev[8], "game_score:game_id=14,attempt_no=0,score=200,score_life_bonus=0,levels_played=5");
    EXPECT_TRUE(calls("updateUserTracking").empty()); // the game keeps no progress
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(ImageVortexTest, APoorPlayerLosesAHeartAtEveryWrongTapAndTheGameEndsWithTheLast) {
    open(kVortexFixture);
    startGame(14);
    answer(false);
    ASSERT_TRUE(waitForBoard());
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->board().size(), 3u); // the board still grows
    answer(false);
    answer(false);
    seconds(0.2f);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->lives(), 0);
    float x, y;
    ASSERT_TRUE(find("MS/wrongOption.png", x, y));
    auto r = send(R"({"do":"look"})");
    int dim = 0;
    for (const auto& n : r["nodes"].GetArray())
        if (n.HasMember("image") && std::string(n["image"].GetString()) == "Heart.png" && n["opacity"].GetInt() == 100)
            ++dim;
    EXPECT_EQ(dim, 3);
    // With no life left the pause button is dimmed and closed.
    auto* scene = dynamic_cast<IV_GameScene*>(eng::Director::get().runningScene());
    ASSERT_TRUE(scene && scene->hudLayer() && scene->hudLayer()->m_pPauseBtn);
    EXPECT_FALSE(scene->hudLayer()->m_pPauseBtn->isEnabled());
    EXPECT_EQ(scene->hudLayer()->m_pPauseBtn->opacity(), 150);
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 7u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ev[size_t(i)].substr(ev[size_t(i)].size() - 10), ",success=0") << ev[size_t(i)];
    EXPECT_NE(ev[5].find("levels_played=3,"), std::string::npos) << ev[5];
    EXPECT_NE(ev[5].find(",lives_saved=0,success=1"), std::string::npos) << ev[5];
    EXPECT_NE(ev[6].find("score=0,score_life_bonus=0,levels_played=3"), std::string::npos) << ev[6];
}

TEST_F(ImageVortexTest, TheTimeOutAddsTheLifeBonusOnceAndReportsIt) {
    open(kVortexFixture);
    startGame(14);
    answer(true); // 20 points on the board of two
    ASSERT_TRUE(waitForBoard());
    // Twenty seconds of 1,001 ticks from the first board; the end comes 0.12 s after the full bar.
    seconds(22);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "70"); // "LifeBonus"[3 - 3] for three lives
    const auto ev = events();
    ASSERT_GE(ev.size(), 3u);
    EXPECT_NE(ev[ev.size() - 2].find(",time=20,lives_saved=3,"), std::string::npos) << ev[ev.size() - 2];
    EXPECT_EQ(ev.back(), "game_score:game_id=14,attempt_no=0,score=70,score_life_bonus=50,levels_played=2");
    EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](const std::string& e) { return e.rfind("game_score", 0) == 0; }),
              1);
}

TEST_F(ImageVortexTest, ATimeOutWithNoScoreAddsNoBonus) {
    open(kVortexFixture);
    startGame(14);
    ASSERT_TRUE(waitForBoard());
    seconds(22);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    EXPECT_NE(events().back().find("score=0,score_life_bonus=0,levels_played=1"), std::string::npos);
}

TEST_F(ImageVortexTest, TheWarningStopsEveryEffectBeforeItsBeepWithSoundOnOrOff) {
    for (bool sound : {true, false}) {
        open(kVortexFixture);
        setting("IsNotFristTimeLaunch", true); // so that the first launch does not turn sound on
        setting("Sound", sound);
        startGame(14);
        ASSERT_TRUE(waitForBoard());
        manager()->timeBar().setPercentage(85);
        // What is stopped and played up to the next whole second, in order.
        std::vector<std::string> heard;
        for (int i = 0; i < 70; ++i) {
            auto r = send(R"({"do":"frames","count":1})");
            if (!r.HasMember("log"))
                continue;
            for (const auto& e : r["log"].GetArray())
                if (e.HasMember("stopSounds"))
                    heard.push_back("stop");
                else if (e.HasMember("sound") && e["sound"].IsString())
                    heard.push_back(e["sound"].GetString());
        }
        EXPECT_EQ(heard, sound ? (std::vector<std::string>{"stop", "Sound/BeepLast5Seconds.mp3"})
                               : (std::vector<std::string>{"stop"}))
            << "sound " << sound;
        driver.reset();
        log.clear();
    }
}

TEST_F(ImageVortexTest, AFullTimeBarKeepsTheFeedbackWhileTheCellsShrink) {
    for (bool full : {false, true}) {
        open(kVortexFixture);
        startGame(14);
        ASSERT_TRUE(waitForBoard());
        if (full)
            manager()->timeBar().setPercentage(100);
        answer(true);
        seconds(0.42f); // into the shrink that starts 0.3 s after the tap, before the next whole second
        ASSERT_NE(manager(), nullptr);
        float feedback = -1;
        auto r = send(R"({"do":"look"})");
        for (const auto& n : r["nodes"].GetArray())
            if (n.HasMember("image") && std::string(n["image"].GetString()) == "IV_hexagonBg.png" &&
                n["color"][1].GetInt() == 136)
                feedback = n["scaleX"].GetFloat();
        EXPECT_EQ(feedback == 0.8f, full) << "full " << full << ", feedback at " << feedback;
        for (const auto& cell : manager()->board())
            EXPECT_LT(cell->picture()->scaleX(), 0.8f);
        driver.reset();
        log.clear();
    }
}

TEST_F(ImageVortexTest, BurstsRemoveTheOldestButNeverMoreThanTheBoardHolds) {
    // An upper limit of 1 bursts every round, with boards smaller than a burst can take.
    open(fixtureWithScores(
        R"({"Scores":[10,20,30,40,50,60],"LifeBonus":[50,30,15],"MinImgCount":[0],"MaxImgCount":[1],"Time":[60]})"));
    startGame(14);
    const IV_Round round = manager()->round();
    for (int r = 0; r < 5; ++r) {
        ASSERT_TRUE(waitForBoard()) << r;
        const auto& board = manager()->board();
        ASSERT_GE(board.size(), 1u);
        EXPECT_LE(board.size(), r == 0 ? 2u : 3u);
        EXPECT_EQ(board.back()->pictureId(), round.ids[size_t(r) + 1]);
        // The survivors are the newest of those shown before, in order.
        for (size_t i = 0; i + 1 < board.size(); ++i)
            EXPECT_EQ(board[i]->pictureId(), round.ids[size_t(r) + 1 - (board.size() - 1 - i)]);
        answer(true);
    }
    seconds(2);
    EXPECT_EQ(calls("onGameOver").size(), 1u);
}

TEST_F(ImageVortexTest, BoardsGrowToTheUpperLimitThenShrinkToTheLower) {
    open(fixtureWithScores(R"({"Scores":[1,2,3,4,5,6],"MinImgCount":[3],"MaxImgCount":[4],"Time":[60]})"));
    startGame(14);
    std::vector<size_t> sizes;
    std::vector<bool> bursts;
    for (int r = 0; r < 5; ++r) {
        ASSERT_TRUE(waitForBoard());
        sizes.push_back(manager()->board().size());
        bursts.push_back(manager()->burstMode());
        answer(true);
    }
    EXPECT_EQ(std::vector<size_t>(sizes.begin(), sizes.begin() + 3), (std::vector<size_t>{2, 3, 4}));
    // At four the next round drops one to three before adding one.
    EXPECT_TRUE(bursts[3]);
    EXPECT_GE(sizes[3], 2u);
    EXPECT_LE(sizes[3], 4u);
}

TEST_F(ImageVortexTest, APauseHoldsTheFirstScreenAndTheClockUntilResumed) {
    open(kVortexFixture);
    startGame(14);
    seconds(1);
    tap(50, 1136 - 52 * me_fScaleY); // pause
    seconds(5);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(manager()->board().size(), 1u); // the first screen waits
    EXPECT_EQ(manager()->timeBar().percentage(), 0);
    send(R"({"do":"key"})"); // resume
    seconds(0.5f);
    EXPECT_EQ(state(), 1);
    EXPECT_FALSE(manager()->board().back()->newest());
    ASSERT_TRUE(waitForBoard());
    // The pictures come from the sheets after the countdown and the pause alike.
    for (const auto& cell : manager()->board())
        EXPECT_NE(cell->picture()->imageName(), "IV_hexagonStroke.png");
    // A pause on a board and a second one from the back key change nothing once resumed.
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(0.6f);
    const float held = manager()->timeBar().percentage();
    seconds(2);
    EXPECT_EQ(manager()->timeBar().percentage(), held);
    send(R"({"do":"key"})");
    seconds(1);
    EXPECT_EQ(state(), 1);
    EXPECT_GT(manager()->timeBar().percentage(), held);
    for (const auto& cell : manager()->board()) {
        EXPECT_FALSE(cell->picture()->isPaused());
        EXPECT_FALSE(cell->outline()->isPaused());
    }
    answer(true);
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(ImageVortexTest, ASecondGameStillShowsThePictures) {
    open(kVortexFixture);
    startGame(14);
    answer(false);
    answer(false);
    answer(false);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    // The host starts the next game; the sheets were let go with the first game's scene or kept.
    send(R"({"do":"startGame","game":14,"skill":9,"name":"x","multiplayer":false})");
    for (int i = 0; i < 900 && state() != 1; ++i)
        frames(1);
    ASSERT_TRUE(waitForBoard());
    for (const auto& cell : manager()->board()) {
        const std::string& name = cell->picture()->imageName();
        EXPECT_EQ(name.rfind("IV_Shape_", 0), 0u) << name;
        EXPECT_NE(cell->picture()->frame(), nullptr);
    }
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(ImageVortexTest, ComposingFlattensTheSetAndDefaultsWhatTheScoreFileLacks) {
    open(fixtureWithScores(R"({"Scores":[5],"Lives":2})"));
    startGame(14);
    ASSERT_NE(manager(), nullptr);
    const IV_Round& round = manager()->round();
    if (round.setIndex == 0) {
        EXPECT_EQ(round.setId, 7);
        EXPECT_EQ(round.ids, (std::vector<int>{3, 1, 2, 4, 5, 6}));
        EXPECT_EQ(round.names[0], "IV_Shape_Square");
        EXPECT_EQ(round.names[1], "IV_Shape_Circle");
    } else {
        EXPECT_EQ(round.setId, 9);
        EXPECT_EQ(round.ids, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    }
    // "Lives" as a bare number is not read; the absent members keep their defaults.
    EXPECT_EQ(round.scores.lives, 3);
    EXPECT_EQ(round.scores.minImages, 0);
    EXPECT_EQ(round.scores.maxImages, 0);
    EXPECT_EQ(round.scores.seconds, 10);
    EXPECT_EQ(round.scores.points, (std::vector<int>{5}));
}

TEST_F(ImageVortexTest, EverySetIsDrawnInTime) {
    std::set<int> seen;
    for (uint32_t seed = 1; seen.size() < 2 && seed < 40; ++seed) {
        open(kVortexFixture, seed);
        startGame(14);
        seen.insert(manager()->round().setIndex);
        driver.reset();
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

struct HostRound {
    std::string text;
    int set;   ///< the set played, or -1 for any
    bool sent; ///< the game hands its own document to the host
};

TEST_F(ImageVortexTest, ATwoPlayerGamePlaysTheHostsSetOrDrawsAndSendsItsOwn) {
    const std::vector<HostRound> rows{
        {"", -1, true},
        {R"({"SetId":[1]})", 1, false},
        {R"({"SetId":[0,1]})", 1, false}, // the last element counts
        {R"({"SetId":[9]})", -1, false},  // no such set: any
        {R"({"SetId":[-1]})", -1, false},
        {R"({})", -1, false},
        {R"(not a document)", -1, false}, // unusable: composed here and sent to no one
    };
    for (const HostRound& row : rows) {
        open(kVortexFixture);
        if (!row.text.empty())
            host("getCurrentRoundGameData", row.text);
        startGame(14, true);
        ASSERT_NE(manager(), nullptr) << row.text;
        const int set = manager()->round().setIndex;
        if (row.set >= 0) {
            EXPECT_EQ(set, row.set) << row.text;
        }
        const auto sent = calls("setCurrentRoundGameData");
        if (row.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].args.at(0), R"({"SetId":[)" + std::to_string(set) + "]}");
            EXPECT_EQ(me_estrCurrentMulData, sent[0].args.at(0));
        } else {
            EXPECT_TRUE(sent.empty()) << row.text;
        }
        answer(true);
        seconds(1);
        EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty()) << row.text;
        driver.reset();
        log.clear();
    }
}

TEST_F(ImageVortexTest, TheRoundCreatorNamesASetOfTheFile) {
    open(kVortexFixture);
    std::set<std::string> rounds;
    for (int i = 0; i < 20; ++i) {
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":14,"text":"100"})");
        rounds.insert(r["result"].GetString());
    }
    EXPECT_EQ(rounds, (std::set<std::string>{R"({"SetId":[0]})", R"({"SetId":[1]})"}));
}

TEST_F(ImageVortexTest, ADamagedFileLeavesForHome) {
    for (const char* file : {kSetsFile, kAssetsFile, kScoreFile}) {
        expectDamagedFileLeavesHome(kVortexFixture, file, 14);
        driver.reset();
        log.clear();
    }
}

std::string imageVortexQuestions() {
    auto* scene = dynamic_cast<IV_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<IV_GameLayer*>(scene->gameLayer()) : nullptr;
    IV_GamePlayManager* m = layer ? layer->getGamePlayManager() : nullptr;
    if (!m)
        return "";
    std::string out = std::to_string(m->round().setIndex) + ":";
    for (int id : m->round().ids)
        out += std::to_string(id) + ",";
    return out;
}

} // namespace gametest
