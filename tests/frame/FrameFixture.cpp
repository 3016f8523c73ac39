/*
 * Drives the game through the driver's JSON commands and turns the log in each reply into a flat
 * list that tests can compare. SetUp starts a driver on an empty directory and sets the shared
 * globals. The input helpers go through send, which appends to log_, and take empties that list.
 * Since takeHostCalls and takeSounds both filter what take returns, calling one also discards what
 * the other would have found.
 */
#include "frame/FrameFixture.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <unistd.h>

void FrameTest::SetUp() {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("qb-frame-" + std::to_string(::getpid()) + "-" + std::string(info->test_suite_name()) + "-" + info->name());
    // Process, suite and test name make up the path, so tests running side by side do not share
    // data; a leftover directory of the same name is cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    quibbet::drive::Options o;
    o.data = dir.string();
    o.builtAssets = QB_ASSETS_DIR;
    o.seeded = true;
    o.seed = 3;
    driver = std::make_unique<quibbet::drive::Driver>(o);
    send(R"({"do":"launch"})");
    take();

    // These globals outlive the driver, so each test sets them afresh. Expected strings are built
    // from them: onGameOver(70,33,9) is this score, game and skill.
    me_fScaleY = 1;
    me_bSound = true;
    me_bIsMultiplayer = false;
    me_eiGame = 33;
    me_eiSkill = 9;
    me_eiCurrentScore = 70;
    me_estrGNameAnalytics = "Analogy";
    me_eColorStartPagesPrim = {63, 81, 181};
    me_eColorStartPagesSecnd = {197, 202, 233};
    eng::settings::setInt("SKILL_NO", 4);
    frametest::handlerCalls().clear();
}

void FrameTest::TearDown() {
    // The driver goes first, while its data directory still exists.
    driver.reset();
    me_bIsMultiplayer = false;
    std::filesystem::remove_all(dir);
}

rapidjson::Document FrameTest::send(const std::string& line) {
    rapidjson::Document d;
    d.Parse(driver->handle(line).c_str());
    EXPECT_FALSE(d.HasParseError()) << line;
    EXPECT_FALSE(d.HasMember("error")) << line << ": " << (d.HasMember("error") ? d["error"].GetString() : "");
    if (d.HasMember("log")) {
        for (auto& e : d["log"].GetArray()) {
            Entry entry{e["frame"].GetInt(), ""};
            if (e.HasMember("host")) {
                rapidjson::StringBuffer b;
                rapidjson::Writer<rapidjson::StringBuffer> w(b);
                e["args"].Accept(w);
                std::string args = b.GetString();
                // Cutting the first and last character drops the array's brackets: [70,33,9]
                // becomes "host onGameOver(70,33,9)", and an empty array gives "()".
                entry.what = std::string("host ") + e["host"].GetString() + "(" + args.substr(1, args.size() - 2) + ")";
            } else if (e.HasMember("sound")) {
                entry.what = std::string("sound ") + e["sound"].GetString();
            } else if (e.HasMember("stopSounds")) {
                entry.what = "stopSounds";
            } else if (e.HasMember("missing")) {
                entry.what = std::string("missing ") + e["missing"].GetString();
            } else {
                continue;
            }
            log_.push_back(entry);
        }
    }
    return d;
}

void FrameTest::frames(int n) { send(R"({"do":"frames","count":)" + std::to_string(n) + "}"); }

void FrameTest::tap(eng::Vec2 p) {
    char line[160];
    std::snprintf(line, sizeof line, R"({"do":"touch","phase":"began","x":%g,"y":%g})", p.x, p.y);
    send(line);
    std::snprintf(line, sizeof line, R"({"do":"touch","phase":"ended","x":%g,"y":%g})", p.x, p.y);
    send(line);
    // The tap itself uses up one frame, which callers have to include when they count frames from
    // a press.
    frames(1);
}

void FrameTest::backKey() {
    send(R"({"do":"key"})");
    frames(1);
}

void FrameTest::setFlag(const char* key, bool value) {
    send(std::string(R"({"do":"setting","key":")") + key + R"(","value":)" + (value ? "true" : "false") + "}");
}

void FrameTest::startGame(frametest::GameOptions options, bool runToPlay) {
    auto scene = eng::make<frametest::FrameTestScene>(options);
    game_ = scene.get();
    eng::Director::get().runScene(scene);
    send(R"({"do":"stats"})"); // collects what the scene told the host as it was made
    if (runToPlay) {
        // One frame past the 210 of the countdown, so play has begun; the countdown's log is then
        // dropped.
        frames(kPlayFrame + 1);
        take();
    }
}

std::vector<FrameTest::Entry> FrameTest::take() { return std::exchange(log_, {}); }

std::vector<std::string> FrameTest::takeHostCalls() {
    std::vector<std::string> calls;
    // The filters are plain prefix tests, so a call whose name starts with "get" or "is" is
    // dropped; substr(5) removes "host ".
    for (auto& e : take())
        if (e.what.rfind("host ", 0) == 0 && e.what.rfind("host get", 0) != 0 && e.what.rfind("host is", 0) != 0)
            calls.push_back(e.what.substr(5));
    return calls;
}

std::vector<std::string> FrameTest::takeSounds() {
    std::vector<std::string> sounds;
    for (auto& e : take()) {
        if (e.what == "stopSounds")
            sounds.push_back("stop");
        else if (e.what == "sound Sound/Button_Tap.mp3")
            sounds.push_back("tap");
        else if (e.what.rfind("sound ", 0) == 0)
            sounds.push_back(e.what.substr(6));
    }
    return sounds;
}
