#pragma once
// A game played through the scripted host: launch, start a game by id, run frames, look at the screen, tap
// where a node stands, and read the host calls and analytics events that came back.

#include "driver/Driver.h"

#include "engine/Director.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace gametest {

struct HostCall {
    std::string method;
    std::vector<std::string> args; // as text
};

class GameTest : public ::testing::Test {
protected:
    /// `fixture`: a content folder searched before the built assets (empty for none); `width` and `height`:
    /// the frame in pixels.
    void open(const std::string& fixture, uint32_t seed = 7, int width = 640, int height = 1136);
    void TearDown() override;

    rapidjson::Document send(const std::string& line);
    void frames(int n);
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    void tap(float x, float y);
    void host(const std::string& method, const std::string& value);
    void setting(const std::string& key, bool value);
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
