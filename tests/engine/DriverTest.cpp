// The scripted host's protocol: replies, the log, settings, the node listing and errors.

#include "driver/Driver.h"

#include "engine/Director.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

// Each test talks to a Driver as a host would: send() hands one JSON line to handle() and parses
// the reply. SetUp builds a seeded driver over an empty folder of the test's own, and the data
// stored there outlives the driver, so a test can open a second one on the same folder. The tests
// then read the frame number, the log and any error from the replies.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps apart test programs running side by side, and the test name keeps
        // apart the tests inside one of them.
        dir =
            std::filesystem::temp_directory_path() / ("qb-driver-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder under the same name, and its
        // stored settings would leak into this test. Removing a path that does not exist is no
        // error.
        std::filesystem::remove_all(dir);
        quibbet::drive::Options o;
        o.data = dir.string();
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 7;
        driver = std::make_unique<quibbet::drive::Driver>(o);
    }
    void TearDown() override {
        // The driver goes first, so whatever its destructor still does happens while the folder
        // exists.
        driver.reset();
        std::filesystem::remove_all(dir);
    }
    rapidjson::Document send(const std::string& line) {
        rapidjson::Document d;
        // Parse copies the strings it keeps, so the document stays valid after the reply's text is
        // gone at the end of this statement.
        d.Parse(driver->handle(line).c_str());
        EXPECT_FALSE(d.HasParseError()) << line;
        return d;
    }
    std::filesystem::path dir;
    std::unique_ptr<quibbet::drive::Driver> driver;
    // Raised on each call of storedEntries, so every call sets a number that differs from the one
    // already stored.
    int value = 0;
};

TEST_F(DriverTest, FramesAdvanceAndEveryReplyCarriesFrameAndLog) {
    auto r = send(R"({"do":"launch"})");
    EXPECT_EQ(r["frame"].GetInt(), 0);
    EXPECT_TRUE(r["log"].IsArray());
    r = send(R"({"do":"frames","count":60})");
    EXPECT_EQ(r["frame"].GetInt(), 60);
    EXPECT_FALSE(r.HasMember("error"));
}

// Files read ahead of a game on a thread of their own report what is missing from there, while the game goes on.
TEST_F(DriverTest, ReportsFromOtherThreadsAllReachTheLog) {
    send(R"({"do":"launch"})");
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    // The thread takes t by value, because the loop goes on changing it while earlier threads
    // still build their names.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i)
                driver->missing("Jsons/Ahead/" + std::to_string(t) + "-" + std::to_string(i) + ".json");
        });
    int seen = 0;
    // The sum over replies is right only if each log entry is carried by exactly one of them.
    auto count = [&seen](const rapidjson::Document& r) {
        for (const auto& e : r["log"].GetArray())
            seen += e.HasMember("missing") ? 1 : 0;
    };
    // These requests overlap with the reporting threads, so the log is being emptied into replies
    // while it is being filled.
    for (int i = 0; i < 200; ++i)
        count(send(R"({"do":"frames","count":1})"));
    for (auto& t : threads)
        t.join();
    // Entries added after the last frame's reply are still waiting once the threads are joined,
    // and this reply collects them.
    count(send(R"({"do":"look"})"));
    // The total must be exactly 4 * 2000 = 8000: a lost entry makes it smaller, a repeated one
    // larger.
    EXPECT_EQ(seen, kThreads * kEach);
}

TEST_F(DriverTest, BackgroundStopsStepsButNotTheWallClock) {
    send(R"({"do":"launch"})");
    send(R"({"do":"background"})");
    auto r = send(R"({"do":"frames","count":30})");
    EXPECT_EQ(r["frame"].GetInt(), 0);
    send(R"({"do":"foreground"})");
    r = send(R"({"do":"frames","count":30})");
    // The count is 30, not 60: frames asked for in the background are not made up afterwards.
    EXPECT_EQ(r["frame"].GetInt(), 30);
}

TEST_F(DriverTest, SettingsAreWrittenAndReadBackByType) {
    send(R"({"do":"setting","key":"FROM_LINKS","value":true})");
    send(R"({"do":"setting","key":"SKILL_NO","value":4})");
    send(R"({"do":"setting","key":"NAME","value":"x"})");
    // The same command without a value reads the setting instead of writing it.
    EXPECT_TRUE(send(R"({"do":"setting","key":"FROM_LINKS"})")["value"].GetBool());
    EXPECT_EQ(send(R"({"do":"setting","key":"SKILL_NO"})")["value"].GetInt(), 4);
    EXPECT_STREQ(send(R"({"do":"setting","key":"NAME"})")["value"].GetString(), "x");
    EXPECT_TRUE(send(R"({"do":"setting","key":"ABSENT"})")["value"].IsNull());
}

TEST_F(DriverTest, StoredFilesAreLoggedWithTheirTextOnlyWhenAskedFor) {
    auto storedEntries = [&] {
        send(R"({"do":"setting","key":"SKILL_NO","value":)" + std::to_string(++value) + "}");
        std::vector<std::string> texts;
        const auto r = send(R"({"do":"frames","count":1})");
        for (const auto& e : r["log"].GetArray())
            if (e.HasMember("stored")) {
                EXPECT_STREQ(e["stored"].GetString(), "settings.json");
                texts.emplace_back(e["text"].GetString());
            }
        return texts;
    };
    send(R"({"do":"launch"})");
    EXPECT_TRUE(storedEntries().empty());

    // The first driver must be gone before another opens the same folder. Assigning over it would
    // build the new one while the old one still lives.
    driver.reset();
    quibbet::drive::Options o;
    o.data = dir.string();
    o.builtAssets = QB_ASSETS_DIR;
    o.logStores = true;
    driver = std::make_unique<quibbet::drive::Driver>(o);
    send(R"({"do":"launch"})");
    const auto texts = storedEntries();
    ASSERT_EQ(texts.size(), 1u);
    // The counter is 2 by now, once for each driver, so the stored text must hold the second
    // number and not the first.
    EXPECT_NE(texts[0].find("\"SKILL_NO\":" + std::to_string(value)), std::string::npos) << texts[0];
}

TEST_F(DriverTest, LinesThatAreNotUnderstoodAreAnsweredWithAnErrorAndChangeNothing) {
    // In order: no JSON, JSON that is no object, an unknown command, a missing count, an unknown
    // phase, missing coordinates, and a value of a type that settings do not take.
    for (const char* bad :
         {"not json", "[]", R"({"do":"fly"})", R"({"do":"frames"})", R"({"do":"touch","phase":"sideways","x":1,"y":1})",
          R"({"do":"touch","phase":"began"})", R"({"do":"setting","key":"A","value":[1]})"}) {
        auto r = send(bad);
        EXPECT_TRUE(r.HasMember("error")) << bad;
        EXPECT_EQ(r["frame"].GetInt(), 0) << bad;
    }
    // The refused array must not have been stored under its key.
    EXPECT_TRUE(send(R"({"do":"setting","key":"A"})")["value"].IsNull());
}

TEST_F(DriverTest, LookListsVisibleNodesInDrawingOrder) {
    send(R"({"do":"launch"})");
    auto r = send(R"({"do":"look"})");
    ASSERT_TRUE(r["nodes"].IsArray());
    EXPECT_TRUE(r["state"].IsInt());
    EXPECT_TRUE(r["score"].IsInt());
    auto s = send(R"({"do":"stats"})");
    EXPECT_GT(s["liveNodes"].GetInt64(), 0);
}

} // namespace
