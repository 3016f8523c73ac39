#pragma once
// Runs the stand-in game on the scripted host and keeps what the host saw: its calls, sounds and the
// moments they came.

#include "frame/FrameTestScene.h"

#include "driver/Driver.h"

#include "engine/Director.h"
#include "engine/Settings.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class FrameTest : public ::testing::Test {
protected:
    // Screen points of the buttons once their pop-up has slid in (the pause pop-ups stand at 1.2).
    static constexpr eng::Vec2 kPauseButton{50, 1084};
    static eng::Vec2 pauseItem(float y) { return {320, 568 + (y - 568) * 1.2f}; }
    static inline const eng::Vec2 kResume = pauseItem(678), kRestart = pauseItem(595), kHowTo = pauseItem(512),
                                  kHome = pauseItem(429);
    static inline const eng::Vec2 kMulResume = pauseItem(635), kMulHowTo = pauseItem(547), kMulQuit = pauseItem(459);
    static constexpr eng::Vec2 kYes{320, 550}, kNo{320, 460};
    static constexpr int kSlide = 18;      // frames of a pop-up's slide
    static constexpr int kPlayFrame = 210; // the countdown's 3.5 s

    struct Entry {
        int frame;
        std::string what; // "host onGameOver(70,33,9)", "sound Sound/Button_Tap.mp3", "stopSounds"
    };

    void SetUp() override;
    void TearDown() override;

    /// Sends one command and keeps its log.
    rapidjson::Document send(const std::string& line);
    void frames(int n);
    void tap(eng::Vec2 p);
    void backKey();
    void setFlag(const char* key, bool value);

    /// Shows the stand-in game and runs it until play has started (or only builds it).
    void startGame(frametest::GameOptions options = {}, bool runToPlay = true);

    frametest::FrameTestScene* game() const { return game_.get(); }
    QB_HudLayer* hud() const { return game_ ? game_->hud() : nullptr; }
    QB_PopUpManager* popUps() const { return hud() ? hud()->popUpManager() : nullptr; }
    PopUp* shownPopUp() const { return popUps() ? popUps()->getPopUp() : nullptr; }
    int state() const { return GameStateManager::getInstance()->getGameState(); }

    /// Everything seen since the last call, and then forgotten.
    std::vector<Entry> take();
    /// The host calls among them, as "name(args)"; getters are left out.
    std::vector<std::string> takeHostCalls();
    /// The sounds among them: "tap", "stop" and other file names as they are.
    std::vector<std::string> takeSounds();

    std::filesystem::path dir;
    std::unique_ptr<quibbet::drive::Driver> driver;
    eng::Weak<frametest::FrameTestScene> game_;
    std::vector<Entry> log_;
};
