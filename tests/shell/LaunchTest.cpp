// The launch: the host calls it makes, the settings it writes on the first and later launches, and the scale
// factor and anchors it derives from the frame.

#include "ShellFixture.h"

#include "engine/Director.h"
#include "engine/Settings.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/LaunchScene.h"

namespace {

using LaunchTest = ShellTest;

// The section text is read as a leading number: "" and "abc" give 0 and so initialise, while "
// 12x" gives 12 and does not.
TEST_F(LaunchTest, FirstSceneAsksTheHostToInitialiseOnlyForSectionZero) {
    struct Case {
        const char* section;
        bool initialises;
    };
    for (Case c : {Case{"0", true}, Case{"", true}, Case{"abc", true}, Case{"3", false}, Case{" 12x", false}}) {
        // Each case needs a new process, because the launch happens once per start. The host's
        // answer has to be set before the launch asks for it.
        start();
        send(std::string(R"({"do":"host","answers":{"getSectionID":")") + c.section + "\"}}");
        Calls expected = {"getDeviceName[]", "getSectionID[]"};
        if (c.initialises)
            expected.push_back("initialize[]");
        EXPECT_EQ(hostCalls(send(R"({"do":"launch"})")), expected) << "section '" << c.section << "'";
        // Thirty further frames must bring no second request.
        EXPECT_EQ(framesCalls(30), Calls{});
    }
}

TEST_F(LaunchTest, TheSceneChooserRunsTheSceneItPicks) {
    start();
    send(R"({"do":"launch"})");
    eng::Scene* launchScene = eng::Director::get().runningScene();
    // An unknown number gives null and leaves the running scene in place. A frame is run before
    // checking, because a scene change takes effect only then.
    EXPECT_EQ(chooseScene(5), nullptr);
    framesCalls(1);
    EXPECT_EQ(eng::Director::get().runningScene(), launchScene);

    auto transit = chooseScene(4);
    framesCalls(1);
    EXPECT_EQ(eng::Director::get().runningScene(), transit.get());
    // Number 0 is the first scene again. It repeats the section question and the initialisation
    // but not the device name, which belongs to the launch itself.
    auto again = chooseScene(0);
    EXPECT_EQ(framesCalls(1), (Calls{"getSectionID[]", "initialize[]"}));
    EXPECT_EQ(eng::Director::get().runningScene(), again.get());
}

TEST_F(LaunchTest, FirstLaunchWritesTheDefaults) {
    start();
    send(R"({"do":"launch"})");
    using namespace eng::settings;
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(getInt("QUESTIONCOUNTCH", -1), 0);
    EXPECT_TRUE(getBool("vibrate"));
    EXPECT_TRUE(getBool("IsNotFristTimeLaunch"));
    EXPECT_TRUE(getBool("Sound"));
    EXPECT_EQ(getInt("PREV_SEGMENT_NUM", -1), 0);
    EXPECT_TRUE(getBool("SCORE_INITIALIZTIONS"));
    EXPECT_TRUE(getBool("ISPREVIOUSSKILL"));
    // Both ends and the middle of the range 1 to 35 for which score keys are written.
    for (int id : {1, 17, 35}) {
        EXPECT_EQ(getInt("Score_Game_" + std::to_string(id), -1), 0) << id;
        EXPECT_EQ(getInt("Previous_Score_" + std::to_string(id), -1), 0) << id;
    }
    // Scores stop at 35, while the skill and segment keys below go up to 36. For game 36 a reader
    // must expect no score key.
    EXPECT_FALSE(has("Score_Game_36"));
    EXPECT_FALSE(has("Score_Game_0"));
    for (int id : {1, 36}) {
        EXPECT_EQ(getInt("PREV_SKILL_" + std::to_string(id)), 1) << id;
        EXPECT_EQ(getInt("PREV_SEGMENT_" + std::to_string(id)), 1) << id;
    }
    EXPECT_FALSE(has("PREV_SKILL_37"));
    EXPECT_EQ(GameStateManager::getInstance()->getGameState(), GameStateIdle);
    EXPECT_EQ(send(R"({"do":"look"})")["state"].GetInt(), 0);
}

TEST_F(LaunchTest, OnlyTheExactDeviceNameSamsungTurnsVibrationOff) {
    for (auto [device, vibrate] : {std::pair{"Samsung", false}, {"samsung", true}, {"Samsung ", true}, {"", true}}) {
        start();
        // Stores the opposite of the expected value first, so the check can pass only if the
        // launch writes the setting itself.
        eng::settings::setBool("vibrate", !vibrate);
        send(std::string(R"({"do":"host","answers":{"getDeviceName":")") + device + "\"}}");
        send(R"({"do":"launch"})");
        EXPECT_EQ(eng::settings::getBool("vibrate"), vibrate) << "'" << device << "'";
    }
}

// Changes every kind of setting between two launches. The player's values survive the second one,
// but the question counter goes back to 0 each time.
TEST_F(LaunchTest, LaterLaunchesKeepSoundScoresAndSkills) {
    start();
    send(R"({"do":"launch"})");
    send(R"({"do":"enableGameSounds","on":false})");
    send(R"({"do":"setting","key":"Score_Game_3","value":70})");
    send(R"({"do":"setting","key":"PREV_SKILL_4","value":6})");
    send(R"({"do":"setting","key":"QUESTIONCOUNTCH","value":5})");
    start(); // a new process on the same data
    send(R"({"do":"launch"})");
    EXPECT_FALSE(send(R"({"do":"setting","key":"Sound"})")["value"].GetBool());
    EXPECT_EQ(send(R"({"do":"setting","key":"Score_Game_3"})")["value"].GetInt(), 70);
    EXPECT_EQ(send(R"({"do":"setting","key":"PREV_SKILL_4"})")["value"].GetInt(), 6);
    EXPECT_EQ(send(R"({"do":"setting","key":"QUESTIONCOUNTCH"})")["value"].GetInt(), 0);
}

// The default frame has the proportions of the 640 by 1136 design size, so the factor is 1 and the
// anchors sit 52 below the top: 1136 - 52 = 1084.
TEST_F(LaunchTest, ScaleFactorAnchorsAndColoursFollowTheFrame) {
    start();
    send(R"({"do":"launch"})");
    EXPECT_EQ(me_fScaleY, 1.0f);
    EXPECT_EQ(me_fWinSizeWidth, 640);
    EXPECT_EQ(me_fWinSizeHeight, 1136);
    EXPECT_EQ(Score_labelPos, eng::Vec2(544, 1084));
    EXPECT_EQ(Life_Pos, eng::Vec2(150, 1084));
    EXPECT_EQ(_SetPos, eng::Vec2(384, 1084));
    EXPECT_EQ(me_eWPrimaryColor, (eng::Color3B{250, 250, 250}));
    EXPECT_EQ(me_eRightAnsColor, (eng::Color3B{90, 176, 90}));
    EXPECT_EQ(me_eWrongAnsColor, (eng::Color3B{238, 43, 42}));
    EXPECT_EQ(me_lifeColor, (eng::Color3B{244, 244, 244}));
    EXPECT_EQ(me_ePrimarySize, eng::Size(350, 150));

    start("720x1600");
    send(R"({"do":"launch"})");
    // 1.775 is 1136 / 640, so the factor compares the frame's proportions with the design's: 0.45
    // * 1.775 = 0.79875. The check is for exact equality, so the order of the float operations
    // matters here.
    const float scale = (720.0f / 1600.0f) * 1.775f;
    EXPECT_EQ(me_fScaleY, scale);
    // The distance from the top shrinks with the factor: 52 * 0.79875 is about 41.5, which puts
    // the label near 1094.5.
    EXPECT_EQ(Score_labelPos.y, 1136 - 52 * scale);
    EXPECT_EQ(convertHeight(1136), 1136);
    EXPECT_FLOAT_EQ(convertHeight(1036), 1136 - 100 * scale);
}

} // namespace
