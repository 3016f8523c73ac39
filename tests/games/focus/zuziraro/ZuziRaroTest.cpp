// Zuzi Raro played through the scripted host on a small fixture: a 12 s game with three lives, one image set,
// an eight-number two-category list, the third category at 8 s left and the fourth at 4 s, and streak bonuses
// at 3, 5 and 10 right answers in a row.

#include "games/kit/GameFixture.h"

#include "games/focus/zuziraro/Zuzi_Raro_GamePlayManager.h"
#include "games/focus/zuziraro/Zuzi_Raro_GameScene.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include <fstream>

using namespace quibbet::zuziraro;

namespace gametest {

const std::string kZuziRaroFixture = std::string(QB_TESTS_DIR) + "/games/focus/zuziraro/fixture";

Zuzi_Raro_GamePlayManager* runningManager() {
    auto* scene = dynamic_cast<Zuzi_Raro_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<Zuzi_Raro_GameLayer*>(scene->gameLayer()) : nullptr;
    return layer ? layer->getGamePlayManager() : nullptr;
}

class ZuziRaroTest : public GameTest {
protected:
    static Zuzi_Raro_GamePlayManager* manager() { return runningManager(); }
    static bool frontIsLeft() {
        const int c = manager()->pile().front()->category();
        return c == 0 || c == 2;
    }
    /// Taps the arrow of one side where it stands.
    void press(bool left) { tap(left ? 80 : 560, 450); }
    /// Answers every `gap` frames, right or wrong, until the game is over.
    int playUntilTheEnd(bool right, int gap) {
        int answers = 0;
        while (manager() && calls("onGameOver").empty() && answers < 1000) {
            if (!manager()->pile().empty() && manager()->leftArrow()->isEnabled()) {
                press(frontIsLeft() == right);
                ++answers;
            }
            frames(gap);
        }
        return answers;
    }
    void touch(const char* phase, float x, float y) {
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(x) + R"(,"y":)" +
             std::to_string(y) + "}");
    }
    /// A content folder of the fixture's files with one of them replaced.
    std::string fixtureWith(const std::string& file, const std::string& text) {
        const auto root =
            std::filesystem::temp_directory_path() / ("qb-zr-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Jsons/ZuziRaro");
        for (const char* f : {"Content.json", "Score.json"})
            std::filesystem::copy_file(kZuziRaroFixture + "/Jsons/ZuziRaro/" + f, root / "Jsons/ZuziRaro" / f);
        std::ofstream(root / "Jsons/ZuziRaro" / file, std::ios::trunc) << text;
        extraDirs.push_back(root);
        return root.string();
    }
    void TearDown() override {
        GameTest::TearDown();
        for (const auto& d : extraDirs)
            std::filesystem::remove_all(d);
    }
    std::vector<std::filesystem::path> extraDirs;
};

TEST_F(ZuziRaroTest, AGoodPlayerSortsPastTheEndOfEachListAndKeepsTheBonusOfThreeLives) {
    open(kZuziRaroFixture);
    startGame(23);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->pile().size(), 7u);
    EXPECT_EQ(manager()->round().questions[0], (std::vector<int>{1, 2, 1, 2, 2, 1, 1, 2}));
    EXPECT_EQ(manager()->round().questions[1], (std::vector<int>{3, 1, 2, 3}));

    // Five answers a second run every list off its end many times over.
    const int answers = playUntilTheEnd(true, 12);
    EXPECT_GT(answers, 50);
    EXPECT_EQ(calls("missing").size(), 0u);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    // 57 right answers in a row: 19 with two categories (10 each, bonuses 1, 2, 3 at 3, 5, 10 and 3 at 12, 15
    // and 18), 18 with three (15 each, 6 at every third from 21) and 20 with four (20 each, 9 at every third
    // from 39): 205 + 306 + 463, and 150 for the three lives kept.
    EXPECT_EQ(calls("onGameOver")[0].args[0], "1124");
    EXPECT_EQ(events(),
              (std::vector<std::string>{
                  "game_started:game_id=23,attempt_no=0",
                  "content_difficulty:game_id=23,attempt_no=0,round_no=1,set_id=201,right_attempts=19,success=1",
                  "content_difficulty:game_id=23,attempt_no=0,round_no=2,set_id=301,right_attempts=18,success=1",
                  "content_difficulty:game_id=23,attempt_no=0,round_no=3,set_id=401,right_attempts=20,success=1",
                  "game_completed:game_id=23,attempt_no=0",
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event split across two lines
                  "content_progression:game_id=23,attempt_no=0,right_attempts=57,time=12,rounds_played=64,"
                  "lives_saved=3,success=1",
                  "game_score:game_id=23,attempt_no=0,score=1124,score_life_bonus=150",
              }));
}

TEST_F(ZuziRaroTest, APoorPlayerLosesThreeLivesAndTheGameEndsWithoutABonus) {
    open(kZuziRaroFixture);
    startGame(23);
    ASSERT_NE(manager(), nullptr);
    playUntilTheEnd(false, 12);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    // The end still reports the four-category set; two pictures were added after the first seven.
    EXPECT_EQ(events(),
              (std::vector<std::string>{
                  "game_started:game_id=23,attempt_no=0",
                  "content_difficulty:game_id=23,attempt_no=0,round_no=3,set_id=401,right_attempts=0,success=1",
                  "game_completed:game_id=23,attempt_no=0",
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event split across two lines
                  "content_progression:game_id=23,attempt_no=0,right_attempts=0,time=1,rounds_played=10,"
                  "lives_saved=0,success=1",
                  "game_score:game_id=23,attempt_no=0,score=0,score_life_bonus=0",
              }));
    EXPECT_EQ(manager(), nullptr);
    // The end leaves the game idle, so that nothing still waiting on the layer runs.
    EXPECT_EQ(GameStateManager::getInstance()->getGameState(), GameStateIdle);
}

TEST_F(ZuziRaroTest, StreaksEarnTheirBonusAndAFirstThresholdOfZeroDividesNothing) {
    open(kZuziRaroFixture);
    startGame(23);
    ASSERT_NE(manager(), nullptr);
    // Thresholds 3, 5, 10 with the two-category bonuses 1, 2, 3 on 10 points; past 10 every third.
    const std::vector<std::pair<int, int>> cases{{1, 10},  {3, 11},  {5, 12},  {6, 10}, {10, 13},
                                                 {11, 10}, {12, 13}, {13, 10}, {15, 13}};
    for (const auto& [streak, points] : cases)
        EXPECT_EQ(manager()->pointsFor(streak, 2), points) << streak;
    EXPECT_EQ(manager()->pointsFor(3, 3), 19);
    EXPECT_EQ(manager()->pointsFor(5, 4), 28);

    open(fixtureWith("Score.json", R"({"Scores":[10],"Bonus":{"2":[1,2]},"Bonus Attempts":[0,2],"LifeBonus":[]})"));
    startGame(23);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->pointsFor(2, 2), 12);
    EXPECT_EQ(manager()->pointsFor(4, 2), 10);
    // Three categories with no score or bonus listed earn nothing, and reading stops at the tables' ends.
    EXPECT_EQ(manager()->pointsFor(3, 3), 0);
}

TEST_F(ZuziRaroTest, ASwipeAnswersOnceWhenItIsWideFlatAndInsideThePlayArea) {
    struct Case {
        eng::Vec2 to;
        bool answers;
    };
    const std::vector<Case> cases{
        {{340, 520}, true},  // about 161.6 degrees: left
        {{460, 480}, true},  // to the right
        {{360, 500}, false}, // 40 across is not enough (yet)
        {{330, 410}, false}, // down by 90
        {{340, 820}, false}, // above the play area
        {{340, 30}, false},  // below it
    };
    for (const Case& c : cases) {
        open(kZuziRaroFixture);
        startGame(23);
        ASSERT_NE(manager(), nullptr);
        touch("began", 400, 500);
        touch("moved", c.to.x, c.to.y);
        frames(2);
        EXPECT_EQ(manager()->answered(), c.answers ? 1 : 0) << c.to.x << "," << c.to.y;
        if (c.answers) {
            // The same touch answers no more, however far it goes.
            touch("moved", c.to.x > 400 ? 560 : 240, c.to.y);
            frames(2);
            EXPECT_EQ(manager()->answered(), 1);
        }
        touch("ended", c.to.x, c.to.y);
    }
}

TEST_F(ZuziRaroTest, LivesBeyondTheHeartRowAreCountedButNotDrawn) {
    std::ifstream in(kZuziRaroFixture + "/Jsons/ZuziRaro/Content.json");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    content.replace(content.find("\"Life\":3"), 8, "\"Life\":12");
    open(fixtureWith("Content.json", content));
    startGame(23);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->lives(), 12);
    EXPECT_EQ(manager()->hearts().count(), 10u);
}

TEST_F(ZuziRaroTest, EveryRoundIsHandedToTheHostAndATwoPlayerRoundFollowsTheHostsDocument) {
    open(kZuziRaroFixture);
    startGame(23);
    ASSERT_EQ(calls("setCurrentRoundGameData").size(), 1u);
    EXPECT_EQ(calls("setCurrentRoundGameData")[0].args[0],
              R"({"Used_Images_set":[0],"2ImageSet":[0],"3ImageSet":[0],"4ImageSet":[0]})");

    log.clear();
    open(kZuziRaroFixture);
    host("getCurrentRoundGameData", R"({"Used_Images_set":[3,0],"2ImageSet":[0],"3ImageSet":[9]})");
    startGame(23, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(calls("setCurrentRoundGameData").size(), 0u);
    EXPECT_EQ(manager()->round().imageSet, 0);
    EXPECT_EQ(manager()->round().questions[2], (std::vector<int>{4, 3, 2, 1}));
    // No analytics in two-player mode.
    EXPECT_TRUE(events().empty());

    // A text that is no document at all is played as a round of this device's own, which is kept to itself.
    for (const char* text : {"not a round", "[1,2]"}) {
        log.clear();
        open(kZuziRaroFixture);
        host("getCurrentRoundGameData", text);
        startGame(23, true);
        ASSERT_NE(manager(), nullptr) << text;
        EXPECT_EQ(manager()->pile().size(), 7u) << text;
        EXPECT_EQ(manager()->round().questions[0], (std::vector<int>{1, 2, 1, 2, 2, 1, 1, 2})) << text;
        EXPECT_EQ(calls("setCurrentRoundGameData").size(), 0u) << text;
        seconds(1);
        EXPECT_EQ(calls("gotoHome").size(), 0u) << text;
    }
}

TEST_F(ZuziRaroTest, ADamagedFileLeavesForHome) {
    // The host is asked for its round between the two files, so only a damaged content file comes after it.
    for (const char* file : {kContentFile, kScoreFile}) {
        log.clear();
        expectDamagedFileLeavesHome(kZuziRaroFixture, file, 23);
        EXPECT_EQ(calls("getCurrentRoundGameData").size(), file == kContentFile ? 1u : 0u) << file;
    }
}

// What fixes a two-player round on one device: the image set and the three question lists.
std::string zuziRaroQuestions() {
    Zuzi_Raro_GamePlayManager* m = runningManager();
    if (!m)
        return "";
    std::string out = std::to_string(m->round().imageSet) + ":";
    for (const auto& list : m->round().questions) {
        for (int n : list)
            out += std::to_string(n);
        out += " ";
    }
    return out;
}

} // namespace gametest
