/*
 * Plays one game from a test by sending a driver one-line JSON commands and reading its JSON
 * replies. open() makes the driver and an emptied folder named after the running test, and has to
 * come before any command. Each command goes through send(), which also appends what the reply
 * logged to the shared `log`. calls(), events() and eventNames() work from that list alone, so
 * they see just what earlier commands brought back.
 */
#include "GameFixture.h"

#include "engine/Files.h"
#include "engine/Settings.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace gametest {

void GameTest::open(const std::string& fixture, uint32_t seed, int width, int height) {
    // Null outside a running test, so open() has to be called from a test or its set-up.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("qb-game-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + info->name();
    // Parameterised tests have slashes in their names: Games/SkillTableTest would become nested
    // folders, and here becomes Games-SkillTableTest.
    std::replace(name.begin(), name.end(), '/', '-');
    dir = std::filesystem::temp_directory_path() / name;
    eng::files::finishWrites(); // a driver still open may be saving into the folder
    std::filesystem::remove_all(dir);
    quibbet::drive::Options o;
    o.data = dir.string();
    o.builtAssets = QB_ASSETS_DIR;
    if (!fixture.empty())
        o.assets.push_back(fixture);
    o.seeded = true;
    o.seed = seed;
    o.width = width;
    o.height = height;
    driver = std::make_unique<quibbet::drive::Driver>(o);
}

void GameTest::TearDown() {
    // The driver goes before the folder it was given for its data. A second call finds neither and
    // does nothing, which lets a test call TearDown itself before the framework does.
    driver.reset();
    std::filesystem::remove_all(dir);
}

rapidjson::Document GameTest::send(const std::string& line) {
    rapidjson::Document d;
    d.Parse(driver->handle(line).c_str());
    EXPECT_FALSE(d.HasParseError()) << line;
    EXPECT_FALSE(d.HasMember("error")) << line;
    if (d.HasMember("log"))
        for (const auto& e : d["log"].GetArray()) {
            // A file, frame or text that was not there is kept as a call of "missing" with its name.
            if (e.HasMember("missing") && e["missing"].IsString()) {
                log.push_back({"missing", {e["missing"].GetString()}});
                continue;
            }
            // So is a sound, as a call of "sound", in its place among the host calls.
            if (e.HasMember("sound") && e["sound"].IsString()) {
                log.push_back({"sound", {e["sound"].GetString()}});
                continue;
            }
            if (!e.HasMember("host"))
                continue;
            // Arguments become text: a string stays as it is, the integer 12 becomes "12", true
            // becomes "true", and a value of another kind reads "false".
            HostCall c{e["host"].GetString(), {}};
            for (const auto& a : e["args"].GetArray())
                c.args.push_back(a.IsString() ? a.GetString()
                                 : a.IsInt()  ? std::to_string(a.GetInt())
                                              : (a.IsBool() && a.GetBool() ? "true" : "false"));
            log.push_back(c);
        }
    return d;
}

void GameTest::frames(int n) { send(R"({"do":"frames","count":)" + std::to_string(n) + "}"); }

void GameTest::tap(float x, float y) {
    for (const char* phase : {"began", "ended"})
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(x) + R"(,"y":)" +
             std::to_string(y) + "}");
    frames(1);
}

void GameTest::host(const std::string& method, const std::string& value) {
    std::string quoted;
    // Quotes and backslashes are escaped so that they cannot end the JSON string early: a"b is
    // sent as a\"b. Other characters pass unchanged, so a value must not hold line breaks.
    for (char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    send(R"({"do":"host","answers":{")" + method + R"(":")" + quoted + R"("}})");
}

void GameTest::setting(const std::string& key, bool value) {
    send(R"({"do":"setting","key":")" + key + R"(","value":)" + (value ? "true" : "false") + "}");
}

// Gives up silently after 900 frames, 15 seconds at the rate seconds() counts with, so a test that
// needs the game in play has to check state() itself.
void GameTest::startGame(int game, bool multiplayer) {
    setting("ISPLAYED" + std::to_string(game), true);
    send(R"({"do":"launch"})");
    send(R"({"do":"startGame","game":)" + std::to_string(game) + R"(,"skill":9,"name":"x","multiplayer":)" +
         (multiplayer ? "true" : "false") + "}");
    // Through the opening and the countdown, to the first step of play.
    for (int i = 0; i < 900 && state() != 1; ++i)
        frames(1);
}

// The first match in the reply's order wins. Without one, x and y keep their old values and no
// failure is recorded, so the caller has to check the result.
bool GameTest::find(const std::string& what, float& x, float& y) {
    auto r = send(R"({"do":"look"})");
    for (const auto& n : r["nodes"].GetArray()) {
        const bool hit = (n.HasMember("text") && what == n["text"].GetString()) ||
                         (n.HasMember("image") && what == n["image"].GetString());
        if (hit) {
            x = n["x"].GetFloat();
            y = n["y"].GetFloat();
            return true;
        }
    }
    return false;
}

int GameTest::state() { return send(R"({"do":"look"})")["state"].GetInt(); }

std::vector<HostCall> GameTest::calls(const std::string& method) const {
    std::vector<HostCall> out;
    for (const HostCall& c : log)
        if (c.method == method)
            out.push_back(c);
    return out;
}

// The first argument of each call is a JSON object that maps event names to lists of records, so
// one call can carry several events. {"e":[{"key":"a","value":"1"},{"key":"b","value":"2"}]}
// becomes e:a=1,b=2, and an empty list leaves just e: with its colon.
std::vector<std::string> GameTest::events() const {
    std::vector<std::string> out;
    for (const HostCall& c : calls("postFirebaseAnalyticsEvents")) {
        rapidjson::Document d;
        d.Parse(c.args.at(0).c_str());
        for (auto& m : d.GetObject()) {
            std::string e = m.name.GetString();
            e += ":";
            bool first = true;
            for (auto& rec : m.value.GetArray()) {
                if (!first)
                    e.append(",");
                e.append(rec["key"].GetString()).append("=").append(rec["value"].GetString());
                first = false;
            }
            out.push_back(e);
        }
    }
    return out;
}

std::vector<std::string> GameTest::eventNames() const {
    std::vector<std::string> out;
    for (const std::string& e : events())
        out.push_back(e.substr(0, e.find(':')));
    return out;
}

void GameTest::expectDamagedFileLeavesHome(const std::string& fixture, const std::string& file, int game) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto broken =
        std::filesystem::temp_directory_path() / ("qb-broken-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(broken);
    std::filesystem::create_directories(broken);
    std::filesystem::copy(fixture, broken, std::filesystem::copy_options::recursive);
    // Stops before the dereference below when the file is not in the copy. ASSERT leaves just this
    // function, so the calling test goes on.
    ASSERT_TRUE(std::filesystem::exists(broken / file)) << file;
    const std::string text = *eng::files::read((broken / file).string());
    eng::files::writeAtomic((broken / file).string(), text.substr(0, text.size() / 2));
    open(broken.string());
    startGame(game);
    seconds(2);
    EXPECT_EQ(calls("onGameOver").size(), 0u) << file;
    EXPECT_EQ(calls("gotoHome").size(), 1u) << file;
    const auto names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "game_completed"), 0) << file;
    EXPECT_EQ(std::count(names.begin(), names.end(), "content_progression"), 0) << file;
    std::filesystem::remove_all(broken);
}

} // namespace gametest
