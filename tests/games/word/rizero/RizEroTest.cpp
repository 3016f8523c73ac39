// RizEro played through the scripted host on a small fixture: three difficulties, fifteen sentences, some
// with an explanation. No game id opens the game, so each test puts its scene on the stage itself.

#include "games/kit/GameFixture.h"

#include "games/word/rizero/SN_GamePlayManager.h"
#include "games/word/rizero/SN_GameScene.h"
#include "games/word/rizero/SN_Round.h"

#include "engine/Files.h"
#include "frame/QB_HudLayer.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include <algorithm>
#include <unistd.h>

using namespace quibbet::rizero;

namespace gametest {

const std::string kRizEroFixture = std::string(QB_TESTS_DIR) + "/games/word/rizero/fixture";

class RizEroTest : public GameTest {
protected:
    static SN_GameScene* scene() { return dynamic_cast<SN_GameScene*>(eng::Director::get().runningScene()); }
    static SN_GamePlayManager* manager() { return runningManager<SN_GamePlayManager>(); }
    /// Launches, then opens the game's scene as the game-id switch would, and runs through the countdown.
    void begin(bool multiplayer = false) {
        send(R"({"do":"launch"})");
        me_eiGame = 5;
        me_bIsMultiplayer = multiplayer;
        me_estrGNameAnalytics = "RizEro";
        eng::Director::get().replaceScene(eng::make<SN_GameScene>());
        for (int i = 0; i < 900 && state() != 1; ++i)
            frames(1);
    }
    /// Presses CORRECT or WRONG: the right call of the sentence, or the other.
    void judge(bool right) {
        SN_GamePlayManager* m = manager();
        ASSERT_NE(m, nullptr);
        const bool correct = m->answer() == "true" || m->answer() == "TRUE";
        press(correct == right);
    }
    void press(bool correct) {
        CMenuItemImage* b = correct ? manager()->correctButton() : manager()->wrongButton();
        const eng::Vec2 at = b->parent()->convertToWorldSpace(b->position());
        tap(at.x, at.y);
    }
    void tapContinue() {
        float x = 0, y = 0;
        ASSERT_TRUE(find("CONTINUE", x, y));
        tap(x, y);
    }
    /// Plays a sentence: waits for the buttons, calls it and goes through the explanation when one comes.
    void play(bool right) {
        seconds(0.5f);
        const size_t index = static_cast<size_t>(manager()->currentIndex());
        judge(right);
        seconds(1.0f);
        if (manager() && manager()->explanationShown()) {
            tapContinue();
            seconds(1.1f);
        } else {
            seconds(0.4f);
        }
        if (manager()) {
            EXPECT_EQ(static_cast<size_t>(manager()->currentIndex()), index + 1);
        }
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/SN_GameData.json").value_or(""); }
};

TEST_F(RizEroTest, AGoodPlayerCallsEverySentenceRightAndNothingIsPostedOrWritten) {
    open(kRizEroFixture);
    begin();
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->contentIds(), (std::vector<int>{1, 21, 2, 22, 3, 21, 1, 22, 2, 21, 3, 22, 1, 21, 2}));
    const std::string before = progressDocument();
    for (int s = 0; s < 15; ++s)
        play(true);
    seconds(1);
    // Eight sentences of 10 points and seven of 20.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "220");
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_EQ(progressDocument(), before);
}

TEST_F(RizEroTest, APoorPlayerScoresNothingAndTheTimeOutShowsTheRightCall) {
    open(kRizEroFixture);
    begin();
    ASSERT_NE(manager(), nullptr);
    // The first sentence is correct; let it time out: CORRECT turns green and the buttons stay shut.
    seconds(20.1f);
    EXPECT_EQ(manager()->correctButton()->normalImage()->color(), SN_GameObject::kRight);
    EXPECT_FALSE(manager()->correctButton()->isEnabled());
    EXPECT_FALSE(manager()->wrongButton()->isEnabled());
    press(true);
    seconds(1.4f);
    EXPECT_EQ(manager()->currentIndex(), 1);
    EXPECT_EQ(manager()->correctButton()->normalImage()->color(), eng::Color3B::WHITE);
    // The second is faulty: a time-out colours WRONG and draws the correction.
    seconds(20.6f);
    EXPECT_EQ(manager()->wrongButton()->normalImage()->color(), SN_GameObject::kRight);
    eng::Label* sentence = manager()->sentence()->label();
    auto* fix = dynamic_cast<eng::Label*>(sentence->childByTag(SN_GameObject::kCorrectionTag));
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->string(), "were");
    EXPECT_NE(sentence->childByTag(SN_GameObject::kPointerTag), nullptr);
    seconds(1.4f);
    for (int s = 2; s < 15; ++s)
        play(false);
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST_F(RizEroTest, TheSpanIsSetApartAndBoxedAndAFaultySentenceShowsItsCorrection) {
    open(kRizEroFixture);
    host("getCurrentRoundGameData", R"({"SegId":[2],"Cid":[1,0]})");
    begin(true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->segment(), 2);
    // "A [big dog] ran.": a space each side of the span, its own space drawn as '!', seven boxes.
    SN_GameObject* o = manager()->sentence();
    EXPECT_EQ(o->label()->string(), "A  big!dog  ran.");
    EXPECT_EQ(o->boxCount(), 7);
    seconds(0.5f);
    judge(true);
    seconds(0.2f);
    EXPECT_EQ(o->label()->childByTag(3)->color(), SN_GameObject::kRight);
    seconds(1.3f);
    // "He [don't] know." called correct: the span struck through, the correction and the pointer above it.
    o = manager()->sentence();
    EXPECT_EQ(o->label()->string(), "He  don't  know.");
    seconds(0.5f);
    judge(false);
    seconds(0.2f);
    EXPECT_EQ(manager()->correctButton()->normalImage()->color(), SN_GameObject::kWrong);
    eng::Label* label = o->label();
    for (int t = 0; t < 10; ++t)
        EXPECT_NE(label->childByTag(t), nullptr) << t; // five boxes and five strike lines
    EXPECT_NE(label->childByTag(SN_GameObject::kCorrectionTag), nullptr);
    // The explanation waits for CONTINUE; two quick touches move on once, and both buttons come back plain.
    seconds(1.0f);
    ASSERT_TRUE(manager()->explanationShown());
    tapContinue();
    frames(2);
    tapContinue();
    seconds(0.7f);
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(label->childByTag(t), nullptr) << t;
    EXPECT_EQ(label->childByTag(SN_GameObject::kCorrectionTag), nullptr);
    seconds(0.6f);
    EXPECT_EQ(manager()->currentIndex(), 2);
    EXPECT_EQ(manager()->sentenceNo(), 3);
    EXPECT_EQ(manager()->correctButton()->normalImage()->color(), eng::Color3B::WHITE);
    EXPECT_EQ(manager()->answerRecord(), (std::vector<int>{1, 0}));
}

TEST_F(RizEroTest, ResumeReopensOnlyButtonsThatWereOpen) {
    open(kRizEroFixture);
    begin();
    seconds(0.5f);
    judge(true);
    // Paused and resumed while the sentence is judged: the buttons stay shut and a press does nothing.
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(0.6f);
    send(R"({"do":"key"})");
    seconds(0.3f);
    EXPECT_EQ(state(), 1);
    EXPECT_FALSE(manager()->correctButton()->isEnabled());
    press(false);
    seconds(1.2f);
    EXPECT_EQ(manager()->currentIndex(), 1);
    EXPECT_EQ(calls("onGameOver").size(), 0u);
    seconds(0.6f);
    EXPECT_TRUE(manager()->correctButton()->isEnabled());
}

TEST_F(RizEroTest, RestartBuildsTheGameAgainAndHomeLeavesWithoutAnEvent) {
    open(kRizEroFixture);
    begin();
    auto* first = scene();
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(0.6f);
    float x, y;
    ASSERT_TRUE(find("Restart", x, y) || find("RESTART", x, y));
    tap(x, y);
    seconds(1);
    ASSERT_NE(scene(), nullptr);
    EXPECT_NE(scene(), first);
    for (int i = 0; i < 300 && state() != 1; ++i)
        frames(1);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->sentenceNo(), 1);
    tap(50, 1136 - 52 * me_fScaleY);
    seconds(0.6f);
    ASSERT_TRUE(find("Home", x, y) || find("HOME", x, y));
    tap(x, y);
    seconds(1);
    EXPECT_EQ(calls("gotoHome").size(), 1u);
    EXPECT_TRUE(calls("onGameOver").empty());
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST_F(RizEroTest, ReadPositionsTakeTheFurtherOfTheLocalAndTheHostsCopy) {
    struct Case {
        const char* local;
        const char* host;
        std::vector<int> firstIds; // of the first four sentences: difficulties 1, 2, 1, 2
        std::vector<int> afterFirst;
    };
    const std::vector<Case> cases{
        // The host is further on for two pools; the local copy for the first, whose last entry comes first.
        {"[2,0,0]", "[1,1,1]", {3, 22, 1, 21}, {0, 1, 1}},
        // The local position past the first pool is the further one, and starts that pool again.
        {"[3,0,0]", "[1,0,0]", {1, 21, 2, 22}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        open(kRizEroFixture);
        std::filesystem::create_directories(dir);
        eng::files::writeAtomic(dir.string() + "/SN_GameData.json",
                                std::string(R"({"RizeroStats":{"RizeroReadData":{"Content":)") + c.local +
                                    R"(,"ContentCount":[0,0,0]}}})");
        host("getUserTrackingData",
             std::string(R"({"RizeroStats":{"RizeroReadData":{"Content":)") + c.host + R"(,"ContentCount":[5,0,0]}}})");
        setting("IS_RIZERO_FIRSTLAUNCH", true);
        begin();
        ASSERT_NE(manager(), nullptr);
        EXPECT_EQ(std::vector<int>(manager()->contentIds().begin(), manager()->contentIds().begin() + 4), c.firstIds);
        // Only the shown sentence has moved on, in memory.
        EXPECT_EQ(manager()->readPositions(), c.afterFirst);
    }
}

TEST_F(RizEroTest, AnOwnRoundGoesToTheHostAndAHostRoundWithATextSegmentIsPlayedAsItStands) {
    open(kRizEroFixture);
    host("getCurrentRoundGameData", "");
    begin(true);
    ASSERT_NE(manager(), nullptr);
    const auto sent = calls("setCurrentRoundGameData");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args.at(0), me_estrCurrentMulData);
    rapidjson::Document d;
    d.Parse(me_estrCurrentMulData.c_str());
    ASSERT_TRUE(d.IsObject());
    EXPECT_STREQ(d["SegId"][0].GetString(), "1");
    ASSERT_EQ(d["Cid"].Size(), 15u);
    const std::string own = me_estrCurrentMulData;

    driver.reset();
    log.clear();
    open(kRizEroFixture, 99);
    host("getCurrentRoundGameData", own);
    begin(true);
    ASSERT_NE(manager(), nullptr);
    std::vector<int> wanted;
    for (size_t k = 0; k < 15; ++k) {
        const int p = d["Cid"][static_cast<rapidjson::SizeType>(k)].GetInt();
        wanted.push_back(k % 2 == 0 ? std::vector<int>{1, 2, 3}[size_t(p)] : std::vector<int>{21, 22}[size_t(p)]);
    }
    EXPECT_EQ(manager()->contentIds(), wanted);
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
}

TEST(RizEroRound, DifficultiesSwingBetweenTheLastTwoAndAOneEntryListRepeats) {
    EXPECT_EQ(SN_Round::difficulties({1, 2, 3}), (std::vector<int>{1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3}));
    EXPECT_EQ(SN_Round::difficulties({4}), std::vector<int>(15, 4));
    EXPECT_TRUE(SN_Round::difficulties({}).empty());
}

TEST_F(RizEroTest, ADamagedContentFileLeavesForHomeWithNoScore) {
    const std::filesystem::path broken =
        std::filesystem::temp_directory_path() / ("qb-rizero-broken-" + std::to_string(::getpid()));
    std::filesystem::remove_all(broken);
    std::filesystem::copy(kRizEroFixture, broken, std::filesystem::copy_options::recursive);
    eng::files::writeAtomic((broken / "Jsons/RizEro/Content.json").string(), "{\"1\": [");
    open(broken.string());
    begin();
    seconds(2);
    EXPECT_TRUE(calls("onGameOver").empty());
    EXPECT_EQ(calls("gotoHome").size(), 1u);
    std::filesystem::remove_all(broken);
}

// The host is asked for its copy of the progress, or for its round, once the scores have read and before the
// segments: a damaged score file leaves it unasked, a damaged segment or content file does not.
TEST_F(RizEroTest, TheHostIsAskedOnceTheScoresHaveRead) {
    struct Case {
        const char* file;
        bool multiplayer;
        size_t asked;
    };
    const std::vector<Case> cases{{"Jsons/RizEro/Score.json", false, 0},   {"Jsons/RizEro/Segment.json", false, 1},
                                  {"Jsons/RizEro/Content.json", false, 1}, {"Jsons/RizEro/Score.json", true, 0},
                                  {"Jsons/RizEro/Segment.json", true, 1},  {"Jsons/RizEro/Content.json", true, 1}};
    const std::filesystem::path broken =
        std::filesystem::temp_directory_path() / ("qb-rizero-order-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.multiplayer ? " two players" : " one player"));
        std::filesystem::remove_all(broken);
        std::filesystem::copy(kRizEroFixture, broken, std::filesystem::copy_options::recursive);
        eng::files::writeAtomic((broken / c.file).string(), "[");
        log.clear();
        open(broken.string());
        begin(c.multiplayer);
        seconds(1);
        EXPECT_EQ(calls(c.multiplayer ? "getCurrentRoundGameData" : "getUserTrackingData").size(), c.asked);
        EXPECT_EQ(calls("gotoHome").size(), 1u);
        EXPECT_TRUE(calls("onGameOver").empty());
        driver.reset();
    }
    std::filesystem::remove_all(broken);
}

} // namespace gametest
