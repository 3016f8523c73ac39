// The desktop host's answers and rounds, with the real module launched in-process: what it tells the module
// about a game, what it keeps across runs, the two turns of a two-player round, and its list of games under
// the wheel and on the way back from a game.

#include "DesktopInterfaceManager.h"
#include "DesktopScreens.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/ListView.h"
#include "engine/RenderQueue.h"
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

// The list of games on the running scene, laid out as the last frame drew it.
eng::ListView* shownList() {
    eng::RenderQueue q;
    eng::Director::get().draw(q);
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene)
        return nullptr;
    for (const auto& child : scene->children())
        if (auto* list = dynamic_cast<eng::ListView*>(child.get()))
            return list;
    return nullptr;
}

void wheel(float x, float y, float notches) {
    eng::Director::get().queueWheel({x, y}, {0, notches});
    eng::Director::get().step();
}

// The whole catalogue as built: a list far longer than the window.
class DesktopList : public DesktopHost {
protected:
    void SetUp() override {
        DesktopHost::SetUp();
        fs::remove(dir / "assets/Jsons/Quibbet/Skils/SKILLS.json");
        catalogue = desktop::Catalogue::load();
    }
};

TEST_F(DesktopList, TheWheelScrollsByARowOverTheListAndStopsAtItsEnds) {
    desktop::DesktopScreens list(
        catalogue, [](int) {}, [] {});
    eng::Director::get().runScene(list.makeList("", ""));
    eng::ListView* shown = shownList();
    ASSERT_TRUE(shown);
    const float end = shown->maxScrollOffset();
    ASSERT_GT(end, 1000) << "the list is longer than the window";
    const float row = shown->items().at(1)->contentSize().height; // the first game's row
    ASSERT_GT(row, 60);

    // Notches toward the user (negative) scroll on down the list; y is that of the design space, up.
    struct Case {
        float x, y, notches, offset;
        const char* what;
    };
    const Case cases[] = {
        {320, 500, -1, row, "one notch down scrolls by a row"},
        {320, 500, -0.25f, 1.25f * row, "a touchpad's fraction of a notch scrolls by as much of a row"},
        {100, 40, 1, 0.25f * row, "a notch up scrolls back, anywhere over the list"},
        {320, 500, 3, 0, "stops at the top"},
        {320, 1100, -1, 0, "the header above the list does not scroll it"},
        {320, 500, -1000, end, "stops at the bottom"},
        {320, 500, -1, end, "and stays there"},
    };
    for (const Case& c : cases) {
        wheel(c.x, c.y, c.notches);
        EXPECT_FLOAT_EQ(shown->scrollOffset(), c.offset) << c.what;
    }
    steps(60);
    EXPECT_FLOAT_EQ(shown->scrollOffset(), end) << "no bounce is left to settle";
    wheel(320, 500, 1000);
    steps(60);
    EXPECT_FLOAT_EQ(shown->scrollOffset(), 0);
}

// The row a game names, found by the number it shows.
const eng::Node* rowOfGame(eng::ListView& list, int game) {
    const std::string label = "Game " + std::to_string(game);
    for (const auto& row : list.items())
        for (const auto& card : row->children())
            for (const auto& child : card->children())
                if (auto* l = dynamic_cast<const eng::Label*>(child.get()); l && l->string() == label)
                    return row.get();
    return nullptr;
}

// A wheel turned while a row is pressed moves nothing, so the release picks the row that was pressed.
TEST_F(DesktopList, AWheelDuringAPressLeavesThePressedRowUnderIt) {
    std::vector<int> picked;
    desktop::DesktopScreens list(
        catalogue, [&](int game) { picked.push_back(game); }, [] {});
    eng::Director::get().runScene(list.makeList("", ""));
    ASSERT_TRUE(shownList());
    // The middle of the first game's row (the list stands at 0 and is not yet scrolled).
    const eng::Node* first = shownList()->items().at(1).get();
    const float y = first->boundingBox().origin.y + first->contentSize().height / 2;
    eng::Director::get().queueTouch(eng::Director::TouchPhase::Began, {320, y});
    steps(1);
    wheel(320, y, -1);
    EXPECT_FLOAT_EQ(shownList()->scrollOffset(), 0);
    eng::Director::get().queueTouch(eng::Director::TouchPhase::Ended, {320, y});
    steps(1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(rowOfGame(*shownList(), picked[0]), first);
    wheel(320, y, -1);
    EXPECT_GT(shownList()->scrollOffset(), 0) << "once let go, the wheel scrolls again";
}

TEST_F(DesktopList, TheListComesBackWhereItWasAfterAGameAndOnTheWayHome) {
    desktop::HostStore store(storePath());
    desktop::DesktopInterfaceManager* host = nullptr;
    int picked = 0;
    desktop::DesktopScreens list(
        catalogue,
        [&](int game) {
            picked = game;
            host->play(game, false);
        },
        [] {});
    desktop::DesktopInterfaceManager manager(catalogue, store, list, false);
    host = &manager;
    InterfaceManagerInstance::getInstance()->setInterfaceManager(host);
    quibbet::launch();
    steps(3);

    // Picks the game under the middle of the list by a tap, as the mouse does.
    auto tapAGame = [&] {
        eng::ListView* shown = shownList();
        picked = 0;
        for (float y = 500; y > 100 && !picked; y -= 20) {
            eng::Director::get().queueTouch(eng::Director::TouchPhase::Began, {320, y});
            eng::Director::get().queueTouch(eng::Director::TouchPhase::Ended, {320, y});
            steps(1);
        }
        EXPECT_NE(picked, 0) << "no game under the taps at " << (shown ? shown->scrollOffset() : -1);
        steps(3);
    };

    eng::ListView* shown = shownList();
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(shown->scrollOffset(), 0);
    const float row = shown->items().at(1)->contentSize().height;
    for (int i = 0; i < 5; ++i)
        wheel(320, 500, -1);
    ASSERT_FLOAT_EQ(shownList()->scrollOffset(), 5 * row);

    tapAGame();
    host->onGameOver(40, picked, 1);
    steps(1);
    shown = shownList();
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(shown->scrollOffset(), 5 * row) << "after the game is over";

    wheel(320, 500, 2);
    tapAGame();
    host->gotoHome();
    steps(1);
    EXPECT_FLOAT_EQ(shownList()->scrollOffset(), 3 * row) << "on the way home";

    tapAGame();
    host->goBack();
    steps(1);
    EXPECT_FLOAT_EQ(shownList()->scrollOffset(), 3 * row) << "on the way back";

    // At the bottom of the list under the last game's banner, which leaves the list shorter: the list without
    // the banner has less to scroll, and comes back at its own bottom.
    tapAGame();
    host->onGameOver(40, picked, 1);
    steps(1);
    wheel(320, 500, -1000);
    const float bannerEnd = shownList()->scrollOffset();
    tapAGame();
    host->gotoHome();
    steps(1);
    shown = shownList();
    EXPECT_LT(shown->maxScrollOffset(), bannerEnd);
    EXPECT_FLOAT_EQ(shown->scrollOffset(), shown->maxScrollOffset());

    // A game picked low in the list: under its banner the list is shorter, and the game's row is brought up
    // into view, wholly, with the least scroll.
    wheel(320, 500, 1000);
    for (int i = 0; i < 3; ++i)
        wheel(320, 500, -1);
    const float before = shownList()->scrollOffset();
    picked = 0;
    for (float y = 20; y < 140 && !picked; y += 10) {
        eng::Director::get().queueTouch(eng::Director::TouchPhase::Began, {320, y});
        eng::Director::get().queueTouch(eng::Director::TouchPhase::Ended, {320, y});
        steps(1);
    }
    ASSERT_NE(picked, 0);
    steps(3);
    host->onGameOver(40, picked, 1);
    steps(1);
    shown = shownList();
    const eng::Node* pickedRow = rowOfGame(*shown, picked);
    ASSERT_TRUE(pickedRow);
    const eng::Rect box = pickedRow->boundingBox();
    EXPECT_GT(shown->scrollOffset(), before) << "scrolled up by no more than it needs";
    EXPECT_GE(box.origin.y + shown->scrollOffset(), -0.01f) << "the game's row is wholly in view";
    EXPECT_NEAR(box.origin.y + shown->scrollOffset(), 0, 0.01f) << "at the list's bottom edge";
}

} // namespace
