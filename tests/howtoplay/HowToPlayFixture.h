#pragma once
// The scripted host with the module launched, a stand-in game scene registered under a game's scene name,
// and ways to tap, drag, look at the pager and read the host calls from the replies.

#include "driver/Driver.h"
#include "games/GameTable.h"
#include "howtoplay/InstructionPager.h"

#include "engine/Director.h"
#include "engine/Label.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace howtoplaytest {

/// A game's scene as the switch sees it: a scene that shows its name and holds a layer.
class StandInGame : public eng::Scene {
public:
    explicit StandInGame(std::string sceneName) : name(std::move(sceneName)), layer(eng::Layer::create()) {
        addChild(layer);
        layer->addChild(eng::Label::create(name, "fonts/Lato-Medium.ttf", 30));
    }
    std::string name;
    eng::Ptr<eng::Layer> layer;
};

class HowToPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("qb-howto-") + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(dir);
        useFrame(640, 1136);
    }
    /// A fresh scripted host on a frame of that many pixels.
    void useFrame(int width, int height) {
        driver.reset();
        quibbet::drive::Options o;
        o.data = dir.string();
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 3;
        o.width = width;
        o.height = height;
        driver = std::make_unique<quibbet::drive::Driver>(o);
    }
    void TearDown() override {
        for (auto& [name, previous] : registered)
            quibbet::games::registerScene(name, std::move(previous));
        registered.clear();
        driver.reset();
        std::filesystem::remove_all(dir);
    }

    rapidjson::Document send(const std::string& line) {
        rapidjson::Document d;
        d.Parse(driver->handle(line).c_str());
        EXPECT_FALSE(d.HasParseError()) << line;
        EXPECT_FALSE(d.HasMember("error")) << line << ": " << (d.HasMember("error") ? d["error"].GetString() : "");
        return d;
    }
    /// Runs steps and returns the host calls made meanwhile, each as "method" or "method:arg,arg".
    std::vector<std::string> frames(int n) {
        return hostCalls(send(R"({"do":"frames","count":)" + std::to_string(n) + "}"));
    }
    static std::vector<std::string> hostCalls(const rapidjson::Document& reply);
    /// The sounds played in a reply's log.
    static std::vector<std::string> sounds(const rapidjson::Document& reply);

    void stubGame(const std::string& sceneName) {
        registered.emplace_back(sceneName, quibbet::games::registerScene(
                                               sceneName, [sceneName] { return eng::make<StandInGame>(sceneName); }));
    }
    void launch() { send(R"({"do":"launch"})"); }
    /// startGame, then the opening ripple's steps; returns the host calls of both.
    std::vector<std::string> startGame(int game, int steps = 3);

    void touch(const char* phase, float x, float y);
    /// A press and release at one point, handled in the next step.
    void tap(float x, float y) {
        touch("began", x, y);
        touch("ended", x, y);
    }
    void tapContinue() { tap(320, 70); }

    /// The pager on show in the running scene, or null.
    static quibbet::howto::InstructionPager* pager();
    static StandInGame* runningGame() { return dynamic_cast<StandInGame*>(eng::Director::get().runningScene()); }
    static bool gameIsRunning() { return runningGame() != nullptr; }
    /// The texts of the labels on show.
    std::vector<std::string> labels();
    bool setting(const std::string& key);

    std::filesystem::path dir;
    std::unique_ptr<quibbet::drive::Driver> driver;
    std::vector<std::pair<std::string, quibbet::games::SceneFactory>> registered; // with what they replaced
};

/// The host calls that fetch the theme colours, in their order.
std::vector<std::string> themeCalls();

} // namespace howtoplaytest
