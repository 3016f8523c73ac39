#pragma once
// A game played through the scripted host: launch, start a game by id, run frames, look at the screen, tap
// where a node stands, and read the host calls and analytics events that came back.

#include "driver/Driver.h"

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"

#include "engine/Director.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace gametest {

struct HostCall {
    std::string method;
    std::vector<std::string> args; // as text
};

/// The running game's layer as the game's own class; null when no game of that class runs.
template <class L> L* runningLayer() {
    auto* scene = dynamic_cast<quibbet::kit::GameScene*>(eng::Director::get().runningScene());
    return scene ? dynamic_cast<L*>(scene->gameLayer()) : nullptr;
}

/// The running game's play manager as the game's own class; null when no game of that class runs.
template <class M> M* runningManager() {
    auto* layer = runningLayer<quibbet::kit::GameLayer>();
    return layer ? dynamic_cast<M*>(layer->manager()) : nullptr;
}

class GameTest : public ::testing::Test {
protected:
    /// `fixture`: a content folder searched before the built assets (empty for none); `width` and `height`:
    /// the frame in pixels.
    void open(const std::string& fixture, uint32_t seed = 7, int width = 640, int height = 1136);
    void TearDown() override;

    rapidjson::Document send(const std::string& line);
    void frames(int n);
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
    void tap(float x, float y);
    void host(const std::string& method, const std::string& value);
    void setting(const std::string& key, bool value);
    /// Runs frames one at a time until `ready()` holds (true); false as soon as `gone()` holds, or once `limit`
    /// frames have passed.
    template <class Ready, class Gone> bool framesUntil(Ready ready, Gone gone, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (gone())
                return false;
            if (ready())
                return true;
            frames(1);
        }
        return false;
    }
    /// Launches with the how-to-play page already seen, starts the game and runs through the countdown.
    void startGame(int game, bool multiplayer = false);
    /// Plays `game` on a copy of `fixture` whose packaged `file` is cut short, and checks that it leaves for
    /// the host's home with no score and no completion events. (Damaged rather than removed: the shipped
    /// content behind the fixture would stand in for a missing file.)
    void expectDamagedFileLeavesHome(const std::string& fixture, const std::string& file, int game);

    /// The node on show whose text (labels) or image (sprites) is `what`, as {x, y}; fails when absent.
    bool find(const std::string& what, float& x, float& y);
    int state();

    /// Host calls of one method, in order, since the start.
    std::vector<HostCall> calls(const std::string& method) const;
    /// The analytics events by name ("game_started", ...), in order.
    std::vector<std::string> eventNames() const;
    /// Each event as "name:key=value,key=value".
    std::vector<std::string> events() const;

    std::filesystem::path dir;
    std::unique_ptr<quibbet::drive::Driver> driver;
    std::vector<HostCall> log;
};

} // namespace gametest
