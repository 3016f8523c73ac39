// The desktop host's answers and rounds, with the real module launched in-process: what it tells the module
// about a game, what it keeps across runs, and the two turns of a two-player round.

#include "DesktopInterfaceManager.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "shell/Globals.h"
#include "shell/Module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct FakeScreens : desktop::Screens {
    std::string headline, detail;
    int lists = 0, turns = 0, toasts = 0;
    std::function<void()> go;
    void showList(const std::string& h, const std::string& d) override {
        ++lists;
        headline = h;
        detail = d;
    }
    void showNextTurn(const std::string& h, const std::string& d, std::function<void()> g) override {
        ++turns;
        headline = h;
        detail = d;
        go = std::move(g);
    }
    void showToast(const std::string&) override { ++toasts; }
};

class DesktopHost : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quibbet-desktop-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "assets/Jsons/Quibbet/Skils");
        // A skills catalogue of one skill whose light colour is missing, before the built one.
        std::ofstream(dir / "assets/Jsons/Quibbet/Skils/SKILLS.json") << R"({"Total Skills": 1, "Skills": {"1": {
            "SKILL NAME": "Logical Reasoning", "UNLOCKED GAME IDS": [33, 35], "LOCKED GAME IDS": [],
            "THEME COLOR": {"PRIMARY COLOR": [33, 150, 229], "DARK PRIMARY COLOR": [1, 2, 3]}}}})";
        eng::Director::get().reset();
        eng::files::setSearchPaths({(dir / "assets").string(), QB_ASSETS_DIR});
        eng::files::setWritableDir((dir / "data").string());
        eng::settings::reset();
        eng::settings::open(eng::files::writableDir() + "/settings.json");
        quibbet::resetModule();
        catalogue = desktop::Catalogue::load();
    }
    void TearDown() override {
        InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
        eng::Director::get().reset();
        eng::settings::reset();
        fs::remove_all(dir);
    }
    std::string storePath() const { return (dir / "data/desktop-host.json").string(); }
    static void steps(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::get().step();
    }
    // Installs a host over a fresh store read from the data folder and launches the module under it.
    std::unique_ptr<desktop::DesktopInterfaceManager> launch(desktop::HostStore& store, int firstGame = 0,
                                                             bool twoPlayer = false) {
        auto host = std::make_unique<desktop::DesktopInterfaceManager>(catalogue, store, screens, false);
        if (firstGame)
            host->setFirstGame(firstGame, twoPlayer);
        InterfaceManagerInstance::getInstance()->setInterfaceManager(host.get());
        quibbet::launch();
        steps(3);
        return host;
    }

    fs::path dir;
    desktop::Catalogue catalogue;
    FakeScreens screens;
};

TEST_F(DesktopHost, ThemeColoursComeFromTheSkillOrTheHostsOwnTable) {
    desktop::HostStore store(storePath());
    auto host = launch(store, 33);
    EXPECT_EQ(host->getColorPrimary(), "033150229");
    EXPECT_EQ(host->getColorPrimaryDark(), "001002003");
    EXPECT_EQ(host->getColorPrimaryLight(), ""); // not in the catalogue: the module reads black
    EXPECT_EQ(host->getRightAnsColor(), "067160071");
    EXPECT_EQ(host->getWrongAnsColor(), "229057053");
    for (const auto& c :
         {host->getSynonymColor(), host->getAntonymColor(), host->getAscendingColor(), host->getDescendingColor()})
        EXPECT_EQ(c.size(), 9u) << c;
    EXPECT_EQ(host->getGameTitle(), catalogue.game(33)->name);
}

TEST_F(DesktopHost, AttemptsAverageAndTrackingOutliveTheRun) {
    {
        desktop::HostStore store(storePath());
        auto host = launch(store, 33);
        EXPECT_EQ(screens.lists, 0) << "a game named at the start skips the list";
        EXPECT_EQ(host->getGameAttemptNumber(), 0);
        EXPECT_EQ(host->getAverageScore(), "0");
        host->updateUserTracking(33, R"({"LEVEL":["é \" }"]})");
        host->onGameOver(70, 33, 9);
        EXPECT_EQ(screens.lists, 1);
        EXPECT_EQ(screens.headline, catalogue.game(33)->name);
        EXPECT_NE(screens.detail.find("70"), std::string::npos) << screens.detail;
        host->onGameOver(45, 33, 9);
    }
    eng::Director::get().reset();
    quibbet::resetModule();
    desktop::HostStore again(storePath());
    EXPECT_EQ(again.attempts(33), 2);
    EXPECT_EQ(again.averageScore(33), 57);
    EXPECT_EQ(again.tracking(33), R"({"LEVEL":["é \" }"]})");
    EXPECT_EQ(again.attempts(35), 0);
    EXPECT_EQ(again.tracking(35), "");

    std::ofstream(storePath()) << "{ damaged";
    desktop::HostStore damaged(storePath());
    EXPECT_EQ(damaged.attempts(33), 0);
}

TEST_F(DesktopHost, TwoPlayersPlayOneRoundInTurnAndSeeBothScores) {
    EXPECT_EQ(desktop::roundCreatorId(35), 32);
    EXPECT_EQ(desktop::roundCreatorId(36), 31);
    EXPECT_EQ(desktop::roundCreatorId(33), 33);

    desktop::HostStore store(storePath());
    auto host = launch(store, 33, true);
    EXPECT_TRUE(me_bIsMultiplayer);
    host->setCurrentRoundGameData(R"({"IDS":[1,2]})");
    const std::string round = host->getCurrentRoundGameData();
    EXPECT_EQ(round, R"({"IDS":[1,2]})");
    host->onGameOver(50, 33, 9);
    ASSERT_EQ(screens.turns, 1);
    EXPECT_NE(screens.detail.find("50"), std::string::npos) << screens.detail;
    screens.go();
    steps(3);
    EXPECT_EQ(host->getCurrentRoundGameData(), round) << "the second player gets the same questions";
    host->onGameOver(60, 33, 9);
    EXPECT_EQ(screens.lists, 1);
    EXPECT_NE(screens.detail.find("Player 1: 50"), std::string::npos) << screens.detail;
    EXPECT_NE(screens.detail.find("Player 2: 60"), std::string::npos) << screens.detail;
    EXPECT_EQ(store.attempts(33), 0) << "two-player rounds are not the player's attempts";
    EXPECT_EQ(host->getCurrentRoundGameData(), "");
}

} // namespace
