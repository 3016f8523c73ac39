// The sentence-error game played through the scripted host on a small fixture: three difficulties, five
// rounds, five seconds a round.

#include "games/kit/GameFixture.h"

#include "games/verbal/errors/Errors_GamePlayManager.h"
#include "games/verbal/errors/Errors_GameScene.h"
#include "games/verbal/errors/Errors_Round.h"

#include "engine/Files.h"
#include "shell/Globals.h"

#include <algorithm>
#include <set>
#include <unistd.h>

using namespace quibbet::errors;

namespace gametest {

const std::string kErrorsFixture = std::string(QB_TESTS_DIR) + "/games/verbal/errors/fixture";

class ErrorsTest : public GameTest {
protected:
    static Errors_GamePlayManager* manager() { return runningManager<Errors_GamePlayManager>(); }
    /// Waits for the words to grow, then taps the wrong word of the sentence (the right answer) or another.
    void answer(bool right) {
        seconds(0.7f);
        Errors_GamePlayManager* m = manager();
        ASSERT_NE(m, nullptr);
        const auto& options = m->roundOptions()[static_cast<size_t>(m->roundIndex())];
        const std::string pick = right ? options[0] : options[1];
        float x = 0, y = 0;
        ASSERT_TRUE(find(pick, x, y)) << pick;
        tap(x, y);
        seconds(1.7f);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/SN_GameData.json").value_or(""); }
    std::vector<int> ids() const { return manager() ? manager()->roundContentIds() : std::vector<int>{}; }
};

TEST_F(ErrorsTest, AGoodPlayerFindsEveryWrongWordWithinTheFirstSecond) {
    open(kErrorsFixture);
    startGame(5);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->roundDifficulties(), (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(ids(), (std::vector<int>{11, 21, 12, 22, 13}));
    for (int r = 0; r < 5; ++r)
        answer(true);
    seconds(1);
    // Each answer doubles its base points: 10, 20, 10, 20, 10.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "140");
    EXPECT_EQ(calls("onGameOver")[0].args.at(1), "5");

    const auto ev = events();
    ASSERT_EQ(ev.size(), 9u);
    EXPECT_EQ(ev[0], "game_started:game_id=5,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=5,attempt_no=0,content_id=11,group_id=1,time=0,success=1");
    EXPECT_EQ(ev[2].substr(0, ev[2].find(",time=")),
              "content_difficulty:game_id=5,attempt_no=0,content_id=21,group_id=2");
    EXPECT_EQ(ev[6], "game_completed:game_id=5,attempt_no=0");
    EXPECT_EQ(ev[7].substr(0, ev[7].find("skill_id")), "content_progression:game_id=5,attempt_no=0,");
    EXPECT_NE(ev[7].find("segment_id=1,right_attempts=5,time="), std::string::npos) << ev[7];
    EXPECT_EQ(ev[7].substr(ev[7].size() - 10), ",success=1") << ev[7];
    EXPECT_NE(ev[8].find("segment_id=1,score=140,score_time_bonus=70"), std::string::npos) << ev[8];

    // Three sentences of difficulty 1 and two of difficulty 2 were read, one document per round shown.
    EXPECT_EQ(progressDocument(), R"({"RizeroStats":{"RizeroReadData":{"Content":[3,2,0],"ContentCount":[0,0,0]}}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 5u);
}

TEST_F(ErrorsTest, APoorPlayerScoresNothingAndTheWrongWordIsShown) {
    open(kErrorsFixture);
    startGame(5);
    answer(false);
    answer(false);
    // The rest time out: five seconds of 1,001 ticks, then the 1.6 s to the next round.
    for (int r = 2; r < 5; ++r)
        seconds(5.2f + 1.7f);
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 9u);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(ev[size_t(r)].substr(ev[size_t(r)].size() - 10), ",success=0") << ev[size_t(r)];
    EXPECT_NE(ev[4].find(",time=5,"), std::string::npos) << ev[4]; // timed out at the fifth second
    EXPECT_NE(ev[7].find("right_attempts=0"), std::string::npos);
    EXPECT_NE(ev[8].find("score=0,score_time_bonus=0"), std::string::npos);
}

TEST_F(ErrorsTest, TheRightWordTurnsGreenAfterAWrongTap) {
    open(kErrorsFixture);
    startGame(5);
    seconds(0.7f);
    const auto options = manager()->roundOptions()[0];
    float x, y;
    ASSERT_TRUE(find(options[2], x, y));
    tap(x, y);
    tap(x, y); // a second tap reaches nothing
    seconds(0.5f);
    auto r = send(R"({"do":"look"})");
    int wrongFrames = 0, rightFrames = 0;
    for (const auto& n : r["nodes"].GetArray())
        if (n.HasMember("image") && std::string(n["image"].GetString()) == "AN_V_Border.png") {
            const auto& c = n["color"];
            if (c[0].GetInt() == 238 && c[1].GetInt() == 43)
                ++wrongFrames;
            else if (c[0].GetInt() == 113 && c[1].GetInt() == 187)
                ++rightFrames;
        }
    EXPECT_EQ(wrongFrames, 1);
    EXPECT_EQ(rightFrames, 1);
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "content_difficulty"), 1);
}

TEST_F(ErrorsTest, ReadPositionsMergeTheHostsCopyAndWrapAtThePoolsEnd) {
    open(kErrorsFixture);
    // A damaged local file reads as zeros; the host has passed difficulty 1 once and stands at its last item;
    // difficulty 2's position lies past its pool, so it starts again with one more pass.
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/SN_GameData.json", "{\"RizeroStats\":");
    host("getUserTrackingData", R"({"RizeroStats":{"RizeroReadData":{"Content":[3,7,-2],"ContentCount":[1,0]}}})");
    setting("IS_WORDCLASS_FIRSTLAUNCH", true);
    startGame(5);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(ids(), (std::vector<int>{14, 21, 11, 22, 12}));
    // Round 1 shown: difficulty 1 wrapped from its last item.
    EXPECT_EQ(progressDocument(), R"({"RizeroStats":{"RizeroReadData":{"Content":[0,0,0],"ContentCount":[2,1,0]}}})");
    // Quitting after two rounds keeps exactly those two advances.
    answer(true);
    float x, y;
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(0.6f);
    ASSERT_TRUE(find("Home", x, y) || find("HOME", x, y));
    tap(x, y);
    seconds(1);
    EXPECT_EQ(progressDocument(), R"({"RizeroStats":{"RizeroReadData":{"Content":[0,1,0],"ContentCount":[2,1,0]}}})");
}

TEST_F(ErrorsTest, ADamagedSegmentFileLeavesForHomeWithNoScore) {
    expectDamagedFileLeavesHome(kErrorsFixture, "Jsons/WordClass/WC_Segment.json", 5);
}

TEST(ErrorsRound, DifficultiesRunThroughTheListThenAlternateItsLastTwo) {
    struct Case {
        std::vector<int> list;
        int rounds;
        std::vector<int> want;
    };
    const Case cases[] = {
        {{2, 3}, 5, {2, 3, 2, 3, 2}},
        {{1, 2, 3}, 6, {1, 2, 3, 2, 3, 2}},
        {{4, 1, 2, 5, 3}, 3, {4, 1, 2}},
        {{7}, 3, {7, 7, 7}}, // one entry repeats, never steps before the list
        {{}, 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Errors_Round::difficulties(c.list, c.rounds), c.want);
}

TEST_F(ErrorsTest, AComposedRoundGoesToTheHostAndAOneEntryListRepeats) {
    open(kErrorsFixture);
    setting("IS_WORDCLASS_FIRSTLAUNCH", true);
    // Segment 2 has the one-entry list [3], with three sentences for five rounds; content id 11 also stands in
    // pool 1 but is drawn at most once a game.
    host("getCurrentRoundGameData", R"({"SegId":[2],"Cid":[0,1,2,"x",-1,1,1,1]})");
    startGame(5, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->segment(), 2);
    EXPECT_EQ(manager()->roundDifficulties(), (std::vector<int>{3, 3, 3, 3, 3}));
    const auto played = ids();
    EXPECT_EQ(std::vector<int>(played.begin(), played.begin() + 3), (std::vector<int>{31, 32, 11}));
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty()); // a round from the host is not handed back

    driver.reset();
    open(kErrorsFixture);
    host("getCurrentRoundGameData", "");
    startGame(5, true);
    ASSERT_NE(manager(), nullptr);
    const auto sent = calls("setCurrentRoundGameData");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args.at(0), me_estrCurrentMulData);
    EXPECT_EQ(sent[0].args.at(0).substr(0, 15), R"({"SegId":[1],"C)");
    const auto drawn = ids();
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
}

TEST_F(ErrorsTest, AnUnreadableRoundDocumentIsComposedHereAndNotPassedOn) {
    open(kErrorsFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "not json");
    startGame(5, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->roundContentIds().size(), 5u);
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(ErrorsTest, TheRoundCreatorDrawsNoSentenceTwice) {
    open(kErrorsFixture);
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":5,"text":"100"})");
    ASSERT_TRUE(r.HasMember("result"));
    const std::string doc = r["result"].GetString();
    rapidjson::Document d;
    d.Parse(doc.c_str());
    ASSERT_TRUE(d.IsObject());
    EXPECT_EQ(doc.substr(0, 13), R"({"SegId":[1],)");
    const auto& cid = d["Cid"];
    ASSERT_EQ(cid.Size(), 5u); // difficulties 1, 2, 1, 2, 1
    const std::set<int> ones{cid[0].GetInt(), cid[2].GetInt(), cid[4].GetInt()};
    EXPECT_EQ(ones.size(), 3u);
    EXPECT_NE(cid[1].GetInt(), cid[3].GetInt());
}

} // namespace gametest

namespace gametest {
// The common table's view of a round of the sentence-error game: difficulty and content id per round.
std::string errorsQuestions() {
    auto* scene = dynamic_cast<Errors_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<Errors_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGamePlayManager())
        return "";
    std::string out;
    const Errors_GamePlayManager* m = layer->getGamePlayManager();
    for (size_t r = 0; r < m->roundContentIds().size(); ++r)
        out += std::to_string(m->roundDifficulties()[r]) + ":" + std::to_string(m->roundContentIds()[r]) + " ";
    return out;
}
} // namespace gametest
