// Daza Rarozo played through the scripted host on a small fixture: one set of six levels over three pools,
// the last pool of two boards played three times.

#include "games/kit/GameFixture.h"

#include "games/memory/tilerecall/TR_GamePlayManager.h"
#include "games/memory/tilerecall/TR_GameScene.h"

#include "engine/Files.h"
#include "engine/support/TestSupport.h"
#include "shell/Globals.h"
#include "shell/Json.h"

#include <algorithm>
#include <set>

#include <unistd.h>

using namespace quibbet::tilerecall;

namespace gametest {

const std::string kTilesFixture = std::string(QB_TESTS_DIR) + "/games/memory/tilerecall/fixture";

class TileRecallTest : public GameTest {
protected:
    static TR_GamePlayManager* manager() { return runningManager<TR_GamePlayManager>(); }
    /// Runs frames until the board takes taps; false when the game ended first.
    bool waitForTaps() {
        for (int i = 0; i < 600; ++i) {
            if (!manager())
                return false;
            if (manager()->tappable())
                return true;
            frames(1);
        }
        return false;
    }
    /// Taps a tile where it stands on screen, whatever the board's turn.
    void tapTile(int tag) {
        TR_GameObject* tile = manager()->tiles()[static_cast<size_t>(tag)].get();
        const eng::Size s = tile->button()->contentSize();
        const eng::Vec2 at = tile->button()->convertToWorldSpace({s.width / 2, s.height / 2});
        tap(at.x, at.y);
    }
    std::vector<int> pattern() {
        std::vector<int> tags;
        for (const auto& t : manager()->tiles())
            if (t->m_bIsPattern)
                tags.push_back(t->tileTag());
        return tags;
    }
    std::vector<int> blanks() {
        std::vector<int> tags;
        for (const auto& t : manager()->tiles())
            if (!t->m_bIsPattern)
                tags.push_back(t->tileTag());
        return tags;
    }
    /// Finds every lit tile of each board until the game is over.
    void playWell() {
        while (waitForTaps())
            for (int tag : pattern())
                tapTile(tag);
        seconds(1);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/TR_GameData.json").value_or(""); }
};

TEST_F(TileRecallTest, AGoodPlayerFindsEveryPatternUntilTheTimeRunsOut) {
    open(kTilesFixture);
    startGame(11);
    ASSERT_NE(manager(), nullptr);
    std::vector<int> ids;
    for (const TR_Level& l : manager()->levels())
        ids.push_back(l.contentId);
    // Pool 3 has two boards for three levels: its positions run 0, 1 and round to 0 again.
    EXPECT_EQ(ids, (std::vector<int>{102, 201, 301, 111, 311, 301}));
    EXPECT_EQ(manager()->restartLevel(), 4);
    playWell();

    // Eight boards in 20 s: the six levels, then round again from level 5 (index 4): 10 + 20 + 40 + 10 + 40 +
    // 40 + 40 + 40, and 30 for the three lives kept.
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"270", "11", "9"}));
    const auto ev = events();
    ASSERT_EQ(ev.size(), 12u);
    EXPECT_EQ(ev[0], "game_started:game_id=11,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=11,attempt_no=0,content_id=102,success=1");
    EXPECT_EQ(ev[7], "content_difficulty:game_id=11,attempt_no=0,content_id=311,success=1");
    EXPECT_EQ(ev[8], "content_difficulty:game_id=11,attempt_no=0,content_id=301,success=1");
    // The time ran out on the ninth board, level index 4 again.
    EXPECT_EQ(ev[9], "game_completed:game_id=11,attempt_no=0");
    EXPECT_EQ(ev[10], "content_progression:game_id=11,attempt_no=0,levels_played=5,group_id=3,set_id=7,time=20,"
                      "lives_saved=3,success=1");
    EXPECT_EQ(ev[11], "game_score:game_id=11,attempt_no=0,score=270,score_life_bonus=30,levels_played=5");
    // Each of the eight boards moved its pool on as it became tappable: pool 3 five times over its two items.
    EXPECT_EQ(progressDocument(), R"({"TRStats":{"TRReadData":{"Content":[2,1,1],"ContentCount":[0,0,2]}}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 8u);
}
TEST_F(TileRecallTest, APoorPlayerLosesALifeABoardAndSeesWhatWasMissed) {
    open(kTilesFixture);
    startGame(11);
    ASSERT_TRUE(waitForTaps());
    // One lit tile found, then a blank one: the found tile stays lit, the missed one shows faintly.
    const std::vector<int> lit = pattern();
    ASSERT_EQ(lit.size(), 2u);
    tapTile(lit[0]);
    tapTile(blanks()[0]);
    seconds(0.6f);
    EXPECT_EQ(manager()->tiles()[static_cast<size_t>(lit[0])]->colourSquare()->opacity(), 255);
    EXPECT_EQ(manager()->tiles()[static_cast<size_t>(lit[1])]->colourSquare()->opacity(), 50);
    EXPECT_EQ(manager()->lives(), 2);
    while (waitForTaps())
        tapTile(blanks()[0]);
    seconds(1);

    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 7u);
    EXPECT_EQ(ev[1], "content_difficulty:game_id=11,attempt_no=0,content_id=102,success=0");
    EXPECT_EQ(ev[3], "content_difficulty:game_id=11,attempt_no=0,content_id=301,success=0");
    // The game ends after the third board has cleared, so the events name the fourth level.
    EXPECT_EQ(ev[5].substr(0, ev[5].find(",time=")),
              "content_progression:game_id=11,attempt_no=0,levels_played=4,group_id=1,set_id=7");
    EXPECT_NE(ev[5].find(",lives_saved=0,success=1"), std::string::npos) << ev[5];
    EXPECT_EQ(ev[6], "game_score:game_id=11,attempt_no=0,score=0,score_life_bonus=0,levels_played=4");
}

TEST_F(TileRecallTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(11);
    ASSERT_NE(manager(), nullptr);
    playWell();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 300);

    open("");
    startGame(11);
    while (waitForTaps())
        tapTile(blanks()[0]);
    seconds(1);
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
    EXPECT_TRUE(calls("missing").empty()) << calls("missing")[0].args[0];
}

// A pause must give back only what it took: a board that was not yet tappable, a tile already found, or a
// board already decided stays so after the resume.
TEST_F(TileRecallTest, AResumeEnablesOnlyTheTilesThatWereEnabled) {
    open(kTilesFixture);
    startGame(11);
    auto pauseAndResume = [&] {
        tap(50, 1136 - 52 * me_fScaleY);
        seconds(0.6f);
        ASSERT_EQ(state(), 0);
        send(R"({"do":"key"})");
        for (int i = 0; i < 120 && state() != 1; ++i)
            frames(1);
        ASSERT_EQ(state(), 1);
    };
    auto enabled = [&] {
        std::vector<int> tags;
        for (const auto& t : manager()->tiles())
            if (t->button()->isEnabled())
                tags.push_back(t->tileTag());
        return tags;
    };

    // While the pattern is lit.
    seconds(0.3f);
    ASSERT_FALSE(manager()->tappable());
    pauseAndResume();
    EXPECT_TRUE(enabled().empty());
    tapTile(manager()->levels()[0].board[1] - 1);
    EXPECT_EQ(manager()->lives(), 3);
    EXPECT_EQ(eventNames().size(), 1u);

    // With one tile found.
    ASSERT_TRUE(waitForTaps());
    const std::vector<int> lit = pattern();
    tapTile(lit[0]);
    pauseAndResume();
    std::vector<int> expect;
    for (int t = 0; t < 9; ++t)
        if (t != lit[0])
            expect.push_back(t);
    EXPECT_EQ(enabled(), expect);

    // Once the board is decided.
    tapTile(lit[1]);
    pauseAndResume();
    EXPECT_TRUE(enabled().empty());
    tapTile(blanks()[0]);
    seconds(0.5f);
    EXPECT_EQ(manager()->lives(), 3);
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"game_started", "content_difficulty"}));
    EXPECT_EQ(me_eiCurrentScore, 10);
}

TEST_F(TileRecallTest, TheReadPositionsMergeTheHostsCopyAndStayInTheirPools) {
    struct Case {
        const char* local; // nullptr: no local file
        const char* host;
        std::vector<int> positions; // of the first level of pools 1, 2 and 3
        int passesOf3;
    };
    const Case cases[] = {
        // A damaged local file reads as zeros; negative entries are 0; a position past its pool starts again.
        {"{\"TRStats\":", R"({"TRStats":{"TRReadData":{"Content":[2,-1,5],"ContentCount":[1,0,0]}}})", {2, 0, 0}, 1},
        // A host copy that does not parse is ignored.
        {R"({"TRStats":{"TRReadData":{"Content":[1,2,1],"ContentCount":[0,0,0]}}})", "not json", {1, 2, 1}, 0},
        // More passes win, and with equal passes the further position.
        {R"({"TRStats":{"TRReadData":{"Content":[1,2,0],"ContentCount":[0,1,0]}}})",
         R"({"TRStats":{"TRReadData":{"Content":[2,0,1],"ContentCount":[0,0,0]}}})",
         {2, 2, 1},
         0},
        {nullptr, R"({"TRStats":{"TRReadData":{"Content":[0,1,1.5],"ContentCount":[0,0,0]}}})", {0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        open(kTilesFixture);
        std::filesystem::create_directories(dir);
        if (c.local)
            eng::files::writeAtomic(dir.string() + "/TR_GameData.json", c.local);
        setting("IS_TILERECALL_FIRSTLAUNCH", true);
        host("getUserTrackingData", c.host);
        startGame(11);
        ASSERT_NE(manager(), nullptr) << c.host;
        const auto& l = manager()->levels();
        EXPECT_EQ((std::vector<int>{l[0].position, l[1].position, l[2].position}), c.positions) << c.host;
        EXPECT_EQ(manager()->readPositions()->passes(0, 3), c.passesOf3) << c.host;
    }
}

// The last life goes while the time runs out: the time-out ends the game during the board's clearing, and
// the clearing that follows ends nothing more.
TEST_F(TileRecallTest, TheLastLifeLostAsTheTimeRunsOutEndsTheGameOnce) {
    open(kTilesFixture);
    startGame(11);
    ASSERT_TRUE(waitForTaps());
    for (int tag : pattern())
        tapTile(tag);
    for (int lost = 0; lost < 2; ++lost) {
        ASSERT_TRUE(waitForTaps());
        tapTile(blanks()[0]);
    }
    ASSERT_TRUE(waitForTaps());
    while (manager()->secondsPlayed() < 19)
        frames(1);
    seconds(0.6f);
    tapTile(blanks()[0]);
    ASSERT_EQ(manager()->lives(), 0);
    seconds(3);

    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "10");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 8u);
    EXPECT_EQ(ev[5], "game_completed:game_id=11,attempt_no=0");
    EXPECT_NE(ev[6].find(",time=20,lives_saved=0,success=1"), std::string::npos) << ev[6];
    EXPECT_EQ(ev[7], "game_score:game_id=11,attempt_no=0,score=10,score_life_bonus=0,levels_played=4");
}

// A pool is the member named by its difficulty in plain decimal; "01" names no pool.
TEST_F(TileRecallTest, APoolIsFoundByItsPlainNumber) {
    const auto copy = std::filesystem::temp_directory_path() / ("qb-tr-pools-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kTilesFixture, copy, std::filesystem::copy_options::recursive);
    const std::string file = (copy / kContentFile).string();
    std::string text = *eng::files::read(file);
    text.replace(text.find("\"1\":"), 0, R"("01":[[[901,[3,1,2]]],[[902,[3,1,2]]],[[903,[3,1,2]]]],)");
    eng::files::writeAtomic(file, text);
    open(copy.string());
    startGame(11);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->levels()[0].contentId, 102);
    EXPECT_EQ(manager()->levels()[3].contentId, 111);
    std::filesystem::remove_all(copy);
}

TEST_F(TileRecallTest, ADamagedFileLeavesForHomeWithNoScore) {
    // The host's copy of the progress is asked for between the content file and the sets file.
    for (const char* file : {kContentFile, kSetsFile, kScoreFile}) {
        log.clear();
        expectDamagedFileLeavesHome(kTilesFixture, file, 11);
        EXPECT_EQ(calls("getUserTrackingData").size(), file == kContentFile ? 0u : 1u) << file;
    }
}

TEST_F(TileRecallTest, ARoundDocumentIsCheckedBeforeItIsPlayed) {
    open(kTilesFixture);
    me_estrCurrentMulData = "before";
    // The set past the file, a string, a negative item, an item past its pool and a board past its item are
    // drawn afresh; the surplus entries are ignored.
    host("getCurrentRoundGameData", R"({"SetID":[0,9],"C_IN":[2,"x",-1,1,7,1,4,4],"C_ID":[5,0,0,0]})");
    startGame(11, true);
    ASSERT_NE(manager(), nullptr);
    const auto& l = manager()->levels();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].contentId, 121);
    EXPECT_EQ(l[3].contentId, 111);
    EXPECT_EQ(l[5].contentId, 311);
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());

    // A text that is no document at all: the round is composed here and handed to no one.
    open(kTilesFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "not json");
    startGame(11, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->levels().size(), 6u);
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(TileRecallTest, ASelfComposedRoundGoesToTheHostAndTheProgressIsLeftAlone) {
    open(kTilesFixture);
    startGame(11, true);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(calls("setCurrentRoundGameData").size(), 1u);
    EXPECT_EQ(calls("setCurrentRoundGameData")[0].args[0], me_estrCurrentMulData);
    ASSERT_TRUE(waitForTaps());
    seconds(1);
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_TRUE(calls("getUserTrackingData").empty());
}

// Pool 3 has two items for three levels: the draw takes both before it repeats one, and always ends.
TEST_F(TileRecallTest, TheCreatorsDrawEndsOnASmallPool) {
    open(kTilesFixture);
    send(R"({"do":"launch"})");
    for (int i = 0; i < 12; ++i) {
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":11,"text":"100"})");
        json::Document doc(r["result"].GetString());
        const std::vector<int> items = doc["C_IN"].intList();
        ASSERT_EQ(items.size(), 6u);
        EXPECT_EQ(doc["C_ID"].intList().size(), 6u);
        EXPECT_NE(items[0], items[3]); // pool 1, levels 1 and 4
        EXPECT_NE(items[2], items[4]); // pool 3, levels 3 and 5; level 6 repeats one of them
    }
}

// The host's creator reads only the sets, each pool's item ids and board counts, and a score file that parses:
// content without lives or display times, and a score file of nothing, still give a round.
TEST_F(TileRecallTest, TheRoundCreatorNeedsOnlyTheSetsThePoolsAndAScoreFileThatParses) {
    const auto copy = std::filesystem::temp_directory_path() / ("qb-tr-creator-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy / "Jsons/TileRecall");
    auto write = [&](const char* file, const std::string& text) {
        eng::files::writeAtomic((copy / file).string(), text);
    };
    // Difficulty 2 twice, over a pool whose two items carry ids 10 and 21; item 21 has three boards. Id 10
    // is taken at difficulty 1 already, so difficulty 2 takes item 21 first and then, its pool spent, either.
    // The boards are nothing the game could play, and difficulty 3 has no pool.
    write(kSetsFile, R"([["x",[1,2],[2,3]]])");
    write(kContentFile, R"({"1":[[[10,[1]],[11]]],"2":[[[10]],[[21],[22],[23]]]})");
    write(kScoreFile, "{}");
    open(copy.string());
    std::set<int> firstBoards, secondItems, itemBoards;
    for (int i = 0; i < 40; ++i) {
        me_estrCurrentMulData.clear();
        auto r = send(R"({"do":"retrieveMultiplayerGameData","game":11,"text":"100"})");
        const std::string text = r["result"].GetString();
        ASSERT_EQ(text.find(R"({"SetID":[0],"C_IN":[0,)"), 0u) << text;
        json::Document doc(text);
        const std::vector<int> items = doc["C_IN"].intList(), boards = doc["C_ID"].intList();
        ASSERT_EQ(items.size(), 4u) << text;
        ASSERT_EQ(boards.size(), 4u) << text;
        EXPECT_LT(boards[0], 2) << text;
        EXPECT_EQ(items[1], 1) << text;
        EXPECT_LT(boards[1], 3) << text;
        EXPECT_LT(boards[2], items[2] == 0 ? 1 : 3) << text;
        // A difficulty without a pool has only position 0 to give.
        EXPECT_EQ(items[3], 0) << text;
        EXPECT_EQ(boards[3], 0) << text;
        firstBoards.insert(boards[0]);
        secondItems.insert(items[2]);
        itemBoards.insert(boards[1]);
        EXPECT_EQ(me_estrCurrentMulData, text);
    }
    EXPECT_EQ(firstBoards, (std::set<int>{0, 1}));
    EXPECT_EQ(secondItems, (std::set<int>{0, 1}));
    EXPECT_EQ(itemBoards, (std::set<int>{0, 1, 2}));

    // A content file that does not parse is printed whole, after the set has been drawn, and nothing is
    // written.
    write(kContentFile, R"({"1":[[[10,[1]]],)");
    open(copy.string());
    me_estrCurrentMulData = "before";
    const std::string out =
        testsupport::debugOf([&] { send(R"({"do":"retrieveMultiplayerGameData","game":11,"text":"100"})"); });
    const size_t drawn = out.find("\n Rand_Value ->0\n");
    ASSERT_NE(drawn, std::string::npos) << out;
    EXPECT_NE(out.find(R"( EXCLUSION DATA===  {"1":[[[10,[1]]],)", drawn), std::string::npos) << out;
    EXPECT_EQ(me_estrCurrentMulData, "before");

    // Nor is anything written when a file holds more than one document, or when the sets or score file does
    // not parse; only the content file is printed.
    write(kContentFile, R"({"1":[[[10,[1]]]]}x)");
    open(copy.string());
    me_estrCurrentMulData = "before";
    const std::string trailing =
        testsupport::debugOf([&] { send(R"({"do":"retrieveMultiplayerGameData","game":11,"text":"100"})"); });
    EXPECT_NE(trailing.find(R"( EXCLUSION DATA===  {"1":[[[10,[1]]]]}x)"), std::string::npos) << trailing;
    EXPECT_EQ(me_estrCurrentMulData, "before");
    write(kContentFile, R"({"1":[[[10,[1]]]]})");
    for (const char* file : {kSetsFile, kScoreFile}) {
        write(file, file == kSetsFile ? R"([["x",[1]]]])" : "{}{}");
        open(copy.string());
        me_estrCurrentMulData = "before";
        const std::string quiet =
            testsupport::debugOf([&] { send(R"({"do":"retrieveMultiplayerGameData","game":11,"text":"100"})"); });
        EXPECT_EQ(quiet.find("EXCLUSION"), std::string::npos) << file;
        EXPECT_EQ(me_estrCurrentMulData, "before") << file;
        write(file, file == kSetsFile ? R"([["x",[1]]])" : "{}");
    }
    std::filesystem::remove_all(copy);
}

} // namespace gametest

namespace gametest {
// The common table's view of a Daza Rarozo round: each level's difficulty, content id and board.
std::string tileRecallQuestions() {
    auto* scene = dynamic_cast<TR_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<TR_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out;
    for (const TR_Level& l : layer->getGameManagerPtr()->levels()) {
        out += std::to_string(l.difficulty) + ":" + std::to_string(l.contentId) + ":";
        for (int t : l.board)
            out += std::to_string(t) + ",";
        out += " ";
    }
    return out;
}
} // namespace gametest
