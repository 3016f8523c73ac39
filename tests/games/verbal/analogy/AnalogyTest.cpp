// Analogy played through the scripted host on a small fixture: three levels, five questions each.

#include "games/kit/GameFixture.h"

#include "games/verbal/analogy/AN_GamePlayManager.h"
#include "games/verbal/analogy/AN_GameScene.h"
#include "games/verbal/analogy/AN_Round.h"

#include "engine/Files.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unistd.h>

using namespace quibbet::analogy;

namespace gametest {

const std::string kFixture = std::string(QB_TESTS_DIR) + "/games/verbal/analogy/fixture";

class AnalogyTest : public GameTest {
protected:
    static AN_GamePlayManager* manager() { return runningManager<AN_GamePlayManager>(); }
    /// What the player taps for an option: the label of a word, the picture of a picture option.
    static std::string onScreen(const AN_Question& q, const std::string& option) {
        if (q.type == "N")
            return option + ".png";
        std::string s = option;
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    /// Waits for the options to grow, then taps the right one or a wrong one. Returns the question.
    AN_Question answer(bool right) {
        seconds(0.7f);
        AN_GamePlayManager* m = manager();
        EXPECT_NE(m, nullptr);
        AN_Question q = m->questions()[static_cast<size_t>(m->questionIndex())];
        const std::string rightOption = q.options[static_cast<size_t>(q.answerIndex - 1)];
        std::string pick = rightOption;
        if (!right)
            for (const std::string& o : q.options)
                if (o != rightOption) {
                    float x, y;
                    if (find(onScreen(q, o), x, y)) {
                        pick = o;
                        break;
                    }
                }
        float x = 0, y = 0;
        EXPECT_TRUE(find(onScreen(q, pick), x, y)) << onScreen(q, pick);
        tap(x, y);
        seconds(1.7f);
        return q;
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/Analogy_GameData.json").value_or(""); }
};

TEST_F(AnalogyTest, AGoodPlayerScoresEveryQuestionWithTheFirstSecondBonus) {
    open(kFixture);
    startGame(33);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(state(), 1);
    std::vector<std::string> codes;
    codes.reserve(15);
    for (int q = 0; q < 15; ++q)
        codes.push_back(answer(true).code);
    seconds(1);
    // Each answer in its first second doubles the base points: five of each of 10 x 2, 20 x 2 and 15 x 2.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"450", "33", "9"}));
    EXPECT_EQ(codes[0], "V1");
    EXPECT_EQ(codes[2], "N1");
    EXPECT_EQ(codes[14], "N1");

    const auto ev = events();
    ASSERT_EQ(ev.size(), 19u);
    EXPECT_EQ(ev[0], "game_started:game_id=33,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=33,attempt_no=0,content_id=101,group_id=V1,success=1,"
                     "content_type=Verbal,attempt_time=0");
    EXPECT_EQ(ev[3].substr(0, ev[3].find(",attempt_time")),
              "content_difficulty:game_id=33,attempt_no=0,content_id=300,group_id=N1,success=1,content_type=NonVerbal");
    EXPECT_EQ(ev[16], "game_completed:game_id=33,attempt_no=0");
    EXPECT_EQ(ev[17].substr(0, ev[17].find("skill_id")), "content_progression:game_id=33,attempt_no=0,");
    EXPECT_NE(ev[17].find("right_attempts=15,success=1,time="), std::string::npos) << ev[17];
    EXPECT_NE(ev[18].find("score=450,score_time_bonus=225"), std::string::npos) << ev[18];

    // Five items of each six-item pool were read; the next round starts at the sixth.
    EXPECT_EQ(progressDocument(), R"({"AnalogyStats":{"VerbalData":[5,5],"VerbalCount":[0,0],)"
                                  R"("NonVerbalData":[5],"NonVerbalCount":[0]}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 15u);
}

TEST_F(AnalogyTest, APoorPlayerEndsWithNothingAndTheRightOptionIsShown) {
    open(kFixture);
    startGame(33);
    // Wrong taps for the first questions; the rest are left to time out.
    for (int q = 0; q < 3; ++q)
        answer(false);
    for (int q = 3; q < 15 && manager(); ++q)
        seconds(manager()->questions()[static_cast<size_t>(manager()->questionIndex())].timeLimit + 2.7f);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "content_difficulty"), 15);
    EXPECT_NE(events().back().find("score=0,score_time_bonus=0"), std::string::npos);
}

TEST_F(AnalogyTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(33);
    ASSERT_NE(manager(), nullptr);
    int pictures = 0;
    for (int q = 0; q < 15; ++q)
        pictures += answer(true).type == "N";
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 150);
    EXPECT_GT(pictures, 0);

    open("");
    startGame(33);
    for (int q = 0; q < 15 && manager(); ++q)
        answer(false);
    seconds(2);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
}

TEST_F(AnalogyTest, TheReadPositionsContinueWhereTheLastRoundStopped) {
    open(kFixture);
    // A damaged local file reads as zeros, and the host's copy still counts.
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/Analogy_GameData.json", "{\"AnalogyStats\":");
    host("getUserTrackingData",
         R"({"AnalogyStats":{"VerbalData":[4,-3],"VerbalCount":[1,0],"NonVerbalData":[2.5],"NonVerbalCount":[0]}})");
    setting("IS_AN_FIRSTLAUNCH", true);
    startGame(33);
    ASSERT_NE(manager(), nullptr);
    const auto& q = manager()->questions();
    EXPECT_EQ(q[0].contentId, 105); // V1 at the host's position 4
    EXPECT_EQ(q[3].contentId, 106); // then 5, then back to the start
    EXPECT_EQ(q[6].contentId, 101);
    EXPECT_EQ(q[1].contentId, 201); // the negative position is 0
    EXPECT_EQ(q[2].contentId, 300); // and so is the non-integer one
}

TEST_F(AnalogyTest, ADamagedContentFileLeavesForHomeWithNoScore) {
    expectDamagedFileLeavesHome(kFixture, "Jsons/VerbalAnology/Score.json", 33);
}

TEST_F(AnalogyTest, ARoundDocumentIsCheckedBeforeItIsPlayed) {
    open(kFixture);
    // Segment 2 exists; a string, a negative entry and a position past the pool are drawn instead; surplus
    // entries are ignored; a repeated content id is drawn again.
    host("getCurrentRoundGameData", R"({"SegId":[9,2],"Cid":[1,2,"x",-1,40,1,0,3,4,5,2,5,1,2,3,4,5,6,7]})");
    startGame(33, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->segment(), 2);
    const auto& q = manager()->questions();
    ASSERT_EQ(q.size(), 15u);
    EXPECT_EQ(q[0].code, "N1");
    EXPECT_EQ(q[0].contentId, 301);
    EXPECT_EQ(q[1].contentId, 203);
    std::set<int> ids;
    for (const auto& one : q)
        ids.insert(one.contentId);
    EXPECT_EQ(ids.size(), 12u); // N1 has six items for eight questions: repeats only once it is used up
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST_F(AnalogyTest, AnUnreadableRoundDocumentIsComposedHereAndNotPassedOn) {
    open(kFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "not json");
    startGame(33, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->questions().size(), 15u);
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

} // namespace gametest

namespace gametest {
// The common table's view of an Analogy round: the content ids in question order.
std::string analogyQuestions() {
    auto* scene = dynamic_cast<AN_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<AN_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out;
    for (const auto& q : layer->getGameManagerPtr()->questions())
        out += q.code + ":" + std::to_string(q.contentId) + " ";
    return out;
}
} // namespace gametest
