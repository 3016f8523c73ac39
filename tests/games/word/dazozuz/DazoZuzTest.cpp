// DazoZuz played through the scripted host on a small fixture: two levels of each type, three lives, twenty
// seconds; segment 1 asks S1, A1, S1, S2 and then S2 again as long as the game lasts.

#include "games/kit/GameFixture.h"

#include "games/word/dazozuz/WD_Content.h"
#include "games/word/dazozuz/WD_GameManager.h"
#include "games/word/dazozuz/WD_GameScene.h"
#include "games/word/dazozuz/WD_Round.h"

#include "engine/Files.h"
#include "engine/support/TestSupport.h"
#include "shell/Globals.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace quibbet::dazozuz;

namespace gametest {

const std::string kDazoZuzFixture = std::string(QB_TESTS_DIR) + "/games/word/dazozuz/fixture";

class DazoZuzTest : public GameTest {
protected:
    static WD_GameManager* manager() { return runningManager<WD_GameManager>(); }
    /// Waits for the buttons to stand, then taps the right one or the first wrong one. False once the game is
    /// over.
    bool answer(bool right) {
        for (int i = 0; i < 300 && manager() && !manager()->buttonsReady(); ++i)
            frames(1);
        WD_GameManager* m = manager();
        if (!m || !m->buttonsReady())
            return false;
        frames(12); // the buttons grow in
        for (const auto& b : m->buttons())
            if (b->m_bIsAnswer == right) {
                tap(b->m_pButton->position().x, b->m_pButton->position().y);
                return true;
            }
        return false;
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/WD_GameData.json").value_or(""); }
    static std::string ids() {
        std::string out;
        if (manager())
            for (size_t q = 0; q < manager()->contentIds().size(); ++q)
                out += manager()->questionTypes()[q] + std::to_string(manager()->difficulties()[q]) + ":" +
                       std::to_string(manager()->contentIds()[q]) + " ";
        return out;
    }
};

TEST_F(DazoZuzTest, AGoodPlayerAnswersRightUntilTheTimeRunsOut) {
    open(kDazoZuzFixture);
    host("getGameAttemptNumber", "4");
    startGame(3);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(ids(), "S1:11 A1:31 S1:12 S2:21 ");
    int answered = 0;
    while (answer(true))
        ++answered;
    seconds(1);
    // 10 + 15 + 10 + 20 and then 20 for every repeat of the last question, and 30 for three lives kept.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    ASSERT_EQ(answered, 10);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), std::to_string(55 + 20 * (answered - 4) + 30));

    const auto ev = events();
    ASSERT_EQ(ev.size(), size_t(answered) + 4);
    // The start event carries this game's attempt number.
    EXPECT_EQ(ev[0], "game_started:game_id=3,attempt_no=4");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=3,attempt_no=4,content_id=11,group_id=1,content_type=S,success=1");
    EXPECT_EQ(ev[2], "content_difficulty:game_id=3,attempt_no=4,content_id=31,group_id=1,content_type=A,success=1");
    EXPECT_EQ(ev[10], "content_difficulty:game_id=3,attempt_no=4,content_id=21,group_id=2,content_type=S,success=1");
    // Nothing more for the question that was loading when the time ran out.
    EXPECT_EQ(ev[11], "game_completed:game_id=3,attempt_no=4");
    EXPECT_EQ(ev[12], "content_progression:game_id=3,attempt_no=4,skill_id=1,segment_id=1,levels_played=4,time=20,"
                      "lives_saved=3,success=1");
    EXPECT_EQ(ev[13], "game_score:game_id=3,attempt_no=4,skill_id=1,segment_id=1,score=205,score_life_bonus=30,"
                      "levels_played=4");

    // Shown: S1 twice, A1 once and the last question, S2, seven times: S2's pool of three was passed twice
    // and stands at its second item.
    EXPECT_EQ(progressDocument(),
              R"({"DazoZuzStats":{"DazoZuzReadData":{"Similar":[2,1],"Opposite":[1,0]}},"SimilarCounts":[0,2],)"
              R"("OppositeCounts":[0,0]})");
    EXPECT_EQ(calls("updateUserTracking").size(), 10u);
}

TEST_F(DazoZuzTest, APoorPlayerLosesEveryLifeAndTheGameEndsOnce) {
    open(kDazoZuzFixture);
    startGame(3);
    ASSERT_NE(manager(), nullptr);
    // A touch that begins on a button and ends off it answers nothing.
    ASSERT_TRUE(manager()->buttonsReady() || (seconds(0.3f), manager()->buttonsReady()));
    frames(12);
    const eng::Vec2 at = manager()->buttons()[0]->m_pButton->position();
    send(R"({"do":"touch","phase":"began","x":)" + std::to_string(at.x) + R"(,"y":)" + std::to_string(at.y) + "}");
    frames(1);
    send(R"({"do":"touch","phase":"ended","x":320,"y":1000})");
    frames(1);
    EXPECT_TRUE(manager()->buttonsReady());
    EXPECT_EQ(manager()->buttons()[0]->m_pButton->scaleX(), WD_GameObject::kScaleX);

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(answer(false));
    EXPECT_EQ(manager()->lives(), 0);
    seconds(1);
    // The game is decided: no pause can open any more.
    float x, y;
    ASSERT_TRUE(find("PauseBtn_1.png", x, y));
    tap(x, y);
    seconds(0.5f);
    EXPECT_FALSE(find("Home", x, y) || find("HOME", x, y));
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 7u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ev[size_t(i)].substr(ev[size_t(i)].size() - 10), ",success=0") << ev[size_t(i)];
    EXPECT_EQ(ev[4], "game_completed:game_id=3,attempt_no=0");
    EXPECT_NE(ev[5].find("lives_saved=0,success=1"), std::string::npos) << ev[5];
    EXPECT_NE(ev[6].find("score=0,score_life_bonus=0"), std::string::npos) << ev[6];
}

TEST_F(DazoZuzTest, AWrongTapTurnsRedAndTheRightWordGreen) {
    open(kDazoZuzFixture);
    startGame(3);
    ASSERT_TRUE(answer(false));
    seconds(0.6f);
    int red = 0, green = 0;
    for (const auto& b : manager()->buttons()) {
        const eng::Color3B c = b->m_pButtonTouched->color();
        red += b->m_pButtonTouched->isVisible() && c == me_eWrongAnsColor;
        green += b->m_pButtonTouched->isVisible() && c == me_eRightAnsColor && b->m_bIsAnswer;
    }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(green, 1);
    ASSERT_EQ(manager()->lives(), 2);
    // The second question's type differs: the instruction takes its new text as it swells and fades, 2 s
    // after the tap, and comes back at its own size 0.4 s later.
    seconds(1.5f);
    EXPECT_EQ(manager()->typeLabel()->string(), "ANTONYM");
    EXPECT_LT(manager()->typeLabel()->opacity(), 255);
    EXPECT_GT(manager()->typeLabel()->scaleX(), 1.0f);
    seconds(1);
    EXPECT_EQ(manager()->typeLabel()->opacity(), 255);
    EXPECT_EQ(manager()->typeLabel()->scaleX(), 1.0f);
    EXPECT_EQ(manager()->typeLabel()->scaleY(), 1.0f);
    EXPECT_EQ(manager()->questionLabel()->string(), "HOT");
}

TEST_F(DazoZuzTest, AScoreFileWithoutGameTimeIsPlayedAndEndsAtTheFirstSecond) {
    const auto copy = std::filesystem::temp_directory_path() / ("qb-dazozuz-time-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kDazoZuzFixture, copy, std::filesystem::copy_options::recursive);
    eng::files::writeAtomic((copy / "Jsons/DazoZuz/Score.json").string(),
                            R"({"GameLife": 3, "LifeBonus": [10, 20, 30], "SynonymsScore": [10, 20],)"
                            R"( "AntonymsScore": [15, 25]})");
    open(copy.string());
    startGame(3);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(ids(), "S1:11 A1:31 S1:12 S2:21 ");
    seconds(6);
    EXPECT_EQ(calls("gotoHome").size(), 0u);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    std::filesystem::remove_all(copy);
}

TEST_F(DazoZuzTest, AnyLetterButSAsksAnAntonymAndTheGameTimeKeepsItsFraction) {
    const auto copy = std::filesystem::temp_directory_path() / ("qb-dazozuz-letters-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kDazoZuzFixture, copy, std::filesystem::copy_options::recursive);
    eng::files::writeAtomic((copy / "Jsons/DazoZuz/Segment.json").string(), R"([{"Questions": ["X1", "S1", "X1"]}])");
    eng::files::writeAtomic((copy / "Jsons/DazoZuz/Antonyms.json").string(),
                            R"({"TotalObjects": 1, "ANTONYM": {"A1": [[31, "hot", "cold", "warm", "red", "dry"]],)"
                            R"( "X1": [[51, "wet", "dry", "damp", "moist", "soaked"],)"
                            R"( [52, "loud", "quiet", "noisy", "harsh", "deep"]]}})");
    eng::files::writeAtomic((copy / "Jsons/DazoZuz/Score.json").string(),
                            R"({"GameLife": 3, "GameTime": 20.5, "LifeBonus": [10, 20, 30],)"
                            R"( "SynonymsScore": [10, 20], "AntonymsScore": [15, 25]})");
    open(copy.string());
    startGame(3);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(ids(), "X1:51 S1:11 X1:52 ");
    // The first question names antonyms only for an "A"; its word has the antonym colour all the same.
    EXPECT_EQ(manager()->typeLabel()->string(), "SYNONYM");
    seconds(4);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->questionLabel()->color(), me_eAntonymclr);
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(manager()->typeLabel()->string(), "SYNONYM");
    ASSERT_TRUE(answer(true));
    // A later change of type names synonyms only for an "S".
    seconds(1.6f);
    EXPECT_EQ(manager()->typeLabel()->string(), "ANTONYM");
    // A game of 20.5 s, not of its whole part (nor of none): the bar is first full at the 21st whole second,
    // so the game lasted 21 of them.
    seconds(30);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto ev = events();
    ASSERT_GE(ev.size(), 3u);
    EXPECT_NE(ev[ev.size() - 2].find(",time=21,"), std::string::npos) << ev[ev.size() - 2];
    std::filesystem::remove_all(copy);
}

TEST_F(DazoZuzTest, ReadPositionsMergeTheHostsCopyLevelByLevel) {
    open(kDazoZuzFixture);
    // The local file: S1 at 3 after 2 passes; A1 at 5, past its pool of 3, so it wraps with one more pass.
    // The host: S1 at 1 after 3 passes (more passes win); A1 at 2 after 1 pass (equal passes: the further
    // position wins).
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/WD_GameData.json",
                            R"({"DazoZuzStats":{"DazoZuzReadData":{"Similar":[3,0],"Opposite":[5,0]}},)"
                            R"("SimilarCounts":[2,0],"OppositeCounts":[0,0]})");
    host("getUserTrackingData", R"({"DazoZuzStats":{"DazoZuzReadData":{"Similar":[1],"Opposite":[2,"x"]}},)"
                                R"("SimilarCounts":[3],"OppositeCounts":[1,-4]})");
    setting("IS_DAZOZUZ_FIRSTLAUNCH", true);
    startGame(3);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(ids(), "S1:12 A1:33 S1:13 S2:21 ");
    // The first question shown moved S1 on from the merged position.
    EXPECT_EQ(progressDocument(),
              R"({"DazoZuzStats":{"DazoZuzReadData":{"Similar":[2,0],"Opposite":[2,0]}},"SimilarCounts":[3,0],)"
              R"("OppositeCounts":[1,0]})");
}

TEST_F(DazoZuzTest, ADamagedFileLeavesForHomeWithNoScore) {
    expectDamagedFileLeavesHome(kDazoZuzFixture, "Jsons/DazoZuz/Segment.json", 3);
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "game_started"), 0);
}

// One player reads the segments right after the scores and before the pools; two players read them after
// the pools. With a pool file and the segment file damaged, the first of them read ends the game.
TEST_F(DazoZuzTest, TheSegmentsAreReadInTheirPlaceForEachMode) {
    struct Case {
        const char* pools;
        bool multiplayer;
        const char* named;
    };
    const std::vector<Case> cases{{kSynonymFile, false, kSegmentFile},
                                  {kSynonymFile, true, kSynonymFile},
                                  {kAntonymFile, false, kSegmentFile},
                                  {kAntonymFile, true, kAntonymFile}};
    const auto broken = std::filesystem::temp_directory_path() / ("qb-dazozuz-order-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pools) + (c.multiplayer ? ", two players" : ", one player"));
        std::filesystem::remove_all(broken);
        std::filesystem::copy(kDazoZuzFixture, broken, std::filesystem::copy_options::recursive);
        for (const char* file : {c.pools, kSegmentFile})
            eng::files::writeAtomic((broken / file).string(), "[");
        log.clear();
        open(broken.string());
        const std::string errors = testsupport::stderrOf([&] {
            startGame(3, c.multiplayer);
            seconds(1);
        });
        EXPECT_NE(errors.find(std::string("no round can be composed: ") + c.named), std::string::npos) << errors;
        // The host's copy of the progress is asked for only after every file; its round before any.
        EXPECT_TRUE(calls("getUserTrackingData").empty());
        EXPECT_EQ(calls("getCurrentRoundGameData").size(), c.multiplayer ? 1u : 0u);
        EXPECT_EQ(calls("gotoHome").size(), 1u);
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        driver.reset();
    }
    std::filesystem::remove_all(broken);
}

TEST_F(DazoZuzTest, TheHostsRoundIsPlayedAndABadPositionIsDrawnAfresh) {
    open(kDazoZuzFixture);
    me_estrCurrentMulData = "before";
    // S1 has four items, so 4 and 7 name none; "x" is no position at all.
    host("getCurrentRoundGameData", R"({"Index_Num":[4,0,"x",2,9],"SEG_NO":[1]})");
    startGame(3, true);
    ASSERT_NE(manager(), nullptr);
    const std::string round = ids();
    EXPECT_EQ(round.substr(6, 6), "A1:31 ") << round;
    EXPECT_EQ(round.substr(round.size() - 6), "S2:23 ") << round;
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
}

TEST_F(DazoZuzTest, AComposedRoundGoesToTheHostAndAnUnreadableOneDoesNot) {
    open(kDazoZuzFixture);
    host("getCurrentRoundGameData", "");
    startGame(3, true);
    ASSERT_NE(manager(), nullptr);
    const auto sent = calls("setCurrentRoundGameData");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args.at(0), me_estrCurrentMulData);
    EXPECT_EQ(sent[0].args.at(0).substr(0, 14), R"({"Index_Num":[)");
    EXPECT_EQ(sent[0].args.at(0).substr(sent[0].args.at(0).size() - 14), R"(,"SEG_NO":[1]})");
    const auto& played = manager()->contentIds();
    EXPECT_NE(played[0], played[2]); // the two S1 questions never share an id

    driver.reset();
    open(kDazoZuzFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "[not a round");
    startGame(3, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->contentIds().size(), 4u);
    EXPECT_EQ(calls("setCurrentRoundGameData").size(), 1u); // only the first game's
    EXPECT_EQ(me_estrCurrentMulData, "before");
}

TEST_F(DazoZuzTest, DrawingWithoutRepeatsEndsOnASmallPool) {
    open(kDazoZuzFixture);
    send(R"({"do":"launch"})");
    std::string failed;
    std::optional<WD_Content> content = WD_Content::load(&failed);
    ASSERT_TRUE(content) << failed;
    // Segment 2 (an array entry) asks A2 three times from a pool of two: both ids come first, then a repeat.
    std::optional<WD_Round> round = WD_Round::atRandom(*content, 2);
    ASSERT_TRUE(round);
    ASSERT_EQ(round->picks.size(), 4u);
    EXPECT_NE(round->picks[0].position, round->picks[1].position);
    EXPECT_EQ(round->picks[3].question.poolName(), "S1");
    // An item with two wrong options gives a button with an empty word.
    EXPECT_EQ(content->synonyms.at("S2")[1].words.size(), 4u);
}

TEST_F(DazoZuzTest, TheRoundCreatorWritesPositionsAndTheSegment) {
    open(kDazoZuzFixture);
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":3,"text":"100"})");
    ASSERT_TRUE(r.HasMember("result"));
    const std::string doc = r["result"].GetString();
    rapidjson::Document d;
    d.Parse(doc.c_str());
    ASSERT_TRUE(d.IsObject()) << doc;
    EXPECT_EQ(doc.substr(doc.size() - 13), R"("SEG_NO":[1]})");
    const auto& index = d["Index_Num"];
    ASSERT_EQ(index.Size(), 4u);
    EXPECT_NE(index[0].GetInt(), index[2].GetInt()); // S1 twice, two ids
    for (const auto& v : index.GetArray())
        EXPECT_TRUE(v.GetInt() >= 0 && v.GetInt() < 4);
}

} // namespace gametest

namespace gametest {
// The common table's view of a DazoZuz round: type, level and item id of each question.
std::string dazozuzQuestions() {
    auto* scene = dynamic_cast<WD_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<WD_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out;
    const WD_GameManager* m = layer->getGameManagerPtr();
    for (size_t q = 0; q < m->contentIds().size(); ++q)
        out += m->questionTypes()[q] + std::to_string(m->difficulties()[q]) + ":" + std::to_string(m->contentIds()[q]) +
               " ";
    return out;
}
} // namespace gametest
