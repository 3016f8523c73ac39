// Analytics events reach the host as exact JSON text; the stopwatches skip paused time.

#include "ShellFixture.h"

#include "engine/Platform.h"
#include "shell/EventManager.h"

#include <stdexcept>

namespace {

// Starts and launches the module afresh for each test. Events go through the real EventManager and
// are read back from the log in the module's answers, while time moves only by waitMs() or by
// frames.
class AnalyticsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start();
        send(R"({"do":"launch"})");
    }
    // Moves the test clock without sleeping. The engine counts in microseconds, hence the factor
    // of 1000; a negative value turns the clock back.
    static void waitMs(int64_t ms) { eng::clock::advanceMicros(ms * 1000); }
    // Bound when the fixture is constructed, before SetUp() runs, so start() must keep the same
    // instance.
    EventManager& clocks = *EventManager::getInstance();
};

TEST_F(AnalyticsTest, EventsArePostedAsCompactJsonInTheOrderBuilt) {
    EventBuilder started(EventBuilder::EVENT_GAME_STARTED);
    started.addParameter(EventBuilder::PARAM_GAME_ID, "7");
    // Values are handed over as text. The type written beside them comes from the parameter: "3"
    // is a long here, while the "7" of the game id stays a string.
    started.addParameter(EventBuilder::PARAM_ATTEMPT_NO, "3");
    EventManager::getInstance()->postEvent(&started);

    EventBuilder quit(EventBuilder::EVENT_GAME_QUIT);
    EventManager::getInstance()->postEvent(&quit);

    EventBuilder odd(EventBuilder::EVENT_CONTENT_PROGRESSION);
    // A quote and a backslash, which must come out escaped for the text to stay valid JSON.
    odd.addParameter(EventBuilder::PARAM_CONTENT_ID, R"(a"b\c)");
    odd.addSuccessParam(EventBuilder::SUCCESS_TRUE);
    // Adding a parameter again does not replace the first one: both success entries appear, in the
    // order of the calls.
    odd.addSuccessParam(EventBuilder::SUCCESS_FALSE);
    odd.addParameter(EventBuilder::PARAM_DIAL2_MAX_SPEED, "1.5");
    odd.addParameter(EventBuilder::PARAM_NO_WORDS_FOUND, "4");
    EventManager::getInstance()->postEvent(&odd);

    EventManager::getInstance()->PostAnalyticsFirebaseScreen("MP_AnalogyGamePlay");

    // Runs no frames; it only collects the host calls logged since the previous request. Those of
    // the launch went out with the answer in SetUp().
    auto r = send(R"({"do":"frames","count":0})");
    std::vector<std::string> texts;
    std::vector<std::string> methods;
    for (auto& e : r["log"].GetArray()) {
        methods.push_back(e["host"].GetString());
        texts.push_back(e["args"][0].GetString());
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"postFirebaseAnalyticsEvents", "postFirebaseAnalyticsEvents",
                                                 "postFirebaseAnalyticsEvents", "postFirebaseAnalyticsScreen"}));
    // Has to stop the test on a wrong count, since the four elements are indexed next.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], R"({"game_started":[{"key":"game_id","value":"7","type":"string"},)"
                        R"({"key":"attempt_no","value":"3","type":"long"}]})");
    // An event without parameters still carries its empty list.
    EXPECT_EQ(texts[1], R"({"game_quit":[]})");
    EXPECT_EQ(texts[2], R"({"content_progression":[{"key":"content_id","value":"a\"b\\c","type":"string"},)"
                        R"({"key":"success","value":"1","type":"long"},{"key":"success","value":"0","type":"long"},)"
                        R"({"key":"dial2_max_speed","value":"1.5","type":"double"},)"
                        R"({"key":"no_words_found","value":"4","type":"long"}]})");
    // A screen is posted as its bare name, not as JSON.
    EXPECT_EQ(texts[3], "MP_AnalogyGamePlay");
}

TEST_F(AnalyticsTest, EveryEventTypeHasItsNameAndOutOfRangeValuesAddNothing) {
    const char* names[] = {"game_started",       "game_completed",      "game_quit",
                           "content_difficulty", "content_progression", "game_score"};
    // The table follows the values of EVENT_TYPE from 0 to 5, so reordering the enum breaks this
    // check.
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(EventBuilder(EventBuilder::EVENT_TYPE(t)).getEventAsString(),
                  std::string("{\"") + names[t] + "\":[]}");
    EventBuilder e(EventBuilder::EVENT_GAME_SCORE);
    EXPECT_THROW(e.addParameter(EventBuilder::PARAMS(28), "x"), std::out_of_range);
    EXPECT_THROW(e.addSuccessParam(EventBuilder::SUCCESS_VAL(2)), std::out_of_range);
    EXPECT_THROW(EventBuilder(EventBuilder::EVENT_TYPE(6)), std::out_of_range);
    // Both refused calls threw before anything was written, so the builder is still usable and its
    // list is empty.
    EXPECT_EQ(e.getEventAsString(), R"({"game_score":[]})");
    EXPECT_EQ(e.lookUpType(EventBuilder::PARAM_HAND1_MAX_SPEED), 2);
    EXPECT_EQ(e.lookUpType(EventBuilder::PARAM_SKILL_ID), 0);
    EXPECT_EQ(e.lookUpType(EventBuilder::PARAM_ATTEMPT_TIME), 1);
}

// One pause or resume acts on both watches, the one for the question and the one for the whole
// game.
TEST_F(AnalyticsTest, StopwatchesSkipThePausedTime) {
    clocks.startTimer();
    clocks.startTimerforwholeGame();
    EXPECT_EQ(clocks.fetchTimer(), 0);
    waitMs(250);
    clocks.PauseTime();
    waitMs(10'000);
    clocks.ResumeTime();
    // The ten seconds between pause and resume are gone: the watch goes on from its frozen 250,
    // and 100 more make 350.
    EXPECT_EQ(clocks.fetchTimer(), 250);
    waitMs(100);
    EXPECT_EQ(clocks.fetchTimer(), 350);
    EXPECT_EQ(clocks.fetchgameTimer(), 350);

    // A second pause without a resume counts the time since the first.
    clocks.PauseTime();
    waitMs(40);
    clocks.PauseTime();
    waitMs(5'000);
    // The second pause froze 350 + 40 = 390. The five seconds after it are skipped.
    clocks.ResumeTime();
    EXPECT_EQ(clocks.fetchTimer(), 390);

    // The offsets start a watch that far back; a backwards step of the clock still reads positive.
    clocks.startTimer(1200);
    EXPECT_EQ(clocks.fetchTimer(), 1200);
    clocks.startTimer();
    waitMs(-30);
    EXPECT_EQ(clocks.fetchTimer(), 30);
}

// Resuming sets the watch to the last frozen reading whether or not a pause came first, so the 500
// ms that ran are lost. Callers must pair the two calls.
TEST_F(AnalyticsTest, AResumeWithoutAPauseJumpsToTheLastFrozenReading) {
    clocks.startTimer();
    waitMs(500);
    clocks.ResumeTime(); // frozen reading is still 0 from the fresh module
    EXPECT_EQ(clocks.fetchTimer(), 0);
}

TEST_F(AnalyticsTest, TheBackgroundPausesBothWatches) {
    clocks.startTimer();
    clocks.startTimerforwholeGame();
    // Sixty frames are one second of clock time, which is the 1000 expected from both watches at
    // the end.
    send(R"({"do":"frames","count":60})");
    send(R"({"do":"background"})");
    // A setting request without a value reads the setting instead of writing it.
    EXPECT_TRUE(send(R"({"do":"setting","key":"APP_IN_BACKGROUND"})")["value"].GetBool());
    send(R"({"do":"frames","count":600})"); // ten seconds of wall clock
    send(R"({"do":"foreground"})");
    EXPECT_EQ(clocks.fetchTimer(), 1000);
    EXPECT_EQ(clocks.fetchgameTimer(), 1000);
    EXPECT_TRUE(send(R"({"do":"setting","key":"APP_IN_BACKGROUND"})")["value"].GetBool()); // the frame clears it
}

} // namespace
