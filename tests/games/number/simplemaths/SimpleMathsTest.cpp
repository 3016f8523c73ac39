// Zarade Verid played through the scripted host: on a small fixture (one segment of one list, A1 S1 M1 D1 A1
// with an entry of no operation between them, a 30-second game, two addition questions and one of each other
// operation) and on the shipped content.

#include "games/kit/GameFixture.h"

#include "games/number/simplemaths/SM_GamePlayManager.h"
#include "games/number/simplemaths/SM_GameScene.h"
#include "games/number/simplemaths/SM_KeyBoard.h"

#include "engine/Files.h"
#include "engine/Settings.h"
#include "shell/Globals.h"

#include <filesystem>

#include <unistd.h>

using namespace quibbet::simplemaths;

namespace gametest {

const std::string kSimpleMathsFixture = std::string(QB_TESTS_DIR) + "/games/number/simplemaths/fixture";

// Each test opens a content directory, sets the host's replies, starts game 7 and then drives it
// by taps and elapsed seconds alone. Results are read from the running manager and keypad, from
// the log of host calls and from stored files. A host reply has to be set between open and
// startGame, because the game asks for it while starting.
class SimpleMathsTest : public GameTest {
protected:
    // Looked up anew on every call, so no pointer is kept across a restart or a change of scene.
    // The manager and keypad lookups below give null when no layer of this game is running.
    static SM_GameLayer* layer() { return runningLayer<SM_GameLayer>(); }
    static SM_GamePlayManager* manager() { return layer() ? layer()->getGameManagerPtr() : nullptr; }
    static SM_KeyBoardManager* keypad() { return layer() ? layer()->getKeyboardManagerPtr() : nullptr; }
    // BACK and SUBMIT are tapped at their fixed places, while a digit is found by the text on its
    // key, which needs a running keypad. A name matching no key fails the test, but the failure
    // leaves only this helper and the calling test goes on.
    void press(const std::string& key) {
        if (key == "BACK")
            return tap(SM_KeyBoardManager::kBackAt.x, SM_KeyBoardManager::kBackAt.y);
        if (key == "SUBMIT")
            return tap(SM_KeyBoardManager::kSubmitAt.x, SM_KeyBoardManager::kSubmitAt.y);
        for (const auto& k : keypad()->m_pKeys)
            if (k->m_pKeyLabel->string() == key)
                return tap(k->m_pButton->position().x, k->m_pButton->position().y);
        FAIL() << key;
    }
    void type(const std::string& digits) {
        for (char c : digits)
            press(std::string(1, c));
    }
    /// Types an answer, submits it and waits until the next question takes keys.
    void answer(const std::string& digits, float wait) {
        type(digits);
        press("SUBMIT");
        seconds(wait);
    }
    // Gives an empty string when the game has not written its progress yet, so a missing file
    // shows up as a failed comparison.
    std::string progressDocument() { return eng::files::read(dir.string() + "/SM_GameData.json").value_or(""); }
    /// A copy of the fixture with one file replaced.
    std::string fixtureWith(const std::string& file, const std::string& text) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes running side by side out of each
        // other's copies. Within one test the path stays the same, so a second call replaces the
        // first copy and a game still using that one must be dropped beforehand.
        const auto copy = std::filesystem::temp_directory_path() /
                          ("qb-sm-" + std::to_string(::getpid()) + "-" + std::string(info->name()));
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        std::filesystem::copy(kSimpleMathsFixture, copy, std::filesystem::copy_options::recursive);
        // The name is taken relative to Jsons/SimpleMaths in the copy, and the shared fixture
        // itself is not touched.
        eng::files::writeAtomic((copy / "Jsons/SimpleMaths" / file).string(), text);
        return copy.string();
    }
    // Flattens the rows into one list, line by line and label by label, with empty labels kept. A
    // column sum therefore ends in "" for its result row.
    static std::vector<std::string> shownLines() {
        std::vector<std::string> out;
        for (const auto& line : manager()->m_pGameObjects)
            for (eng::Label* l : line->labels())
                out.push_back(l->string());
        return out;
    }
};

TEST_F(SimpleMathsTest, AGoodPlayerAnswersEveryQuestionAndTheGameEndsAsAtTheTimeLimit) {
    open(kSimpleMathsFixture);
    // This number has to come back as attempt_no=3 in every event listed below.
    host("getGameAttemptNumber", "3");
    startGame(7);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(eng::settings::getInt("SIMPLE_MATH_SKILLNO", -1), 1); // written at the first launch
    // The entry without an operation is left out whole; the second A1 takes the pool's next question.
    EXPECT_EQ(manager()->m_strDifficultyCodeArray, (std::vector<std::string>{"A1", "S1", "M1", "D1", "A1"}));
    EXPECT_EQ(manager()->UID_Array, (std::vector<int>{101, 201, 301, 401, 102}));
    // Points go by operation: 10 for an addition, 11, 12 and 13 for the others in this fixture.
    // All five answered right give 10 + 11 + 12 + 13 + 10 = 56.
    EXPECT_EQ(manager()->m_iScoreArray, (std::vector<int>{10, 11, 12, 13, 10}));
    EXPECT_FLOAT_EQ(manager()->m_fGameTime, 30);
    // The column sum: the operands right-aligned, the sign beside the second, the result row empty.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"12", "+", "30", ""}));

    answer("42", 2.2f);
    // The remainder layout breaks the sentence at its comma.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"What is 50", "minus 8?"}));
    answer("042", 2.2f); // the leading 0 goes with the second digit
    // The escapes are the UTF-8 bytes of the multiplication sign. Two signs in one text give three
    // operand rows: 3 x 4 x 2 = 24.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"3", "\xC3\x97", "4", "\xC3\x97", "2", ""}));
    answer("24", 2.2f);
    // The escapes spell the division sign. 5 goes into 47 nine times, which makes 45 and leaves
    // the 2 typed next.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"47 \xC3\xB7 5 = 9 ", "Remainder ?"}));
    answer("2", 2.2f);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"7 + 8 = ?"}));
    // Waits a shorter time than after the other answers, so that the score can be read while the
    // last answer is still on show and before the game ends.
    answer("15", 1.0f);
    EXPECT_EQ(me_eiCurrentScore, 56);
    // Every question answered: once the last answer has been shown the game ends as when the time is up,
    // with no read past the round.
    EXPECT_TRUE(calls("onGameOver").empty());
    seconds(1.5f);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "56");
    // The key ends in the game number and holds the segment just played. The default of -1 tells a
    // missing key from a stored segment.
    EXPECT_EQ(eng::settings::getInt("PREV_SEGMENT_7", -1), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "game_started:game_id=7,attempt_no=3",
                            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event split across two lines
                            "content_difficulty:game_id=7,attempt_no=3,content_id=101,group_id=A1,success=1,"
                            "content_type=Add",
                            "content_difficulty:game_id=7,attempt_no=3,content_id=201,group_id=S1,success=1,"
                            "content_type=Sub",
                            "content_difficulty:game_id=7,attempt_no=3,content_id=301,group_id=M1,success=1,"
                            "content_type=Mul",
                            "content_difficulty:game_id=7,attempt_no=3,content_id=401,group_id=D1,success=1,"
                            "content_type=Div",
                            "content_difficulty:game_id=7,attempt_no=3,content_id=102,group_id=A1,success=1,"
                            "content_type=Add",
                            "game_completed:game_id=7,attempt_no=3",
                            "content_progression:game_id=7,attempt_no=3,skill_id=1,segment_id=1,levels_played=5,"
                            "success=1,time=10",
                            "game_score:game_id=7,attempt_no=3,skill_id=1,segment_id=1,score=56,levels_played=5",
                        }));
    // Each question counts as read when shown: both addition questions and one pass of every pool.
    EXPECT_EQ(progressDocument(), R"({"SimpleMathsStats":{"AdditionData":[0],"AddCount":[1],"SubtractionData":[0],)"
                                  R"("SubCount":[1],"MultiplicationData":[0],"MulCount":[1],"DivisionData":[0],)"
                                  R"("DivCount":[1]}})");
    // One tracking update for each of the five questions.
    EXPECT_EQ(calls("updateUserTracking").size(), 5u);
    // More time after the end must not bring a second game over.
    seconds(2);
    EXPECT_EQ(calls("onGameOver").size(), 1u);
}

TEST_F(SimpleMathsTest, APoorPlayerIsShownTheRightAnswersAndTheClockEndsTheGame) {
    open(kSimpleMathsFixture);
    startGame(7);
    press("SUBMIT"); // nothing typed: no check, no sound
    frames(2);
    EXPECT_FALSE(manager()->m_bIsAnswered);
    // The empty check comes first because back() on an empty list is undefined.
    EXPECT_TRUE(calls("sound").empty() || calls("sound").back().args.at(0) != "Sound/Grow_WrongWord.mp3");
    type("7");
    press("SUBMIT");
    frames(12);
    // The wrong entry in red at the smaller size, the expected answer 20 to its left, keys off.
    EXPECT_TRUE(manager()->m_bIsAnswered);
    // Stops the test here if the label is missing, since the next lines read through the pointer.
    ASSERT_NE(manager()->m_pCorrectAnswerLabel, nullptr);
    EXPECT_EQ(manager()->m_pCorrectAnswerLabel->string(), "42");
    EXPECT_EQ(manager()->m_pAnswerLabel->color(), SM_GamePlayManager::kWrong);
    EXPECT_FLOAT_EQ(manager()->m_pAnswerLabel->fontSize(), 38);
    // The expected place is worked out from the width of the wrong entry as drawn now, so it holds
    // for any font. An entry 30 wide puts the right answer at 584 - (30 + 20) = 534.
    EXPECT_FLOAT_EQ(manager()->m_pCorrectAnswerLabel->position().x,
                    584 - (manager()->m_pAnswerLabel->contentSize().width + 20));
    EXPECT_FALSE(keypad()->m_pSubmitButton->isEnabled());
    // Long enough for the right answer to be shown and the next question to come in, with the keys
    // on again and the entry empty.
    seconds(3);
    EXPECT_EQ(manager()->m_iQuestionIndex, 1);
    EXPECT_TRUE(keypad()->m_pSubmitButton->isEnabled());
    EXPECT_EQ(manager()->m_strAnswerWord, "");
    answer("1", 3);
    // As long as the fixture's whole game time, so the clock runs out whatever the two answers
    // have used up. No third question is answered.
    seconds(30);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    const auto ev = events();
    // The start, two answers and the three closing events. The progression event at index 4
    // reports success=1 although both answers were wrong, and its time is the full 30 seconds.
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_NE(ev[1].find("content_id=101,group_id=A1,success=0,content_type=Add"), std::string::npos) << ev[1];
    EXPECT_NE(ev[4].find("levels_played=2,success=1,time=30"), std::string::npos) << ev[4];
    EXPECT_NE(ev[5].find("score=0,levels_played=2"), std::string::npos) << ev[5];
    // The manager may be gone by now, so null is accepted and tested first. If it is still there,
    // its question lines must have been cleared.
    EXPECT_TRUE(manager() == nullptr || manager()->m_pGameObjects.empty());
}

TEST_F(SimpleMathsTest, TheEntryTakesEightDigitsDropsALeadingZeroAndBackErases) {
    // A leading 0 gives way to the next digit, so "012" leaves 12 and "00" a single 0, while the 0
    // in "10" stays. The ninth digit of the last case is dropped.
    struct Case {
        std::string keys, entry;
    } cases[] = {{"012", "12"}, {"00", "0"}, {"07", "7"}, {"10", "10"}, {"123456789", "12345678"}};
    open(kSimpleMathsFixture);
    startGame(7);
    for (const Case& c : cases) {
        type(c.keys);
        EXPECT_EQ(manager()->m_strAnswerWord, c.entry) << c.keys;
        // The text on screen is compared as well as the stored word, since the two could drift
        // apart.
        EXPECT_EQ(manager()->getEnteredStringLabel(), c.entry) << c.keys;
        // One BACK for each digit kept, not for each key pressed. This also empties the entry for
        // the next case.
        for (size_t i = 0; i < c.entry.size(); ++i)
            press("BACK");
        EXPECT_EQ(manager()->m_strAnswerWord, "");
    }
    press("BACK"); // on an empty entry: the sound, and nothing else
    EXPECT_EQ(calls("sound").back().args.at(0), "Sound/BackSpace.mp3");
    // From the seventh digit on, each press shakes the entry.
    seconds(0.5f);
    type("123456");
    // The pause above gives a shake left from the nine-digit case time to end, so the count here
    // belongs to these six digits alone.
    EXPECT_EQ(manager()->m_pAnswerLabel->runningActionCount(), 0u);
    type("7");
    EXPECT_GT(manager()->m_pAnswerLabel->runningActionCount(), 0u);
}

TEST_F(SimpleMathsTest, LayoutsOfTextsTheQuestionsMayHold) {
    std::vector<std::string> lines, ops;
    // Blanks around the operands go, and every operator closes a line. The text after the final
    // "=" is empty but still counts as a line: it becomes the result row.
    SM_GamePlayManager::columnLines("12 + 34 =", lines, ops);
    EXPECT_EQ(lines, (std::vector<std::string>{"12", "34", ""}));
    EXPECT_EQ(ops, (std::vector<std::string>{"+", "="}));
    lines.clear();
    ops.clear();
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // together, the 9 would become part of the escape instead of the divisor.
    SM_GamePlayManager::columnLines("81\xC3\xB7"
                                    "9=",
                                    lines, ops);
    // The two-byte division sign is handed back as a plain slash.
    EXPECT_EQ(ops, (std::vector<std::string>{"/", "="}));
    // The word "remainder", in either case, starts the second line and gets a capital R. Without
    // it the text breaks at its comma and only the first two parts are kept, so "a,b,c" loses its
    // c. With neither, the whole text stays on the first line.
    struct Remainder {
        std::string text, first, second;
    } remainders[] = {{"47 remainder 3", "47 ", "Remainder 3"},
                      {"47 Remainder 3", "47 ", "Remainder 3"},
                      {"a,b,c", "a", "b"},
                      {",b", "", "b"},
                      {"nothing here", "nothing here", ""},
                      {"", "", ""}};
    for (const Remainder& r : remainders) {
        const auto parts = SM_GamePlayManager::remainderLines(r.text);
        EXPECT_EQ(parts[0], r.first) << r.text;
        EXPECT_EQ(parts[1], r.second) << r.text;
    }
    EXPECT_EQ(SM_GamePlayManager::getStartingObjPosition(2).y, 0);
    EXPECT_EQ(SM_GamePlayManager::getStartingObjPosition(7).y, 1005);
    EXPECT_EQ(SM_GamePlayManager::getStartingOperatorPosition(6), 195);
    EXPECT_EQ(SM_GamePlayManager::getStartingOperatorPosition(7), 220);
    // An operator with no sign of its own is shown as it stands.
    EXPECT_EQ(SM_GameObject::shownOperator("**"), "**");
}

TEST_F(SimpleMathsTest, AColumnTextWithoutAnOperatorIsShownAsOneLine) {
    open(fixtureWith("SimpleMath_AJSON.json", R"({"TotalQuestions":[1],"A1":[[101,1,1,"What is 40 and 2","42"]]})"));
    startGame(7);
    // A single object holding a line label, not one object for each row of a column.
    ASSERT_EQ(manager()->m_pGameObjects.size(), 1u);
    eng::Label* line = manager()->m_pGameObjects[0]->m_pLineLabel;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->string(), "What is 40 and 2");
    EXPECT_EQ(line->position(), (eng::Vec2{320, 794}));
    // The fallback changes only the layout: the question is still answered and scored as an
    // addition.
    answer("42", 2.2f);
    EXPECT_EQ(me_eiCurrentScore, 10);
}

TEST_F(SimpleMathsTest, TheGameTimeIsAnyNumberAboveZeroOr120) {
    // The cases below are spliced in front of this list. Each one brings its own trailing comma,
    // so that the empty case still leaves a valid document.
    const std::string list = R"("1":{"Difficulty":[["A1","S1"]]})";
    struct Case {
        std::string gameTime;
        float seconds;
    } cases[] = {{R"("GameTime":90,)", 90}, {R"("GameTime":90.5,)", 90.5f}, {"", 120}, {R"("GameTime":0,)", 120}};
    for (const Case& c : cases) {
        // Drops the last game before fixtureWith wipes the directory it was reading, as all cases
        // of this test share one path.
        driver.reset();
        open(fixtureWith("Segment.json", "{" + c.gameTime + list + "}"));
        startGame(7);
        ASSERT_NE(manager(), nullptr) << c.gameTime;
        EXPECT_FLOAT_EQ(manager()->m_fGameTime, c.seconds) << c.gameTime;
    }
}

TEST_F(SimpleMathsTest, ReadPositionsStartWhereTheStoredDocumentAndTheHostsCopyLeftOff) {
    open(fixtureWith("SimpleMath_AJSON.json",
                     R"({"TotalQuestions":[3],"A1":[[101,1,2,"1 + 1 = ?","2"],[102,1,2,"2 + 2 = ?","4"],)"
                     R"([103,1,2,"3 + 3 = ?","6"]]})"));
    // The local copy is damaged; the host's, at position 2 with a pass, still counts.
    eng::files::writeAtomic(dir.string() + "/SM_GameData.json", "{\"SimpleMathsStats\":");
    // Must be set before the game starts, because the read positions are settled before the
    // questions are picked.
    host("getUserTrackingData", R"({"SimpleMathsStats":{"AdditionData":[2],"AddCount":[1]}})");
    startGame(7);
    // Position 2 of the three additions is item 103. The round's second A1, four questions later,
    // finds the pool used up and goes back to item 101.
    EXPECT_EQ(manager()->UID_Array.front(), 103);
    EXPECT_EQ(manager()->UID_Array.back(), 101); // wrapped to the pool's start
}

TEST_F(SimpleMathsTest, ARoundFromAnotherDeviceIsRebuiltAndCheckedAndNeverSent) {
    // SegId names the segment, DifIndex the list within it, and Cid gives one pool position per
    // question in playing order. [1,0,0,0,0] thus means the second addition, 102, then the first
    // item of each other pool, and 101 for the closing A1. In the last case the fifth position is
    // missing and 101 is already used, which leaves only 102.
    struct Case {
        std::string document;
        std::vector<int> ids;
    } cases[] = {
        {R"({"SegId":[1],"DifIndex":[0],"Cid":[1,0,0,0,0]})", {102, 201, 301, 401, 101}},
        // A position that repeats an id of the same operation is drawn again.
        {R"({"SegId":[1],"DifIndex":[0],"Cid":[1,0,0,0,1]})", {102, 201, 301, 401, 101}},
        // Another segment, a list index and positions out of range, and wrong types: drawn here.
        {R"({"SegId":[9],"DifIndex":[4],"Cid":[0,"x",7,-1]})", {101, 201, 301, 401, 102}},
    };
    for (const Case& c : cases) {
        driver.reset();
        log.clear();
        open(kSimpleMathsFixture);
        // A marker value: it stays only if the game does not write a round of its own over it.
        me_estrCurrentMulData = "before";
        host("getCurrentRoundGameData", c.document);
        startGame(7, true);
        ASSERT_NE(manager(), nullptr) << c.document;
        EXPECT_EQ(manager()->UID_Array, c.ids) << c.document;
        EXPECT_EQ(me_estrCurrentMulData, "before") << c.document;
        // In a one-player game an answered question leaves an event and a tracking update, so
        // their absence means something only after an answer.
        answer("42", 2.2f);
        EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
        EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
        EXPECT_TRUE(calls("updateUserTracking").empty());
    }
    // A text that is no document at all: this device composes, and keeps it to itself.
    driver.reset();
    log.clear();
    open(kSimpleMathsFixture);
    host("getCurrentRoundGameData", "not a round");
    startGame(7, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->questionCount(), 5u);
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
    // Without a round the device draws its own and writes it down, still without sending it.
    driver.reset();
    log.clear();
    open(kSimpleMathsFixture);
    startGame(7, true);
    // Two outcomes are right because the draw is random. The two additions must differ and their
    // pool has two items, so their positions are 0 and 1 in either order; each other pool has one
    // item, at position 0.
    EXPECT_TRUE(me_estrCurrentMulData == R"({"SegId":[1],"DifIndex":[0],"Cid":[0,0,0,0,1]})" ||
                me_estrCurrentMulData == R"({"SegId":[1],"DifIndex":[0],"Cid":[1,0,0,0,0]})")
        << me_estrCurrentMulData;
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(SimpleMathsTest, ARoundFromAnotherDeviceIsPlayedInItsSegmentWithTheRepeatsItSent) {
    const std::string segments =
        fixtureWith("Segment.json", R"({"1":{"Difficulty":[["A1","S1"]]},"3":{"Difficulty":[["S1","A1"],["D1","M1"]]},)"
                                    R"("4":{"Difficulty":[["A1","A1","A1"]]}})");
    // In the first case segment 3 is played, the last number in SegId, and DifIndex 1 picks its
    // second list. Two additions sharing a position would be redrawn while another item is left;
    // in the last case both items are taken by the third question, so the repeat stands.
    struct Case {
        std::string document;
        int segment;
        std::vector<std::string> codes;
        std::vector<int> ids;
    } cases[] = {
        {R"({"SegId":[1,3],"DifIndex":[1],"Cid":[0,0]})", 3, {"D1", "M1"}},
        // A segment unknown here gives way to the player's own.
        {R"({"SegId":[8],"DifIndex":[0],"Cid":[0,0]})", 1, {"A1", "S1"}},
        // Three additions from a pool of two: the repeat sent stands.
        {R"({"SegId":[4],"DifIndex":[0],"Cid":[0,1,1]})", 4, {"A1", "A1", "A1"}, {101, 102, 102}},
    };
    for (const Case& c : cases) {
        driver.reset();
        log.clear();
        open(segments);
        host("getCurrentRoundGameData", c.document);
        startGame(7, true);
        ASSERT_NE(manager(), nullptr) << c.document;
        EXPECT_EQ(manager()->m_iSegment, c.segment) << c.document;
        EXPECT_EQ(manager()->m_strDifficultyCodeArray, c.codes) << c.document;
        // Only the case about repeats lists ids; an empty list means the drawn questions are not
        // compared.
        if (!c.ids.empty()) {
            EXPECT_EQ(manager()->UID_Array, c.ids) << c.document;
        }
    }
}

TEST_F(SimpleMathsTest, TheCreatorDrawsDistinctQuestionsPerOperation) {
    open(kSimpleMathsFixture);
    // The host asks for a round directly, with no game started. The reply carries the document as
    // a string, which is why the result is checked before it is read.
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":7,"text":"100"})");
    ASSERT_TRUE(r.HasMember("result"));
    const std::string round = r["result"].GetString();
    // The two additions never share a question; the entry without an operation adds no position.
    EXPECT_TRUE(round == R"({"SegId":[1],"DifIndex":[0],"Cid":[0,0,0,0,1]})" ||
                round == R"({"SegId":[1],"DifIndex":[0],"Cid":[1,0,0,0,0]})")
        << round;
}

TEST_F(SimpleMathsTest, ADamagedFileLeavesForHome) {
    // One file that shapes the round and one that holds questions, since the two kinds are read at
    // different stages of the start.
    for (const char* file : {"Jsons/SimpleMaths/Segment.json", "Jsons/SimpleMaths/SimpleMath_DJSON.json"}) {
        driver.reset();
        log.clear();
        expectDamagedFileLeavesHome(kSimpleMathsFixture, file, 7);
    }
}

TEST_F(SimpleMathsTest, ATwoPlayerGameAsksForItsRoundBeforeTheQuestionFilesAreRead) {
    // The number of requests tells how far loading got. The points and segments are read before
    // the host is asked, so damage there means no request. The question files come after it, so
    // damage there is found with one request already made.
    struct Case {
        std::string file;
        size_t asked;
    } cases[] = {{"Score.json", 0}, {"Segment.json", 0}, {"SimpleMath_AJSON.json", 1}, {"SimpleMath_DJSON.json", 1}};
    for (const Case& c : cases) {
        driver.reset();
        log.clear();
        // A document cut off after its first key, which cannot be parsed.
        open(fixtureWith(c.file, "{\"TotalQuestions\":"));
        startGame(7, true);
        seconds(1);
        EXPECT_EQ(calls("getCurrentRoundGameData").size(), c.asked) << c.file;
        // Wherever loading stops, the game leaves for home exactly once.
        EXPECT_EQ(calls("gotoHome").size(), 1u) << c.file;
    }
}

TEST_F(SimpleMathsTest, SegmentsAndGroupsAreFoundByTheirNumbersAsWritten) {
    // "01" is not segment 1; each element of a question's array has its position list.
    const std::string segments =
        fixtureWith("Segment.json", R"({"01":{"Difficulty":[["S1"]]},"1":{"Difficulty":[["A1"]]}})");
    eng::files::writeAtomic(segments + "/Jsons/SimpleMaths/SimpleMath_AJSON.json",
                            R"({"TotalQuestions":[1],"A1":[[101,1,2,"1 + 1 = ?","2","extra"]]})");
    open(segments);
    startGame(7);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_strDifficultyCodeArray, (std::vector<std::string>{"A1"}));
    EXPECT_EQ(manager()->UID_Array, (std::vector<int>{101}));
    // The question's array has six elements, so the single question holds six position lists, each
    // with its pool position 0.
    EXPECT_EQ(manager()->m_iContentPositionArray,
              (std::vector<std::vector<std::vector<int>>>{std::vector<std::vector<int>>(6, {0})}));
    // Another device's round in a level this file has only as "A02" draws nothing from it.
    driver.reset();
    log.clear();
    // This call replaces the copy made above, which has the same path; the earlier game has been
    // dropped by then.
    const std::string other = fixtureWith("Segment.json", R"({"1":{"Difficulty":[["A2","A1"]]}})");
    eng::files::writeAtomic(other + "/Jsons/SimpleMaths/SimpleMath_AJSON.json",
                            R"({"TotalQuestions":[1],"A1":[[101,1,2,"1 + 1 = ?","2"]],"A02":[[108,1,2,"y","8"]]})");
    open(other);
    host("getCurrentRoundGameData", R"({"SegId":[1],"DifIndex":[0],"Cid":[0,0]})");
    startGame(7, true);
    ASSERT_NE(manager(), nullptr);
    // Matching levels as numbers would let A2 find "A02" and add item 108. As the names are
    // compared as written, A2 gives no question and the round is the single A1.
    EXPECT_EQ(manager()->UID_Array, (std::vector<int>{101}));
}

TEST_F(SimpleMathsTest, TheShippedContentPlaysWellAndBadly) {
    for (bool good : {true, false}) {
        driver.reset();
        log.clear();
        open("");
        startGame(7);
        ASSERT_NE(manager(), nullptr);
        // More questions than the 40 answers below, so the round cannot run out and the clock has
        // to end the game.
        ASSERT_GE(manager()->questionCount(), 60u);
        EXPECT_FLOAT_EQ(manager()->m_fGameTime, 120);
        // Game over is tested before each answer, so the manager is not read after the end. A 9 in
        // front makes a wrong answer: 42 becomes 942.
        for (int i = 0; i < 40 && calls("onGameOver").empty(); ++i)
            answer(good ? manager()->m_strAnswer : "9" + manager()->m_strAnswer, good ? 2.2f : 3);
        // Longer than the full 120 seconds, so the game ends however much time the answers took.
        seconds(125);
        ASSERT_EQ(calls("onGameOver").size(), 1u);
        const int score = std::stoi(calls("onGameOver")[0].args.at(0));
        // Forty right answers at ten points or more reach 400, while a wrong answer adds nothing.
        if (good)
            EXPECT_GE(score, 400);
        else
            EXPECT_EQ(score, 0);
    }
}

// Joins the round's question texts in playing order, each followed by a bar, so that two rounds
// can be compared as one string. The result is empty when another scene is running or the layer
// has no manager, and also for a round without questions, so a caller cannot tell these apart.
std::string simpleMathsQuestions() {
    auto* scene = dynamic_cast<SM_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<SM_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out;
    for (const std::string& q : layer->getGameManagerPtr()->m_strQuestionArray)
        out += q + "|";
    return out;
}

} // namespace gametest
