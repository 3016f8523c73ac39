#pragma once
// A host that answers what a test sets and records the tracking copies it is handed, a scratch writable
// folder and settings store, and a way to see the module's debug lines.

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/support/TestSupport.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

class RecordingHost : public InterfaceManager {
public:
    struct Update {
        int game;
        std::string text;
        std::string conversionsCopyThen; // "CON_Data" at the time of the call
        std::string trackingCopyThen;    // "DATATRACK_JSON_<game>" at the time of the call
    };

    int64_t attempt = 1;
    std::string average = "0";
    std::map<int, std::string> tracking;        // what getUserTrackingData answers, by game id
    std::map<std::string, std::string> colours; // by host method name
    std::vector<Update> updates;
    std::vector<std::string> asked;     // host methods called, in order
    std::function<void()> duringUpdate; // runs inside every updateUserTracking

    int64_t getGameAttemptNumber() override { return attempt; }
    std::string getAverageScore() override { return average; }
    std::string getUserTrackingData(int game) override {
        asked.push_back("getUserTrackingData");
        auto it = tracking.find(game);
        return it == tracking.end() ? "" : it->second;
    }
    void updateUserTracking(int game, const std::string& json) override {
        updates.push_back({game, json, eng::settings::getString("CON_Data"),
                           eng::settings::getString("DATATRACK_JSON_" + std::to_string(game))});
        if (duringUpdate)
            duringUpdate();
    }
    std::string getColorPrimary() override { return colour("getColorPrimary"); }
    std::string getColorPrimaryLight() override { return colour("getColorPrimaryLight"); }
    std::string getColorPrimaryDark() override { return colour("getColorPrimaryDark"); }
    std::string getRightAnsColor() override { return colour("getRightAnsColor"); }
    std::string getWrongAnsColor() override { return colour("getWrongAnsColor"); }
    std::string getSynonymColor() override { return colour("getSynonymColor"); }
    std::string getAntonymColor() override { return colour("getAntonymColor"); }
    std::string getDescendingColor() override { return colour("getDescendingColor"); }
    std::string getAscendingColor() override { return colour("getAscendingColor"); }

private:
    std::string colour(const std::string& method) {
        asked.push_back(method);
        return colours[method];
    }
};

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedGame_ = me_eiGame;
        savedPaths_ = eng::files::searchPaths();
        eng::settings::reset();
        eng::settings::open(data / "settings.json");
        eng::files::setWritableDir(data.path());
        InterfaceManagerInstance::getInstance()->setInterfaceManager(&host);
    }
    void TearDown() override {
        InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
        eng::settings::reset();
        eng::files::setSearchPaths(savedPaths_);
        me_eiGame = savedGame_;
    }

    /// The stored file of a document, or "(none)".
    std::string stored(const std::string& file) const { return eng::files::read(data / file).value_or("(none)"); }

    /// Packaged files of the test's own, found before the built assets.
    void package(const std::string& name, const std::string& text) {
        packaged.write(name, text);
        eng::files::addSearchPathFront(packaged.path());
    }

    static std::string zeros(int n) {
        std::string s = "[";
        for (int i = 0; i < n; ++i)
            s += i ? ",0" : "0";
        return s + "]";
    }

    testsupport::TempDir data;
    testsupport::TempDir packaged;
    RecordingHost host;

private:
    int savedGame_ = 0;
    std::vector<std::string> savedPaths_;
};
