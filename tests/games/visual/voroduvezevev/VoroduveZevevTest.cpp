// Voroduve Zevev played through the scripted host on a small fixture: one set of four levels, one question
// each, whose last three repeat after the first pass (the repeat base is 1, so play goes on at index 2).

#include "games/kit/GameFixture.h"

#include "games/visual/voroduvezevev/RG_GamePlayManager.h"
#include "games/visual/voroduvezevev/RG_GameScene.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/support/TestSupport.h"
#include "frame/QB_HudLayer.h"
#include "shell/Globals.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

using namespace quibbet::voroduvezevev;

namespace gametest {

const std::string kGridsFixture = std::string(QB_TESTS_DIR) + "/games/visual/voroduvezevev/fixture";

class VoroduveZevevTest : public GameTest {
protected:
    static RG_GameScene* scene() { return dynamic_cast<RG_GameScene*>(eng::Director::get().runningScene()); }
    static RG_GamePlayManager* manager() { return runningManager<RG_GamePlayManager>(); }
    static QB_HudLayer* hud() { return scene() ? scene()->hudLayer() : nullptr; }
    /// Runs frames until the cells take taps; false when the game ended first.
    bool waitForAnswer() {
        return framesUntil([this] { return !manager()->answerShowing() && state() == 1; }, [] { return !manager(); },
                           900);
    }
    /// Taps a cell where it stands on screen, whatever the board's turn.
    void tapCell(int index) {
        RG_GameObject* cell = manager()->cells()[static_cast<size_t>(index)].get();
        const eng::Size s = cell->button()->contentSize();
        const eng::Vec2 at = cell->button()->convertToWorldSpace({s.width / 2, s.height / 2});
        tap(at.x, at.y);
    }
    std::vector<int> lit() {
        std::vector<int> out;
        for (const auto& c : manager()->cells())
            if (c->m_bLit)
                out.push_back(c->cellTag());
        return out;
    }
    int dark() {
        for (const auto& c : manager()->cells())
            if (!c->m_bLit && c->button()->isEnabled())
                return c->cellTag();
        return -1;
    }
    void answerRight() {
        for (int c : lit())
            tapCell(c);
    }
    int contentId() {
        return manager()->round().questions[static_cast<size_t>(manager()->questionIndex())].record.contentId;
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/RG_GameData.json").value_or(""); }
};

std::string rotatingGridsQuestions() {
    auto* scene = dynamic_cast<RG_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<RG_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string ids;
    for (const RG_Question& q : layer->getGameManagerPtr()->round().questions)
        ids += std::to_string(q.record.contentId) + ",";
    return ids;
}

TEST_F(VoroduveZevevTest, AGoodPlayerScoresEveryQuestionUntilThreeWrongTapsEndIt) {
    open(kGridsFixture);
    startGame(22);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->round().repeatBase, 1);
    // Six questions found at once: the four levels, then levels 3 and 4 again. Each earns its base and the
    // first factor of its row: 15, 30, 48, 64, 48, 64.
    std::vector<int> played;
    for (int q = 0; q < 6; ++q) {
        ASSERT_TRUE(waitForAnswer());
        played.push_back(contentId());
        answerRight();
    }
    EXPECT_EQ(played, (std::vector<int>{101, 201, 301, 401, 301, 401}));
    for (int q = 0; q < 3; ++q) {
        ASSERT_TRUE(waitForAnswer());
        tapCell(dark());
    }
    seconds(3);

    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"269", "22", "9"}));
    const auto ev = events();
    ASSERT_EQ(ev.size(), 13u);
    EXPECT_EQ(ev[0], "game_started:game_id=22,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=22,attempt_no=0,content_id=101,success=1,attempt_time=0");
    EXPECT_EQ(ev[4], "content_difficulty:game_id=22,attempt_no=0,content_id=401,success=1,attempt_time=0");
    EXPECT_EQ(ev[9], "content_difficulty:game_id=22,attempt_no=0,content_id=301,success=0,attempt_time=0");
    EXPECT_EQ(ev[10], "game_completed:game_id=22,attempt_no=0");
    // The index has moved on past the last wrong answer (level 3, index 2) to index 3.
    EXPECT_EQ(ev[11], "content_progression:game_id=22,attempt_no=0,levels_played=3,group_id=4,set_id=7,time=0,"
                      "success=1");
    EXPECT_EQ(ev[12], "game_score:game_id=22,attempt_no=0,score=269,score_time_bonus=99,levels_played=3");
    // Nine questions shown: level 3 four times round its pool of three, level 4 three times round its two.
    EXPECT_EQ(progressDocument(), R"({"RGStats":{"Content":[1,1,1,1],"ContentCount":[0,0,1,1]}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 9u);
    EXPECT_TRUE(calls("missing").empty());
}

TEST_F(VoroduveZevevTest, AWrongTapCostsALifeAndShowsTheMissedCells) {
    open(kGridsFixture);
    startGame(22);
    ASSERT_TRUE(waitForAnswer());
    ASSERT_TRUE(waitForAnswer());
    answerRight(); // question 1 (one lit cell)
    ASSERT_TRUE(waitForAnswer());
    const std::vector<int> cells = lit(); // question 2: two lit cells on a 3 x 3 board
    ASSERT_EQ(cells.size(), 2u);
    tapCell(cells[0]);
    const int wrong = dark();
    tapCell(wrong);
    frames(2);
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->hearts().heart(2)->opacity(), 100);
    EXPECT_EQ(manager()->hearts().heart(1)->opacity(), 255);
    EXPECT_FALSE(hud()->m_pPauseBtn->isEnabled());
    EXPECT_EQ(hud()->m_pPauseBtn->opacity(), 150);
    // The cross stands upright on the screen, on the tapped cell's face.
    eng::Sprite* face = manager()->cells()[static_cast<size_t>(wrong)]->whiteFace();
    ASSERT_EQ(face->children().size(), 1u);
    EXPECT_EQ(face->children()[0]->rotation(), -manager()->board()->rotation());
    seconds(0.5f);
    // The found cell keeps its colour; the missed one comes back faintly.
    EXPECT_EQ(manager()->cells()[static_cast<size_t>(cells[0])]->overlay()->opacity(), 255);
    EXPECT_EQ(manager()->cells()[static_cast<size_t>(cells[1])]->overlay()->opacity(), 50);
    EXPECT_GT(manager()->cells()[static_cast<size_t>(cells[1])]->overlay()->scaleX(), 0.5f);

    // Two more wrong taps end the game with the points of the one right answer.
    for (int q = 0; q < 2; ++q) {
        ASSERT_TRUE(waitForAnswer());
        tapCell(dark());
    }
    EXPECT_EQ(state(), 0);
    EXPECT_FALSE(hud()->m_pPauseBtn->isEnabled());
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "15");
}

TEST_F(VoroduveZevevTest, ATimeOutCostsALifeAndTheLastOneLeavesTheBarFull) {
    open(kGridsFixture);
    startGame(22);
    ASSERT_TRUE(waitForAnswer());
    // Level 1 allows 5 s: at the fifth whole second the bar is full, a heart goes and the bar starts again.
    seconds(4.9f);
    EXPECT_EQ(manager()->lives(), 3);
    seconds(0.2f);
    EXPECT_EQ(manager()->lives(), 2);
    EXPECT_EQ(manager()->hearts().heart(2)->opacity(), 100);
    EXPECT_EQ(manager()->timeBar().percentage(), 0);
    EXPECT_TRUE(manager()->answerShowing());
    for (int q = 0; q < 2; ++q) {
        ASSERT_TRUE(waitForAnswer());
        seconds(6.2f);
    }
    EXPECT_EQ(manager()->lives(), 0);
    EXPECT_EQ(manager()->hearts().heart(0)->opacity(), 100);
    EXPECT_EQ(manager()->timeBar().percentage(), 100);
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    const auto ev = events();
    ASSERT_GE(ev.size(), 4u);
    EXPECT_EQ(ev[1], "content_difficulty:game_id=22,attempt_no=0,content_id=101,success=0,attempt_time=5");
}

// The speed bonus is the row of the question's time at the whole seconds gone, less one; in the first two
// seconds the first factor.
TEST_F(VoroduveZevevTest, TheBonusFallsWithTheSecondsTaken) {
    const struct {
        float wait;
        int points;
    } cases[] = {{0, 15}, {1.2f, 15}, {2.2f, 14}, {3.2f, 13}};
    for (const auto& c : cases) {
        open(kGridsFixture);
        startGame(22);
        ASSERT_TRUE(waitForAnswer());
        seconds(c.wait);
        answerRight();
        seconds(1);
        EXPECT_EQ(me_eiCurrentScore, c.points) << c.wait;
    }
}

TEST_F(VoroduveZevevTest, TheBoardAndItsTurns) {
    open(kGridsFixture);
    startGame(22);
    // [turns, back] of the four levels: [1,0], [1,1], [2,1], [1,0] — the board ends on whole quarter turns.
    const int net[] = {90, 0, 90, 90};
    const float scale[] = {0.8f, 0.8f, 0.8f, 0.9f};
    for (int q = 0; q < 4; ++q) {
        ASSERT_TRUE(waitForAnswer());
        EXPECT_EQ(std::abs(manager()->board()->rotation()), static_cast<float>(net[q])) << q;
        EXPECT_EQ(manager()->board()->rotation(), static_cast<float>(std::round(manager()->totalAngle()))) << q;
        EXPECT_FLOAT_EQ(manager()->board()->scaleX(), scale[q]) << q;
        if (q == 3) {
            // Sixteen cells of 140 on the 580 board; the first at the top left.
            ASSERT_EQ(manager()->cellPositions().size(), 16u);
            EXPECT_EQ(manager()->cellPositions()[0], (eng::Vec2{80, 500}));
        }
        answerRight();
    }
}

// The debug output names the drawn set and each level's count as the round is composed, and a score's new
// total before the lines of storing it.
TEST_F(VoroduveZevevTest, TheDebugOutputFollowsTheRound) {
    bool answering = false;
    const std::string text = testsupport::debugOf([&] {
        open(kGridsFixture);
        startGame(22);
        answering = waitForAnswer();
        if (answering)
            answerRight();
        seconds(1);
    });
    ASSERT_TRUE(answering);

    const size_t set = text.find("\nrandom Value ->0");
    const size_t levels = text.find("\n t_iDifficultyArray::4 \n");
    const size_t counts = text.find("\nNumOf Quetions ->1");
    const size_t total = text.find("\n  me_eiCurrentScore = 15\n");
    const size_t stored = text.find("\n GAME STR = ");
    ASSERT_NE(set, std::string::npos) << text;
    ASSERT_NE(total, std::string::npos) << text;
    ASSERT_NE(stored, std::string::npos) << text;
    EXPECT_LT(set, levels);
    EXPECT_LT(levels, counts);
    EXPECT_LT(counts, total);
    EXPECT_LT(total, stored) << "the total comes before the lines of storing it";
}

// After a right answer the quit request opens and is declined while the next question's cells are shown:
// the bar must wait for the answer phase, and the pause button stays off until then.
TEST_F(VoroduveZevevTest, DecliningTheQuitPopUpDuringTheShowingKeepsTheBarStill) {
    open(kGridsFixture);
    startGame(22);
    ASSERT_TRUE(waitForAnswer());
    answerRight();
    // The next question builds 1.7 s later; its cells light for a quarter second.
    seconds(1.75f);
    auto anyCellEnabled = [&] {
        for (const auto& c : manager()->cells())
            if (c->button()->isEnabled())
                return true;
        return false;
    };
    ASSERT_FALSE(anyCellEnabled());
    setting("FROM_LINKS", true);
    seconds(0.6f);
    send(R"({"do":"key"})"); // the back key declines
    seconds(0.6f);
    EXPECT_FALSE(anyCellEnabled());
    EXPECT_EQ(manager()->timeBar().percentage(), 0);
    EXPECT_FALSE(hud()->m_pPauseBtn->isEnabled());
    ASSERT_TRUE(waitForAnswer());
    EXPECT_TRUE(hud()->m_pPauseBtn->isEnabled());
    seconds(1);
    EXPECT_GT(manager()->timeBar().percentage(), 15);
    EXPECT_EQ(manager()->lives(), 3);
}

TEST_F(VoroduveZevevTest, ADamagedLocalDocumentReadsAsZerosAndTheHostsCopyStillCounts) {
    open(kGridsFixture);
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/RG_GameData.json", "{\"RGStats\":{\"Cont");
    setting("IS_ROTATING_GRIDS_FIRSTLAUNCH", true);
    host("getUserTrackingData", R"({"RGStats":{"Content":[1,0,2,9],"ContentCount":[0,0,0,0]}})");
    startGame(22);
    ASSERT_NE(manager(), nullptr);
    std::vector<int> ids;
    for (const RG_Question& q : manager()->round().questions)
        ids.push_back(q.record.contentId);
    // Level 4's position lies past its pool: it starts again, one pass more.
    EXPECT_EQ(ids, (std::vector<int>{102, 201, 303, 401}));
    EXPECT_EQ(manager()->readPositions()->passes(0, 4), 1);
}

TEST_F(VoroduveZevevTest, ADamagedFileLeavesForHome) {
    for (const char* file : {"Jsons/RotatingGrids/RG_ContentSets.json", "Jsons/RotatingGrids/RG_Content.json",
                             "Jsons/RotatingGrids/RG_Score.json"}) {
        log.clear();
        expectDamagedFileLeavesHome(kGridsFixture, file, 22);
    }
}

// Content that parses but that play could not show: a round of it is not begun.
TEST_F(VoroduveZevevTest, ContentPlayCannotShowLeavesForHome) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"[101,0.5,2,1,[1,0]]", "[101,0.5,2,5,[1,0]]"},               // more lit cells than the grid has
        {"[101,0.5,2,1,[1,0]]", "[101,0.5,2,1,[1]]"},                 // a turn without its turn back
        {"[0.2,0.25,0.25,0.25,0.25]", "[0.2,0.25,0.25]"},             // too few turn steps
        {"\"AttemptTime\": [5,5,6,6]", "\"AttemptTime\": [0,5,6,6]"}, // no time to answer
    };
    for (const auto& c : cases) {
        const auto copy = std::filesystem::temp_directory_path() / ("qb-rg-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(copy);
        std::filesystem::copy(kGridsFixture, copy, std::filesystem::copy_options::recursive);
        const std::string file = (copy / "Jsons/RotatingGrids/RG_Content.json").string();
        std::string text = *eng::files::read(file);
        ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        eng::files::writeAtomic(file, text);
        log.clear();
        open(copy.string());
        startGame(22);
        EXPECT_EQ(calls("gotoHome").size(), 1u) << c.to;
        EXPECT_TRUE(calls("onGameOver").empty()) << c.to;
        std::filesystem::remove_all(copy);
    }
}

// After its last question a round goes on at the one after the repeat base; a base past the round's end
// plays the last question again rather than reading past the list.
TEST(VoroduveZevevRound, AfterTheLastQuestionPlayGoesOnAfterTheRepeatBase) {
    const struct {
        int questions, base, from, next;
    } cases[] = {{12, 7, 11, 8}, {12, 7, 5, 6}, {4, 0, 3, 1}, {2, 5, 1, 1}, {1, 0, 0, 0}};
    for (const auto& c : cases) {
        RG_Round r;
        r.questions.resize(static_cast<size_t>(c.questions));
        r.repeatBase = c.base;
        EXPECT_EQ(r.nextIndex(c.from), c.next) << c.questions << " " << c.base << " " << c.from;
    }
}

TEST_F(VoroduveZevevTest, TwoPlayerRoundsFollowTheDocumentAndWriteNoProgress) {
    struct Case {
        const char* hostText;
        std::vector<int> ids; // empty: drawn, so only the count is known
        bool writesOwnDocument;
    };
    const Case cases[] = {
        // This player composes: the document stays in the module, the host gets nothing.
        {"", {}, true},
        {R"({"SetId":[0],"Cid":[1,0,2,1]})", {102, 201, 303, 402}, false},
        // A set outside the file is drawn afresh (there is one), and so is a position outside its pool.
        {R"({"SetId":[7],"Cid":[1,0,2,5]})", {102, 201, 303, 0}, false},
        // Another device's text that cannot be read: this device plays a round of its own and keeps quiet.
        {"{\"SetId\":", {}, false},
    };
    for (const Case& c : cases) {
        open(kGridsFixture);
        me_estrCurrentMulData = "before";
        host("getCurrentRoundGameData", c.hostText);
        startGame(22, true);
        ASSERT_NE(manager(), nullptr) << c.hostText;
        const auto& qs = manager()->round().questions;
        ASSERT_EQ(qs.size(), 4u) << c.hostText;
        for (size_t i = 0; i < c.ids.size(); ++i) {
            if (c.ids[i] != 0) {
                EXPECT_EQ(qs[i].record.contentId, c.ids[i]) << c.hostText;
            }
        }
        if (c.writesOwnDocument) {
            EXPECT_EQ(me_estrCurrentMulData, manager()->round().document());
            EXPECT_EQ(me_estrCurrentMulData.rfind(R"({"SetId":[0],"Cid":[)", 0), 0u) << me_estrCurrentMulData;
        } else {
            EXPECT_EQ(me_estrCurrentMulData, "before");
        }
        ASSERT_TRUE(waitForAnswer());
        answerRight();
        seconds(1);
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        EXPECT_TRUE(calls("updateUserTracking").empty());
        EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
        // The first launch's document, untouched.
        EXPECT_EQ(progressDocument(), R"({"RGStats":{"Content":[0,0,0,0,0,0,0,0,0,0],"ContentCount":[0,0,0,0,0,0,0,0,)"
                                      R"(0,0]}})");
    }
}

TEST_F(VoroduveZevevTest, TheRoundCreatorDrawsACidForEveryQuestionOfTheSet) {
    open(kGridsFixture);
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":22,"text":"100"})");
    const std::string doc = r["result"].GetString();
    rapidjson::Document d;
    d.Parse(doc.c_str());
    ASSERT_TRUE(d.IsObject()) << doc;
    EXPECT_EQ(doc.substr(0, 20), R"({"SetId":[0],"Cid":[)");
    ASSERT_EQ(d["Cid"].Size(), 4u);
    const int pools[] = {2, 2, 3, 2};
    for (rapidjson::SizeType i = 0; i < 4; ++i)
        EXPECT_LT(d["Cid"][i].GetInt(), pools[i]);
}

TEST_F(VoroduveZevevTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(22);
    for (int q = 0; q < 12; ++q) {
        ASSERT_TRUE(waitForAnswer());
        answerRight();
    }
    EXPECT_GT(me_eiCurrentScore, 200);
    for (int q = 0; q < 3; ++q) {
        ASSERT_TRUE(waitForAnswer());
        tapCell(dark());
    }
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 200);

    open("");
    startGame(22);
    while (waitForAnswer())
        tapCell(dark());
    seconds(3);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
    EXPECT_TRUE(calls("missing").empty()) << calls("missing")[0].args[0];
}

} // namespace gametest
