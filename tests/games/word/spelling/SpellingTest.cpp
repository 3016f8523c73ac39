// Spelling played through the scripted host on a small fixture: three difficulties, a segment of six
// questions, three lives and a game of twenty seconds.

#include "games/kit/GameFixture.h"

#include "games/word/spelling/SPL_GamePlayManager.h"
#include "games/word/spelling/SPL_GameScene.h"
#include "games/word/spelling/SPL_Round.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/support/TestSupport.h"
#include "frame/QB_HudLayer.h"
#include "shell/CMenuItemImage.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

using namespace quibbet::spelling;

namespace gametest {

const std::string kSpellingFixture = std::string(QB_TESTS_DIR) + "/games/word/spelling/fixture";

class SpellingTest : public GameTest {
protected:
    static SPL_GameScene* scene() { return dynamic_cast<SPL_GameScene*>(eng::Director::get().runningScene()); }
    static SPL_GamePlayManager* manager() { return runningManager<SPL_GamePlayManager>(); }
    /// Waits for the two copies to grow, then taps the right one or the other.
    void answer(bool right, float after = 0.8f) {
        seconds(0.5f);
        SPL_GamePlayManager* m = manager();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->options().size(), 2u);
        std::string pick;
        for (const auto& o : m->options())
            if ((o->label()->string() == m->rightSentence()) == right)
                pick = o->label()->string();
        float x = 0, y = 0;
        ASSERT_TRUE(find(pick, x, y)) << pick;
        tap(x, y);
        seconds(after);
    }
    void tapContinue() {
        float x = 0, y = 0;
        ASSERT_TRUE(find("CONTINUE", x, y));
        tap(x, y);
    }
    void untilGameOver(float limit = 30) {
        for (int i = 0; i < static_cast<int>(limit * 60) && calls("onGameOver").empty(); ++i)
            frames(1);
    }
    /// Starts the game and waits for the first question, which comes half a second into play.
    void begin(bool multiplayer = false) {
        startGame(4, multiplayer);
        seconds(0.5f);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/Spelling_GameData.json").value_or(""); }
};

TEST_F(SpellingTest, AGoodPlayerScoresEveryQuestionAndKeepsAllLivesForTheBonus) {
    open(kSpellingFixture);
    begin();
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->questionIds(), (std::vector<int>{11, 21, 12, 22, 13, 31}));
    for (int q = 0; q < 8; ++q)
        answer(true);
    // Past the sixth question the last four come round again: the seventh shown is the third.
    EXPECT_EQ(manager()->questionIndex(), 4);
    untilGameOver();
    // 10 + 20 + 10 + 20 + 10 + 30, then 10 + 20 again, and 50 for three lives kept.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "180");

    const auto ev = events();
    ASSERT_EQ(ev.size(), 12u);
    EXPECT_EQ(ev[0], "game_started:game_id=4,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=4,attempt_no=0,content_id=11,group_id=1,success=1");
    EXPECT_EQ(ev[6], "content_difficulty:game_id=4,attempt_no=0,content_id=31,group_id=3,success=1");
    EXPECT_EQ(ev[7], "content_difficulty:game_id=4,attempt_no=0,content_id=12,group_id=1,success=1");
    EXPECT_EQ(ev[9], "game_completed:game_id=4,attempt_no=0");
    EXPECT_EQ(ev[10], "content_progression:game_id=4,attempt_no=0,skill_id=1,segment_id=1,levels_played=5,time=20,"
                      "lives_saved=3,success=1");
    EXPECT_EQ(ev[11], "game_score:game_id=4,attempt_no=0,skill_id=1,segment_id=1,score=180,score_life_bonus=50,"
                      "levels_played=5");

    // Nine questions shown: five of difficulty 1 (a pool of four, so once round), three of 2, one of 3.
    EXPECT_EQ(progressDocument(),
              R"({"SpellingStats":{"SpellingReadData":{"Content":[1,0,1],"ContentCount":[1,1,0]}}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 9u);
}

TEST_F(SpellingTest, APoorPlayerLosesThreeLivesAndOneTouchOnContinueMovesOnOnce) {
    open(kSpellingFixture);
    begin();
    answer(false, 1.2f);
    // The tip is up; two quick touches on CONTINUE take the player to the next question, not past it.
    ASSERT_TRUE(manager()->tips().isUp());
    tapContinue();
    frames(2);
    tapContinue();
    seconds(0.8f);
    EXPECT_EQ(manager()->questionIndex(), 1);
    EXPECT_EQ(manager()->lives(), 2);
    // A question without a tip moves on by itself.
    answer(false, 1.4f);
    EXPECT_FALSE(manager()->tips().isUp());
    EXPECT_EQ(manager()->questionIndex(), 2);
    // The last life: hearts dimmed, pause dimmed and closed, and the tip still rises.
    answer(false, 1.2f);
    EXPECT_EQ(manager()->lives(), 0);
    auto* hud = scene()->hudLayer();
    EXPECT_EQ(hud->m_pPauseBtn->opacity(), 150);
    EXPECT_FALSE(hud->m_pPauseBtn->isEnabled());
    ASSERT_TRUE(manager()->tips().isUp());
    EXPECT_TRUE(calls("onGameOver").empty());
    tapContinue();
    untilGameOver(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 7u);
    EXPECT_EQ(ev[2], "content_difficulty:game_id=4,attempt_no=0,content_id=21,group_id=2,success=0");
    EXPECT_NE(ev[5].find("levels_played=3,time="), std::string::npos) << ev[5];
    EXPECT_NE(ev[5].find(",lives_saved=0,success=1"), std::string::npos) << ev[5];
    EXPECT_NE(ev[6].find("score=0,score_life_bonus=0,levels_played=3"), std::string::npos) << ev[6];
}

TEST_F(SpellingTest, OnATallScreenTheVeilUnderATipReachesTheBarAtTheTop) {
    open(kSpellingFixture, 7, 720, 1600);
    begin();
    answer(false, 1.2f);
    ASSERT_TRUE(manager()->tips().isUp());
    const eng::Sprite* veil = manager()->tips().backdrop();
    ASSERT_NE(veil, nullptr);
    auto onScreen = [](const eng::Node* n) {
        const eng::Size s = n->contentSize();
        return eng::transformRect({0, 0, s.width, s.height}, n->worldTransform());
    };
    const eng::Rect covered = onScreen(veil);
    const eng::Rect bar = onScreen(scene()->hudLayer()->m_pPauseBtn);
    EXPECT_LE(covered.minY(), 0);
    EXPECT_GE(covered.maxY(), bar.minY()) << "a band of the page shows between the veil and the bar";
    EXPECT_LE(covered.minX(), 0);
    EXPECT_GE(covered.maxX(), 640);
}

TEST_F(SpellingTest, ATimeOutWithTwoLivesAddsTheSecondBonusAndATapAfterAnAnswerIsNotJudged) {
    open(kSpellingFixture);
    begin();
    answer(true);
    seconds(0.5f);
    // A wrong tap, then a second tap on the other copy while the answer shows: only the first counts.
    float x, y;
    std::string wrong, right = manager()->rightSentence();
    for (const auto& o : manager()->options())
        if (o->label()->string() != right)
            wrong = o->label()->string();
    ASSERT_TRUE(find(wrong, x, y));
    tap(x, y);
    ASSERT_TRUE(find(right, x, y));
    tap(x, y);
    EXPECT_EQ(manager()->lives(), 2);
    untilGameOver();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "40"); // 10, and 30 for two lives
    const auto ev = events();
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_NE(ev.back().find("score=40,score_life_bonus=30,levels_played=3"), std::string::npos) << ev.back();
}

TEST_F(SpellingTest, TheBarBlinksAndBeepsEachSecondAboveEightyPercent) {
    open(kSpellingFixture);
    begin();
    // A second is 1,001 ticks: the fifteenth check finds 75.075 %, the sixteenth 80.08 %, which warns.
    seconds(15.0f);
    auto beeps = [this] {
        int n = 0;
        for (const auto& c : log)
            if (c.method == "sound" && !c.args.empty() && c.args[0] == "Sound/BeepLast5Seconds.mp3")
                ++n;
        return n;
    };
    EXPECT_EQ(beeps(), 0);
    seconds(1.0f);
    EXPECT_EQ(beeps(), 1);
    seconds(1.0f);
    EXPECT_EQ(beeps(), 2);
}

TEST_F(SpellingTest, TextsAreFilledAndTheWordIsMarked) {
    open(kSpellingFixture);
    begin();
    SPL_GamePlayManager* m = manager();
    ASSERT_NE(m, nullptr);
    struct Case {
        std::string in, out;
        int first, last;
    };
    const Case cases[] = {
        {"I [miss] you.", "I miss you.", 2, 5},
        {"[A] b [cd].", "A b cd.", 4, 5}, // two words: the second is marked
        {"No word.", "No word.", 520, 520},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m->string_Extract(c.in), c.out);
        EXPECT_EQ(m->blankFirst(), c.first) << c.in;
        EXPECT_EQ(m->blankLast(), c.last) << c.in;
    }
    seconds(0.5f);
    std::set<std::string> shown;
    for (const auto& o : m->options())
        shown.insert(o->label()->string());
    EXPECT_EQ(shown, (std::set<std::string>{"I miss you.", "I mis you."}));
    EXPECT_EQ(m->rightSentence(), "I miss you.");
}

TEST_F(SpellingTest, ReadPositionsWrapAtThePoolsEndAndTakeTheHostsFurtherPass) {
    open(kSpellingFixture);
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/Spelling_GameData.json",
                            R"({"SpellingStats":{"SpellingReadData":{"Content":[4,0,1],"ContentCount":[0,0,0]}}})");
    host("getUserTrackingData", R"({"SpellingStats":{"SpellingReadData":{"Content":[3,2,0],"ContentCount":[0,1,0]}}})");
    setting("IS_SPELLING_FIRSTLAUNCH", true);
    begin();
    ASSERT_NE(manager(), nullptr);
    // Difficulty 1 stood at its pool's end (0, one pass); difficulty 2 takes the host's further pass.
    EXPECT_EQ(manager()->questionIds(), (std::vector<int>{11, 23, 12, 21, 13, 32}));
    seconds(0.6f);
    EXPECT_EQ(progressDocument(),
              R"({"SpellingStats":{"SpellingReadData":{"Content":[1,2,1],"ContentCount":[1,1,0]}}})");
}

TEST_F(SpellingTest, AShortSegmentStepsBackNoFurtherThanTheFirstQuestion) {
    open(kSpellingFixture);
    host("getGameAttemptNumber", "3");
    host("getAverageScore", "150"); // the second skill level: segment 3, two questions
    begin();
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->difficulties(), (std::vector<int>{3, 2}));
    answer(true);
    answer(true);
    EXPECT_EQ(manager()->questionIndex(), 0);
    EXPECT_EQ(manager()->options().size(), 2u);
}

TEST_F(SpellingTest, AOneWordItemOffersTheSentenceWithoutIt) {
    open(kSpellingFixture);
    host("getCurrentRoundGameData", R"({"SegId":[2],"ContentData":[1,1]})");
    begin(true);
    ASSERT_NE(manager(), nullptr);
    seconds(0.5f);
    std::set<std::string> shown;
    for (const auto& o : manager()->options())
        shown.insert(o->label()->string());
    EXPECT_EQ(shown, (std::set<std::string>{"I did it.", "I  it."}));
    EXPECT_EQ(manager()->rightSentence(), "I did it.");
}

TEST_F(SpellingTest, AHostRoundIsPlayedAsItStandsAndAnOwnRoundIsKeptHere) {
    open(kSpellingFixture);
    setting("IS_SPELLING_FIRSTLAUNCH", true);
    // Segment 2 has the one-entry list [3]: sixty questions of difficulty 3. Bad entries are drawn afresh.
    host("getCurrentRoundGameData", R"({"SegId":[2],"ContentData":[1,0,"x",7,-1,1]})");
    begin(true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->segment(), 2);
    ASSERT_EQ(manager()->questionCount(), 60u);
    EXPECT_TRUE(
        std::all_of(manager()->difficulties().begin(), manager()->difficulties().end(), [](int d) { return d == 3; }));
    const auto ids = manager()->questionIds();
    EXPECT_EQ(ids[0], 32);
    EXPECT_EQ(ids[1], 31);
    EXPECT_EQ(ids[5], 32);
    answer(true);
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());

    driver.reset();
    open(kSpellingFixture);
    me_estrCurrentMulData.clear();
    host("getCurrentRoundGameData", "");
    begin(true);
    ASSERT_NE(manager(), nullptr);
    // Sixty questions from nine sentences: the draw runs out of new ones and then allows repeats.
    ASSERT_EQ(manager()->questionCount(), 60u);
    const auto drawn = manager()->questionIds();
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.begin() + 6).size(), 6u);
    EXPECT_EQ(me_estrCurrentMulData.substr(0, 28), R"({"SegId":[1],"ContentData":[)");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty()); // kept here, not handed to the host
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST_F(SpellingTest, AnUnreadableRoundDocumentIsComposedHereAndNotStored) {
    open(kSpellingFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "{\"SegId\":");
    begin(true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->questionCount(), 60u);
    EXPECT_EQ(me_estrCurrentMulData, "before");
}

TEST_F(SpellingTest, TheRoundCreatorDrawsSixtyQuestionsWithNoRepeatWhileNewOnesLast) {
    open(kSpellingFixture);
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":4,"text":"100"})");
    ASSERT_TRUE(r.HasMember("result"));
    rapidjson::Document d;
    d.Parse(r["result"].GetString());
    ASSERT_TRUE(d.IsObject());
    EXPECT_EQ(std::string(r["result"].GetString()).substr(0, 13), R"({"SegId":[1],)");
    ASSERT_EQ(d["ContentData"].Size(), 60u);
    // The first four questions of difficulty 1 take its four sentences.
    std::set<int> ones;
    for (size_t k : {0u, 2u, 4u, 6u})
        ones.insert(d["ContentData"][static_cast<rapidjson::SizeType>(k)].GetInt());
    EXPECT_EQ(ones.size(), 4u);
}

TEST_F(SpellingTest, TheRoundCreatorReadsTheSegmentsFirstAndStillNamesASegmentThatNoPoolServes) {
    // A copy of the fixture whose first segment asks only for difficulties without a pool.
    const auto copy = std::filesystem::temp_directory_path() / ("qb-spell-nopool-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kSpellingFixture, copy, std::filesystem::copy_options::recursive);
    eng::files::writeAtomic((copy / "Jsons/Spelling/Segment.json").string(), R"({"1": {"Difficulty": [8, 9]}})");
    open(copy.string());

    rapidjson::Document r;
    const std::string debug =
        testsupport::debugOf([&] { r = send(R"({"do":"retrieveMultiplayerGameData","game":4,"text":"100"})"); });
    std::filesystem::remove_all(copy);

    // Each file's whole text is printed as it is read: the segments, then the content.
    const size_t segments = debug.find(" SEGMENT DATA===  {\"1\": {\"Difficulty\": [8, 9]}}");
    const size_t content = debug.find(" CONTENT DATA===  {");
    ASSERT_NE(segments, std::string::npos) << debug;
    ASSERT_NE(content, std::string::npos) << debug;
    EXPECT_LT(segments, content);
    ASSERT_TRUE(r.HasMember("result"));
    EXPECT_EQ(std::string(r["result"].GetString()), R"({"SegId":[1],"ContentData":[]})");
}

TEST(SpellingRound, TwoPlayerDifficultiesWalkTheListThenAlternateItsLastTwo) {
    auto head = [](const std::vector<int>& list, size_t n) {
        std::vector<int> all = SPL_Round::twoPlayerDifficulties(list);
        EXPECT_EQ(all.size(), list.empty() ? 0u : 60u);
        return std::vector<int>(all.begin(), all.begin() + static_cast<long>(std::min(n, all.size())));
    };
    EXPECT_EQ(head({1, 2, 3, 4, 5}, 9), (std::vector<int>{1, 2, 3, 4, 5, 4, 5, 4, 5}));
    EXPECT_EQ(head({7}, 3), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(head({}, 3), (std::vector<int>{}));
}

// With a "GameTime" of 0 the bar is full at once and the first whole second ends the game; a negative one would
// never fill it, so a player who never misses would play for ever: that content counts as damaged.
TEST_F(SpellingTest, AGameTimeOfZeroEndsAtTheFirstSecondAndANegativeOneLeavesForHome) {
    const std::string content = *eng::files::read(kSpellingFixture + "/Jsons/Spelling/Content.json");
    const auto copy = std::filesystem::temp_directory_path() / ("qb-spell-time-" + std::to_string(::getpid()));
    for (const std::string time : {"0", "-5"}) {
        SCOPED_TRACE(time);
        std::filesystem::remove_all(copy);
        std::filesystem::copy(kSpellingFixture, copy, std::filesystem::copy_options::recursive);
        std::string text = content;
        const std::string was = "\"GameTime\": 20";
        ASSERT_NE(text.find(was), std::string::npos);
        text.replace(text.find(was), was.size(), "\"GameTime\": " + time);
        eng::files::writeAtomic((copy / "Jsons/Spelling/Content.json").string(), text);
        log.clear();
        open(copy.string());
        begin();
        if (time == "0") {
            ASSERT_NE(manager(), nullptr);
            EXPECT_FLOAT_EQ(manager()->timeBar().percentage(), 100);
            EXPECT_TRUE(calls("onGameOver").empty());
            seconds(0.6f);
            ASSERT_EQ(calls("onGameOver").size(), 1u);
            EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
            EXPECT_EQ(manager() ? manager()->elapsedSeconds() : 1, 1);
        } else {
            seconds(2);
            EXPECT_TRUE(calls("onGameOver").empty());
            EXPECT_EQ(calls("gotoHome").size(), 1u);
        }
        driver.reset();
    }
    std::filesystem::remove_all(copy);
}

TEST_F(SpellingTest, ADamagedScoreFileLeavesForHomeWithNoScore) {
    expectDamagedFileLeavesHome(kSpellingFixture, "Jsons/Spelling/Score.json", 4);
}

} // namespace gametest

namespace gametest {
// The common table's view of a Spelling round: difficulty and content id per question.
std::string spellingQuestions() {
    auto* scene = dynamic_cast<SPL_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<SPL_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out;
    const SPL_GamePlayManager* m = layer->getGameManagerPtr();
    for (size_t q = 0; q < m->questionIds().size(); ++q)
        out += std::to_string(m->difficulties()[q]) + ":" + std::to_string(m->questionIds()[q]) + " ";
    return out;
}
} // namespace gametest
