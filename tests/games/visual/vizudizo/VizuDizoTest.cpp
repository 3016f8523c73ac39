// Vizu Dizo played through the scripted host on a small fixture: one group set of four questions over three
// pools (levels 1, 2, 2 and 3), going round again from the third.

#include "games/kit/GameFixture.h"

#include "games/visual/vizudizo/MT_GamePlayManager.h"
#include "games/visual/vizudizo/MT_GameScene.h"

#include "engine/Files.h"
#include "shell/Globals.h"

#include <algorithm>
#include <fstream>
#include <set>

using namespace quibbet::vizudizo;

namespace gametest {

const std::string kMindTurnFixture = std::string(QB_TESTS_DIR) + "/games/visual/vizudizo/fixture";

class VizuDizoTest : public GameTest {
protected:
    static MT_GamePlayManager* manager() { return runningManager<MT_GamePlayManager>(); }
    /// Runs frames until the options take taps; false when the game ended first.
    bool waitForOptions() {
        return framesUntil([] { return manager()->answerable(); }, [] { return !manager(); }, 600);
    }
    int option(bool right) {
        const auto& o = manager()->options();
        for (size_t i = 0; i < o.size(); ++i)
            if (o[i]->m_bIsAnswer == right)
                return static_cast<int>(i);
        return -1;
    }
    /// Taps an option where it stands on screen.
    void tapOption(int i) {
        CMenuItemImage* b = manager()->options()[static_cast<size_t>(i)]->button();
        const eng::Size s = b->contentSize();
        const eng::Vec2 at = b->convertToWorldSpace({s.width / 2, s.height / 2});
        tap(at.x, at.y);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/MT_GameData.json").value_or(""); }
    /// A content folder of the fixture's files with Content.json replaced.
    std::string fixtureWith(const std::string& content) {
        const auto root =
            std::filesystem::temp_directory_path() / ("qb-mt-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Jsons/MindTurn");
        for (const char* f : {"GameData.json", "Score.json"})
            std::filesystem::copy_file(kMindTurnFixture + "/Jsons/MindTurn/" + f, root / "Jsons/MindTurn" / f);
        std::ofstream(root / "Jsons/MindTurn/Content.json") << content;
        extraDirs.push_back(root);
        return root.string();
    }
    void TearDown() override {
        GameTest::TearDown();
        for (const auto& d : extraDirs)
            std::filesystem::remove_all(d);
    }
    std::vector<std::filesystem::path> extraDirs;
};

TEST_F(VizuDizoTest, AGoodPlayerScoresUntilTheTimeRunsOutAndKeepsTwoLivesBonus) {
    open(kMindTurnFixture);
    startGame(18);
    ASSERT_NE(manager(), nullptr);
    std::vector<int> ids;
    for (const MT_Question& q : manager()->questions())
        ids.push_back(q.contentId);
    EXPECT_EQ(ids, (std::vector<int>{101, 201, 202, 301}));
    EXPECT_EQ(manager()->repeatFromIndex(), 2);

    // One wrong answer first, then every question right until the bar is full.
    ASSERT_TRUE(waitForOptions());
    tapOption(option(false));
    while (waitForOptions())
        tapOption(option(true));
    seconds(1);

    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto ev = events();
    ASSERT_GE(ev.size(), 5u);
    EXPECT_EQ(ev[0], "game_started:game_id=18,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=18,attempt_no=0,content_id=101,success=0");
    EXPECT_EQ(ev[2], "content_difficulty:game_id=18,attempt_no=0,content_id=201,success=1");
    EXPECT_EQ(ev[3], "content_difficulty:game_id=18,attempt_no=0,content_id=202,success=1");
    EXPECT_EQ(ev[4], "content_difficulty:game_id=18,attempt_no=0,content_id=301,success=1");
    // After the last question play goes round from the third: 202, 301, 202, ...
    EXPECT_EQ(ev[5], "content_difficulty:game_id=18,attempt_no=0,content_id=202,success=1");
    const size_t n = ev.size();
    EXPECT_EQ(ev[n - 3], "game_completed:game_id=18,attempt_no=0");
    // Nine right answers in 20 s: 20 + 20 + 40, then 202 and 301 three times more (60 each), and the second
    // entry of the bonus for the two lives kept. The time ran out while the third question was built again.
    EXPECT_EQ(n, 14u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"280", "18", "9"}));
    EXPECT_EQ(ev[n - 2], "content_progression:game_id=18,attempt_no=0,levels_played=3,group_id=2,set_id=7,time=20,"
                         "lives_saved=2,success=1");
    EXPECT_EQ(ev[n - 1], "game_score:game_id=18,attempt_no=0,score=280,score_life_bonus=20,levels_played=3");
    // Each of the ten questions moved its level on as it became answerable: level 2 five times over its three
    // entries, level 3 four times over its one.
    EXPECT_EQ(progressDocument(), R"({"MTStats":{"MTReadData":{"Content":[1,2,0],"ContentCount":[0,1,4]}}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 10u);
}

TEST_F(VizuDizoTest, APoorPlayerSeesTheRightOptionAndTheGameEndsAfterTheLastAnimations) {
    open(kMindTurnFixture);
    startGame(18);
    for (int lost = 0; lost < 3; ++lost) {
        ASSERT_TRUE(waitForOptions());
        const int right = option(true);
        tapOption(option(false));
        if (lost > 0)
            continue;
        // 0.6 s after the tap only the right option stays in full view.
        seconds(0.7f);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(manager()->options()[static_cast<size_t>(i)]->button()->opacity(), i == right ? 255 : 30);
    }
    EXPECT_EQ(manager()->lives(), 0);
    // The last answer's feedback (1.2 s) and the exit (0.45 s) run before the game ends.
    seconds(1.55f);
    EXPECT_TRUE(calls("onGameOver").empty());
    seconds(0.25f);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 7u);
    EXPECT_EQ(ev[3], "content_difficulty:game_id=18,attempt_no=0,content_id=202,success=0");
    // The events name the question that would have come next.
    EXPECT_EQ(ev[5].substr(0, ev[5].find(",time=")),
              "content_progression:game_id=18,attempt_no=0,levels_played=4,group_id=3,set_id=7");
    EXPECT_NE(ev[5].find(",lives_saved=0,success=1"), std::string::npos) << ev[5];
    EXPECT_EQ(ev[6], "game_score:game_id=18,attempt_no=0,score=0,score_life_bonus=0,levels_played=4");
}

TEST_F(VizuDizoTest, APlayerWhoNeverAnswersGetsNoBonusOnZeroPoints) {
    open(kMindTurnFixture);
    startGame(18);
    seconds(21.5f);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[2], "content_progression:game_id=18,attempt_no=0,levels_played=1,group_id=1,set_id=7,time=20,"
                     "lives_saved=3,success=1");
    EXPECT_EQ(ev[3], "game_score:game_id=18,attempt_no=0,score=0,score_life_bonus=0,levels_played=1");
}

// The last seconds' beep silences the other effects first; with the sound off nothing is stopped or played.
TEST_F(VizuDizoTest, TheLastSecondsBeepOnlyWithTheSoundOn) {
    for (bool sound : {false, true}) {
        open(kMindTurnFixture);
        setting("IsNotFristTimeLaunch", true); // so that the first launch does not turn the sound on
        setting("Sound", sound);
        startGame(18);
        seconds(10);
        // What is stopped and played until the game reports its end, in order.
        std::vector<std::string> heard;
        bool over = false;
        for (int i = 0; i < 60 * 20 && !over; ++i) {
            auto r = send(R"({"do":"frames","count":1})");
            if (!r.HasMember("log"))
                continue;
            for (const auto& e : r["log"].GetArray()) {
                if (e.HasMember("host") && std::string(e["host"].GetString()) == "onGameOver")
                    over = true;
                if (over)
                    break;
                if (e.HasMember("stopSounds"))
                    heard.push_back("stop");
                else if (e.HasMember("sound") && e["sound"].IsString())
                    heard.push_back(e["sound"].GetString());
            }
        }
        EXPECT_TRUE(over);
        if (!sound) {
            EXPECT_TRUE(heard.empty()) << heard.size() << " sound calls with the sound off";
        } else {
            ASSERT_GE(heard.size(), 4u);
            ASSERT_EQ(heard.size() % 2, 0u);
            for (size_t k = 0; k < heard.size(); k += 2) {
                EXPECT_EQ(heard[k], "stop");
                EXPECT_EQ(heard[k + 1], "Sound/BeepLast5Seconds.mp3");
            }
        }
        driver.reset();
        log.clear();
    }
}

TEST_F(VizuDizoTest, OnTheShippedContentTheRightOptionIsNeverTurnedLikeTheQuestion) {
    open("");
    startGame(18);
    ASSERT_NE(manager(), nullptr);
    int questions = 0, wrongLikeQuestion = 0;
    while (waitForOptions()) {
        ++questions;
        for (const auto& o : manager()->options()) {
            if (o->m_bIsAnswer)
                EXPECT_NE(o->quarterTurns(), manager()->questionTurns());
            else
                wrongLikeQuestion += o->quarterTurns() == manager()->questionTurns();
        }
        tapOption(option(true));
    }
    seconds(1);
    EXPECT_GT(questions, 30);
    EXPECT_GT(wrongLikeQuestion, 0);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 800);

    open("");
    startGame(18);
    while (waitForOptions())
        tapOption(option(false));
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
    EXPECT_TRUE(calls("missing").empty()) << calls("missing")[0].args[0];
}

// A question whose entry names fewer than four patterns is passed over for the next one that can be shown,
// going round as play does; when none is left the round ends, and a round with none at all is not played.
TEST_F(VizuDizoTest, QuestionsThatCannotBeShownArePassedOverAndTheRoundEndsWhenNoneIsLeft) {
    const std::string pools =
        R"("1":[[101,"p101a","p101b","p101c","p101d"]],"2":[[201,"p201a","p201b","p201c","p201d"]],)"
        R"("3":[[301,"p301a","p301b","p301c"]]})";
    auto content = [&](const std::string& sets) {
        return R"({"TotalQuestions":[1,1,1],"Lives":[3],"Time":[20],"TotalDifficulties":3,"GroupSets":[[7,)" + sets +
               "]]," + pools;
    };

    // The first question cannot be shown: play opens on the second.
    open(fixtureWith(content("[3,1],[2]")));
    startGame(18);
    ASSERT_NE(manager(), nullptr);
    EXPECT_TRUE(manager()->questions()[0].tooFew);
    EXPECT_EQ(manager()->questions()[0].gridSize, 4); // from the third name
    EXPECT_EQ(manager()->questionIndex(), 1);
    ASSERT_TRUE(waitForOptions());
    tapOption(option(true));
    ASSERT_TRUE(waitForOptions());
    EXPECT_EQ(manager()->questionIndex(), 2);

    // The last question cannot be shown, nor can the one play goes round to: the round ends after the second,
    // with the bonus for three lives.
    open(fixtureWith(content("[1,2,3]")));
    startGame(18);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(waitForOptions());
        tapOption(option(true));
    }
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "60");
    EXPECT_EQ(events().back(), "game_score:game_id=18,attempt_no=0,score=60,score_life_bonus=30,levels_played=3");

    // No question can be shown at all: the game leaves for home.
    open(fixtureWith(content("[3]")));
    startGame(18);
    seconds(1);
    EXPECT_EQ(calls("gotoHome").size(), 1u);
    EXPECT_EQ(calls("onGameOver").size(), 1u);
}

TEST_F(VizuDizoTest, AStoredPositionContinuesEachPoolAndWrapsAtItsEnd) {
    open(kMindTurnFixture);
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/MT_GameData.json",
                            R"({"MTStats":{"MTReadData":{"Content":[1,2,0],"ContentCount":[0,0,0]}}})");
    setting("IS_MINDTURN_FIRSTLAUNCH", true);
    startGame(18);
    ASSERT_NE(manager(), nullptr);
    std::vector<int> ids;
    for (const MT_Question& q : manager()->questions())
        ids.push_back(q.contentId);
    // Level 2 occurs twice: entries 2 and then 0 of its pool of three.
    EXPECT_EQ(ids, (std::vector<int>{102, 203, 201, 301}));
}

TEST_F(VizuDizoTest, TwoPlayerRoundsFollowTheHostsDocumentOrComposeOne) {
    struct Case {
        const char* text;
        bool sends;                 // this device composed and handed its round to the host
        std::vector<int> positions; // -1: any position of its pool
    };
    const Case cases[] = {
        {"", true, {-1, -1, -1, 0}},
        // An entry beyond its pool is drawn again; the rest is played as given.
        {R"({"SetId":[0],"C_ID":[1,7,0,0]})", false, {1, -1, 0, 0}},
        // A text that cannot be read is played on a round of this device's own, and nothing is sent.
        {"no round", false, {-1, -1, -1, 0}},
    };
    for (const Case& c : cases) {
        open(kMindTurnFixture);
        log.clear();
        host("getCurrentRoundGameData", c.text);
        me_estrCurrentMulData.clear();
        startGame(18, true);
        ASSERT_NE(manager(), nullptr) << c.text;
        const auto& q = manager()->questions();
        ASSERT_EQ(q.size(), 4u);
        std::set<int> ids;
        for (size_t i = 0; i < q.size(); ++i) {
            ids.insert(q[i].contentId);
            if (c.positions[i] >= 0) {
                EXPECT_EQ(q[i].position, c.positions[i]) << c.text << " " << i;
            }
        }
        const auto sent = calls("setCurrentRoundGameData");
        ASSERT_EQ(sent.size(), c.sends ? 1u : 0u) << c.text;
        if (c.sends) {
            EXPECT_EQ(ids.size(), 4u); // no content id twice in the round
            EXPECT_EQ(sent[0].args[0], me_estrCurrentMulData);
            EXPECT_EQ(sent[0].args[0], R"({"SetId":[0],"C_ID":[)" + std::to_string(q[0].position) + "," +
                                           std::to_string(q[1].position) + "," + std::to_string(q[2].position) +
                                           ",0]}");
        }
        EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
        EXPECT_TRUE(calls("updateUserTracking").empty());
    }
}

// A pause gives back only what it took: options not yet answerable, or already answered, stay shut.
TEST_F(VizuDizoTest, AResumeEnablesOnlyTheOptionsThatWereEnabled) {
    open(kMindTurnFixture);
    startGame(18);
    auto pauseAndResume = [&] {
        tap(50, 1136 - 52 * me_fScaleY);
        seconds(0.6f);
        ASSERT_EQ(state(), 0);
        send(R"({"do":"key"})");
        for (int i = 0; i < 120 && state() != 1; ++i)
            frames(1);
        ASSERT_EQ(state(), 1);
    };
    auto enabled = [&] {
        int n = 0;
        for (const auto& o : manager()->options())
            n += o->button()->isEnabled();
        return n;
    };
    // While the options slide in.
    seconds(0.2f);
    ASSERT_FALSE(manager()->answerable());
    pauseAndResume();
    EXPECT_EQ(enabled(), 0);
    ASSERT_TRUE(waitForOptions());
    EXPECT_EQ(enabled(), 4);

    // Once answered.
    tapOption(option(true));
    pauseAndResume();
    EXPECT_EQ(enabled(), 0);
    tapOption(option(false));
    seconds(0.3f);
    EXPECT_EQ(manager()->lives(), 3);
    EXPECT_EQ(me_eiCurrentScore, 10);
}

// The last life goes just before the time runs out: the time-out ends the game during the answer's
// animations, and their end ends nothing more.
TEST_F(VizuDizoTest, TheLastLifeLostAsTheTimeRunsOutEndsTheGameOnce) {
    open(kMindTurnFixture);
    startGame(18);
    for (int lost = 0; lost < 2; ++lost) {
        ASSERT_TRUE(waitForOptions());
        tapOption(option(false));
    }
    ASSERT_TRUE(waitForOptions());
    while (manager()->secondsPlayed() < 19)
        frames(1);
    tapOption(option(false));
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "game_completed"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "game_score"), 1);
    EXPECT_NE(events().back().find("score=0,score_life_bonus=0"), std::string::npos) << events().back();
}

TEST_F(VizuDizoTest, ADamagedFileLeavesForHome) {
    for (const char* file : {kContentFile, kGameDataFile, kScoreFile}) {
        log.clear();
        expectDamagedFileLeavesHome(kMindTurnFixture, file, 18);
    }
}

// What fixes a two-player round on one device: the group set and every question's entry.
std::string vizuDizoQuestions() {
    auto* scene = dynamic_cast<MT_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<MT_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out = std::to_string(layer->getGameManagerPtr()->groupSetId()) + ":";
    for (const MT_Question& q : layer->getGameManagerPtr()->questions())
        out += std::to_string(q.level) + "/" + std::to_string(q.contentId) + " ";
    return out;
}

} // namespace gametest
