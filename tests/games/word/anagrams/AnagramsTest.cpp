// Anagrams played through the scripted host: on a small fixture (three levels of letter sets, a ten-second
// game, every letter 1 point but P 3 and S 2, a score factor of 2) and on the shipped content.

#include "games/kit/GameFixture.h"

#include "games/word/Dictionary.h"
#include "games/word/anagrams/ANG_GamePlayManager.h"
#include "games/word/anagrams/ANG_GameScene.h"
#include "games/word/anagrams/ANG_KeyBoard.h"
#include "games/word/anagrams/ANG_Round.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/support/TestSupport.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

using namespace quibbet::anagrams;

namespace gametest {

const std::string kAnagramsFixture = std::string(QB_TESTS_DIR) + "/games/word/anagrams/fixture";

class AnagramsTest : public GameTest {
protected:
    static ANG_GameLayer* layer() { return runningLayer<ANG_GameLayer>(); }
    static ANG_GamePlayManager* manager() { return layer() ? layer()->getGameManagerPtr() : nullptr; }
    static ANG_KeyBoardManager* keyboard() { return layer() ? layer()->getKeyboardManagerPtr() : nullptr; }
    static eng::Vec2 key(int index) {
        return keyboard()->m_pKeyBoards[static_cast<size_t>(index)]->m_pKeySprite->position();
    }
    void touch(const char* phase, eng::Vec2 at) {
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(at.x) + R"(,"y":)" +
             std::to_string(at.y) + "}");
    }
    void tapKey(int index) { tap(key(index).x, key(index).y); }
    /// Taps, for each letter, the first key that carries it and is not selected yet.
    void type(const std::string& word) {
        for (char c : word) {
            const auto& keys = keyboard()->m_pKeyBoards;
            auto k = std::find_if(keys.begin(), keys.end(), [c](const auto& kb) {
                return !kb->m_bIsSelected && kb->m_strDisplayLetter == std::string(1, c);
            });
            ASSERT_NE(k, keys.end()) << word;
            tapKey((*k)->m_iKeyIndex);
        }
    }
    void submit() { tap(378, 69); }
    /// A word typed and submitted, and the wait until the keys take letters again.
    void play(const std::string& word, float wait = 0.9f) {
        type(word);
        submit();
        seconds(wait);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/ANG_GameData.json").value_or(""); }
    int shownScore() { return send(R"({"do":"look"})")["score"].GetInt(); }
};

TEST_F(AnagramsTest, AGoodPlayerScoresEveryWordAndTheGameEndsWhenTheTimeIsUp) {
    open(kAnagramsFixture);
    host("getGameAttemptNumber", "3");
    startGame(2);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_vLetterStrings, (std::vector<std::string>{"T", "E", "A", "R", "S", "P"}));
    EXPECT_EQ(eng::settings::getInt("2_ATTEMPT_NUM", -1), 0); // written at the first launch

    play("TEA");    // (1 + 1 + 1) x 3 x 2
    play("PEAR");   // (3 + 1 + 1 + 1) x 4 x 2
    play("TAPERS"); // (9 + 10 for all six letters) x 6 x 2
    play("TSP");    // not a word
    play("TEA");    // already found: nothing more
    EXPECT_EQ(me_eiCurrentScore, 294);
    EXPECT_EQ(manager()->wordsFound(), 3);
    ASSERT_EQ(manager()->foundWordTiles().size(), 3u);
    // The six-letter word is framed in the theme's colour; the others are not.
    EXPECT_NE(manager()->foundWordTiles()[2]->m_pInnerRect, nullptr);
    EXPECT_EQ(manager()->foundWordTiles()[0]->m_pInnerRect, nullptr);

    seconds(8);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"294", "2", "9"}));
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "game_started:game_id=2,attempt_no=3",
                            "content_difficulty:game_id=2,attempt_no=3,content_id=101,group_id=1,success=1",
                            "game_completed:game_id=2,attempt_no=3",
                            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event split across two lines
                            "content_progression:game_id=2,attempt_no=3,skill_id=1,segment_id=1,no_words_found=3,"
                            "success=1",
                            "game_score:game_id=2,attempt_no=3,skill_id=1,segment_id=1,score=294,no_words_found=3",
                        }));
    // The set counts as read from the moment it is dealt: one write, at the start.
    EXPECT_EQ(progressDocument(),
              R"({"AnagramsStats":{"Letters":[1,0,0,0,0,0,0,0,0,0]},"Counts":[0,0,0,0,0,0,0,0,0,0]})");
    ASSERT_EQ(calls("updateUserTracking").size(), 1u);
    EXPECT_EQ(calls("updateUserTracking")[0].args.at(1), progressDocument());
}

TEST_F(AnagramsTest, APoorPlayerIsRefusedAndEndsWithNothing) {
    open(kAnagramsFixture);
    startGame(2);
    type("RTP");
    submit();
    frames(2);
    // The refused word shows in red for a moment, and the keys take nothing meanwhile.
    EXPECT_EQ(manager()->wordLabel()->string(), "RTP");
    EXPECT_EQ(manager()->wordLabel()->color(), ANG_GamePlayManager::kWrongWord);
    EXPECT_FALSE(eng::settings::getBool("Play"));
    const size_t sounds = calls("sound").size();
    tapKey(0);
    EXPECT_FALSE(keyboard()->m_pKeyBoards[0]->m_bIsSelected);
    EXPECT_EQ(calls("sound").size(), sounds);
    seconds(0.4f);
    EXPECT_TRUE(eng::settings::getBool("Play"));
    EXPECT_EQ(manager()->wordLabel()->string(), "");
    // Fewer than three letters cannot be sent.
    type("TE");
    EXPECT_FALSE(manager()->submitButton()->isEnabled());
    submit();
    EXPECT_EQ(manager()->enteredWord(), "TE");

    seconds(11);
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args.at(0), "0");
    const auto ev = events();
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_NE(ev[3].find("no_words_found=0,success=1"), std::string::npos) << ev[3];
    EXPECT_NE(ev[4].find("score=0,no_words_found=0"), std::string::npos) << ev[4];
    EXPECT_TRUE(manager() == nullptr || manager()->foundWordTiles().empty());
}

TEST_F(AnagramsTest, TheCursorFollowsTheLettersAndKeysAreToldApartByIndex) {
    open(kAnagramsFixture);
    startGame(2);
    type("TEA");
    EXPECT_FLOAT_EQ(manager()->cursor()->position().x, 75 + 21 + 23 + 23.8f);
    EXPECT_FLOAT_EQ(manager()->cursor()->position().y, 290);
    // Back-space takes the last letter, and the cursor goes back by its width.
    const eng::Vec2 clear = keyboard()->m_pClearButton->position();
    tap(clear.x, clear.y);
    EXPECT_EQ(manager()->enteredWord(), "TE");
    EXPECT_FLOAT_EQ(manager()->cursor()->position().x, 119);
    // Taking out the first letter leaves the second where it was in the word.
    tapKey(0);
    EXPECT_EQ(manager()->enteredWord(), "E");
    EXPECT_EQ(manager()->enteredKeys(), (std::vector<int>{1}));
    EXPECT_FALSE(keyboard()->m_pKeyBoards[0]->m_pSelectedSprite->isVisible());
    EXPECT_TRUE(keyboard()->m_pKeyBoards[1]->m_pSelectedSprite->isVisible());
    tapKey(1);
    EXPECT_EQ(manager()->enteredWord(), "");
    EXPECT_FLOAT_EQ(manager()->cursor()->position().x, 75);

    // A touch that begins on one key and is lifted over another enters only the second.
    touch("began", key(2));
    touch("moved", key(4));
    touch("ended", key(4));
    frames(1);
    EXPECT_EQ(manager()->enteredWord(), "S");
    EXPECT_EQ(manager()->enteredKeys(), (std::vector<int>{4}));

    // The cursor is white over six letters; a pause keeps it white and play goes on with the theme's colour.
    for (int k : {0, 1, 2, 3, 5})
        tapKey(k);
    ASSERT_EQ(manager()->enteredWord().size(), 6u);
    EXPECT_EQ(manager()->cursor()->color(), eng::Color3B::WHITE);
    manager()->pauseActions();
    manager()->pauseActions();
    EXPECT_EQ(manager()->cursor()->color(), eng::Color3B::WHITE);
    manager()->resumeActions();
    EXPECT_EQ(manager()->cursor()->color(), me_eColorStartPagesPrim);
}

TEST_F(AnagramsTest, TwoKeysWithOneLetterAreTwoKeys) {
    open(kAnagramsFixture);
    setting("IS_ANG_FIRSTLAUNCH", true);
    host("getCurrentRoundGameData", R"({"ContentData":["L","E","T","T","E","R"]})");
    startGame(2, true);
    tapKey(2);
    tapKey(3);
    tapKey(1);
    EXPECT_EQ(manager()->enteredWord(), "TTE");
    // Taking out the second T takes out the letter that key put in.
    tapKey(3);
    EXPECT_EQ(manager()->enteredWord(), "TE");
    EXPECT_EQ(manager()->enteredKeys(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(keyboard()->m_pKeyBoards[2]->m_bIsSelected);
    EXPECT_FALSE(keyboard()->m_pKeyBoards[3]->m_bIsSelected);
}

TEST_F(AnagramsTest, AHeldBackSpaceRepeatsAndEndsWithTheTouch) {
    open(kAnagramsFixture);
    startGame(2);
    const eng::Vec2 clear = keyboard()->m_pClearButton->position();
    struct Case {
        const char* end; // how the touch ends
        int frames;      // held for, in steps of 1/60 s
        size_t left;     // letters left of six
    };
    // One letter at the touch, one more after 301 ms, then one every 81 ms.
    const Case cases[] = {{"ended", 17, 5}, {"ended", 19, 4},     {"ended", 22, 4},
                          {"ended", 24, 3}, {"cancelled", 17, 5}, {"cancelled", 24, 3}};
    for (const Case& c : cases) {
        type("TEARSP");
        touch("began", clear);
        frames(c.frames);
        touch(c.end, clear);
        frames(1);
        EXPECT_EQ(manager()->enteredWord().size(), c.left) << c.end << " " << c.frames;
        // Once the finger is gone nothing more is erased, however it went.
        seconds(0.3f);
        ASSERT_NE(manager(), nullptr);
        EXPECT_EQ(manager()->enteredWord().size(), c.left) << c.end << " " << c.frames;
        EXPECT_FALSE(layer()->m_bClearHeld);
        EXPECT_EQ(keyboard()->m_pClearButton->color(), me_eColorStartPagesThrd);
        while (!manager()->enteredWord().empty())
            tap(clear.x, clear.y);
    }
    // Sliding off the back-space and lifting over a key stops the repeat and enters that key.
    type("TE");
    touch("began", clear);
    frames(5);
    touch("moved", key(2));
    touch("ended", key(2));
    seconds(0.5f);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->enteredWord(), "TA");
}

TEST_F(AnagramsTest, ShuffleMovesTheKeysAndTheyKeepTheirLetters) {
    open(kAnagramsFixture);
    startGame(2);
    type("TE");
    std::vector<eng::Vec2> before;
    before.reserve(6);
    for (int i = 0; i < 6; ++i)
        before.push_back(key(i));
    tap(73, 69);
    seconds(0.5f);
    std::vector<eng::Vec2> after;
    after.reserve(6);
    for (int i = 0; i < 6; ++i)
        after.push_back(key(i));
    EXPECT_NE(after, before);
    EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin(),
                                    [](eng::Vec2 a, eng::Vec2 b) { return a.x == b.x && a.y == b.y; }));
    EXPECT_EQ(keyboard()->m_pKeyBoards[0]->m_pSelectedSprite->position().x, after[0].x);
    EXPECT_EQ(manager()->enteredWord(), "TE");
    type("A");
    EXPECT_EQ(manager()->enteredWord(), "TEA");
}

TEST(AnagramsProgress, ReadPositionsAreMergedOnlyWithAHostCopy) {
    const std::vector<int> pools{3, 2, 1};
    auto doc = [](const std::string& letters, const std::string& counts) {
        return R"({"AnagramsStats":{"Letters":)" + letters + R"(},"Counts":)" + counts + "}";
    };
    struct Case {
        std::string local, host;
        std::vector<int> positions, passes; // as kept
        std::vector<int> dealt;             // the position each level deals from
    };
    const Case cases[] = {
        // No host copy: the lists stay as stored, and what lies past a pool deals from 0 without a pass.
        {doc("[5,1,2,4]", "[0,2,0,1]"), "", {5, 1, 2, 4}, {0, 2, 0, 1}, {0, 1, 0}},
        {doc("[-2,1]", "[0,0]"), "", {0, 1}, {0, 0}, {0, 1, 0}},
        // A damaged or missing local file reads as no entries; a host copy that does not parse is ignored.
        {"{\"AnagramsStats\":", "", {}, {}, {0, 0, 0}},
        {doc("[1,1,0]", "[0,0,0]"), "not json", {1, 1, 0}, {0, 0, 0}, {1, 1, 0}},
        // With a host copy both are brought to three levels and wrapped; then more passes win, and with
        // equal passes the further position. Level 1's wrap counts a pass, which beats the host's none.
        {doc("[5,1,0,9]", "[0,2,1,1]"), doc("[2,0,0]", "[0,3,1]"), {0, 0, 0}, {1, 3, 1}, {0, 0, 0}},
        {doc("[1,0]", "[2,0]"), doc("[2,1,0]", "[1,0,0]"), {1, 1, 0}, {2, 0, 0}, {1, 1, 0}},
        {"", doc("[2,1]", "[4]"), {2, 1, 0}, {4, 0, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        const ANG_Progress p = ANG_Progress::fromTexts(pools, c.local, c.host);
        EXPECT_EQ(p.positions(), c.positions) << c.local << " | " << c.host;
        EXPECT_EQ(p.passes(), c.passes) << c.local << " | " << c.host;
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(p.position(level), c.dealt[static_cast<size_t>(level - 1)]) << c.local << " " << level;
    }
}

TEST(AnagramsProgress, APoolOfThreeDealsRoundAndRound) {
    ANG_Progress p = ANG_Progress::fromTexts({3, 2}, "", "");
    std::vector<int> dealt;
    for (int game = 0; game < 5; ++game) {
        dealt.push_back(p.position(1));
        p.advance(1);
    }
    EXPECT_EQ(dealt, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(p.positions(), (std::vector<int>{2, 0}));
    EXPECT_EQ(p.passes(), (std::vector<int>{1, 0}));
    // A position stored past its pool deals from 0 and moves on from there.
    ANG_Progress q = ANG_Progress::fromTexts({3}, R"({"AnagramsStats":{"Letters":[7]},"Counts":[2]})", "");
    q.advance(1);
    EXPECT_EQ(q.positions(), (std::vector<int>{1}));
    EXPECT_EQ(q.passes(), (std::vector<int>{2}));
}

TEST(AnagramsRound, ADocumentIsReadLetterByLetter) {
    struct Case {
        std::string text;
        ANG_Document::Kind kind;
        std::vector<std::string> letters;
    };
    const Case cases[] = {
        {"", ANG_Document::None, {}},
        {"nonsense", ANG_Document::Unusable, {}},
        {"[1,2]", ANG_Document::Unusable, {}},
        {R"({"ContentData":["a","B","c","D","e","F","G"]})", ANG_Document::Letters, {"a", "B", "c", "D", "e", "F"}},
        {R"({"ContentData":["A","B","C","D","E"]})", ANG_Document::Bad, {}},
        {R"({"ContentData":["A","B","CD","D","E","F"]})", ANG_Document::Bad, {}},
        {R"({"ContentData":["A","B",3,"D","E","F"]})", ANG_Document::Bad, {}},
        {R"({"Other":[]})", ANG_Document::Bad, {}},
    };
    for (const Case& c : cases) {
        const ANG_Document d = ANG_Document::read(c.text);
        EXPECT_EQ(d.kind, c.kind) << c.text;
        EXPECT_EQ(d.letters, c.letters) << c.text;
    }
}

TEST_F(AnagramsTest, TwoPlayerRoundsFromTheHostHereOrNowhere) {
    // The host's letters are played as they are, with no events and no progress.
    open(kAnagramsFixture);
    setting("IS_ANG_FIRSTLAUNCH", true);
    host("getCurrentRoundGameData", R"({"ContentData":["C","A","T","S","U","P","X"]})");
    startGame(2, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_vLetterStrings, (std::vector<std::string>{"C", "A", "T", "S", "U", "P"}));
    play("CATS");
    EXPECT_GT(me_eiCurrentScore, 0);
    seconds(10);
    EXPECT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());

    struct Case {
        std::string text;
        bool handedOn;
    };
    // An empty text: this player composes and hands the round on. A text that cannot be used, or names no
    // six letters, gets a round of this player's own that is not handed on.
    for (const Case& c : {Case{"", true}, Case{"{broken", false}, Case{R"({"ContentData":["A"]})", false}}) {
        driver.reset();
        log.clear();
        open(kAnagramsFixture);
        me_estrCurrentMulData = "before";
        host("getCurrentRoundGameData", c.text);
        startGame(2, true);
        ASSERT_NE(manager(), nullptr) << c.text;
        EXPECT_EQ(manager()->m_vLetterStrings.size(), 6u) << c.text;
        const auto sent = calls("setCurrentRoundGameData");
        ASSERT_EQ(sent.size(), c.handedOn ? 1u : 0u) << c.text;
        if (c.handedOn) {
            ANG_Round r;
            r.letters = manager()->m_vLetterStrings;
            EXPECT_EQ(sent[0].args.at(0), r.document());
            EXPECT_EQ(me_estrCurrentMulData, r.document());
        } else {
            EXPECT_EQ(me_estrCurrentMulData, "before");
        }
    }
}

TEST_F(AnagramsTest, TheRoundCreatorWritesTheLettersOfOneSet) {
    open(kAnagramsFixture);
    // After the first attempt a reference score of 100 chooses segment 2, which deals from level 2.
    host("getGameAttemptNumber", "4");
    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":2,"text":"100"})");
    const std::string doc = r["result"].GetString();
    const std::set<std::string> level2{R"({"ContentData":["L","E","T","T","E","R"]})",
                                       R"({"ContentData":["D","O","G","S","E","N"]})"};
    EXPECT_TRUE(level2.count(doc)) << doc;
    r = send(R"({"do":"retrieveMultiplayerGameData","game":2,"text":"5"})");
    EXPECT_EQ(std::string(r["result"].GetString()).substr(0, 16), R"({"ContentData":[)");
}

TEST_F(AnagramsTest, ADamagedFileLeavesForHomeWithNoScore) {
    const std::string dictionary = "Jsons/Grow/Dictionary.json";
    for (const std::string file : {"Jsons/Anagrams/Content.json", "Jsons/Anagrams/Score.json",
                                   "Jsons/Anagrams/Segment.json", dictionary.c_str()}) {
        log.clear();
        testing::internal::CaptureStderr();
        expectDamagedFileLeavesHome(kAnagramsFixture, file, 2);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(calls("updateUserTracking").empty()) << file;
        EXPECT_EQ(std::count(eventNames().begin(), eventNames().end(), "game_started"), 0) << file;
        // The host's copy of the progress is asked for before the points and the word list are read.
        EXPECT_EQ(calls("getUserTrackingData").size(), file == "Jsons/Anagrams/Content.json" ? 0u : 1u) << file;
        // The word list is read ahead on a worker; one that does not parse is still reported once.
        if (file == dictionary) {
            size_t reports = 0;
            for (size_t at = errors.find("does not parse"); at != std::string::npos;
                 at = errors.find("does not parse", at + 1))
                ++reports;
            EXPECT_EQ(reports, 1u) << errors;
        }
        driver.reset();
    }
}

// A game without a length of its own would never count down to its end; it lasts 90 seconds.
TEST_F(AnagramsTest, AGameTimeThatIsMissingOrNotPositiveGivesNinetySeconds) {
    const std::string content = *eng::files::read(kAnagramsFixture + "/Jsons/Anagrams/Content.json");
    const auto copy = std::filesystem::temp_directory_path() / ("qb-ang-time-" + std::to_string(::getpid()));
    for (const char* time : {"\"GameTime\":0,", "\"GameTime\":-5,", "", "\"GameTime\":\"10\","}) {
        log.clear();
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        std::filesystem::copy(kAnagramsFixture, copy, std::filesystem::copy_options::recursive);
        std::string text = content;
        text.replace(text.find("\"GameTime\":10,"), std::string("\"GameTime\":10,").size(), time);
        eng::files::writeAtomic((copy / "Jsons/Anagrams/Content.json").string(), text);
        open(copy.string());
        startGame(2);
        ASSERT_NE(manager(), nullptr) << time;
        EXPECT_FLOAT_EQ(manager()->remainingTime(), 90) << time;
        seconds(89);
        EXPECT_TRUE(calls("onGameOver").empty()) << time;
        seconds(10);
        EXPECT_EQ(calls("onGameOver").size(), 1u) << time;
        driver.reset();
    }
    std::filesystem::remove_all(copy);
}

// "TotalObjects" only counts the pools the read positions are held to; a level still deals from the member
// that bears its number, in the game and in the round creator.
TEST_F(AnagramsTest, WithoutTotalObjectsALevelStillDealsFromItsPool) {
    const auto copy = std::filesystem::temp_directory_path() / ("qb-ang-total-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kAnagramsFixture, copy, std::filesystem::copy_options::recursive);
    std::string text = *eng::files::read(kAnagramsFixture + "/Jsons/Anagrams/Content.json");
    const std::string total = "\"TotalObjects\":3,";
    ASSERT_NE(text.find(total), std::string::npos);
    text.erase(text.find(total), total.size());
    eng::files::writeAtomic((copy / "Jsons/Anagrams/Content.json").string(), text);
    open(copy.string());
    startGame(2);
    ASSERT_NE(manager(), nullptr);
    EXPECT_TRUE(manager()->composed());
    EXPECT_EQ(manager()->m_vLetterStrings.size(), 6u);
    ASSERT_EQ(manager()->m_vContentIds.size(), 1u);
    EXPECT_EQ(manager()->m_vContentIds[0] / 100, manager()->level());
    seconds(1);
    EXPECT_TRUE(calls("gotoHome").empty());
    EXPECT_EQ(manager()->m_vContentIds[0] % 100, 1); // the pool's first set on a fresh profile

    auto r = send(R"({"do":"retrieveMultiplayerGameData","game":2,"text":"5"})");
    const std::string doc = r["result"].GetString();
    EXPECT_EQ(doc.size(), std::string(R"({"ContentData":["A","B","C","D","E","F"]})").size()) << doc;
    std::filesystem::remove_all(copy);
}

TEST_F(AnagramsTest, ComposingReportsTheSegmentAndThenTheWholeContent) {
    const std::string content = *eng::files::read(kAnagramsFixture + "/Jsons/Anagrams/Content.json");
    for (bool twoPlayer : {false, true}) {
        const std::string out = testsupport::debugOf([&] {
            open(kAnagramsFixture);
            setting("IS_ANG_FIRSTLAUNCH", true);
            startGame(2, twoPlayer);
        });
        const size_t skill = out.find("\n Skill No == ");
        const size_t whole = out.find("\n  Content = " + content + " \n");
        ASSERT_NE(skill, std::string::npos) << twoPlayer;
        ASSERT_NE(whole, std::string::npos) << twoPlayer;
        EXPECT_LT(skill, whole) << twoPlayer;
        driver.reset();
    }
}

TEST_F(AnagramsTest, ADamagedProgressFileStillPlaysAndTheHostsCopyCounts) {
    open(kAnagramsFixture);
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/ANG_GameData.json", "{\"AnagramsStats\":");
    host("getUserTrackingData", R"({"AnagramsStats":{"Letters":[2]},"Counts":[1]})");
    setting("IS_ANG_FIRSTLAUNCH", true);
    startGame(2);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->m_vContentIds, (std::vector<int>{103}));
    EXPECT_EQ(progressDocument(), R"({"AnagramsStats":{"Letters":[0,0,0]},"Counts":[2,0,0]})");
}

// Every word of three letters or more that the dealt letters make, longest first.
std::vector<std::string> wordsOf(const std::vector<std::string>& letters) {
    auto dictionary = quibbet::word::Dictionary::packaged();
    std::set<std::string> found;
    std::vector<int> order(letters.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    do {
        std::string word;
        for (const int at : order) {
            word += letters[static_cast<size_t>(at)];
            std::string lower = word;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (word.size() >= 3 && dictionary->contains(lower))
                found.insert(word);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    std::vector<std::string> out(found.begin(), found.end());
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return out;
}

TEST_F(AnagramsTest, OnTheShippedContentAGoodPlayerScoresWellAndAPoorOneNot) {
    for (bool good : {true, false}) {
        driver.reset();
        log.clear();
        open("");
        startGame(2);
        ASSERT_NE(manager(), nullptr);
        ASSERT_EQ(manager()->m_vLetterStrings.size(), 6u);
        const std::vector<std::string> words = wordsOf(manager()->m_vLetterStrings);
        // Every set hides a six-letter word and plenty of shorter ones.
        ASSERT_GE(words.size(), 10u);
        EXPECT_EQ(words.front().size(), 6u);
        for (size_t i = 0; i < 20 && manager(); ++i) {
            if (good) {
                play(words[i % words.size()], 0.5f); // after the first pass, each word again is refused
            } else {
                // Three letters in the order dealt, sent when they make no word and else taken out again.
                const auto& l = manager()->m_vLetterStrings;
                const std::string three = l[0] + l[1] + l[2];
                type(three);
                if (std::find(words.begin(), words.end(), three) == words.end()) {
                    submit();
                } else {
                    const eng::Vec2 clear = keyboard()->m_pClearButton->position();
                    for (int k = 0; k < 3; ++k)
                        tap(clear.x, clear.y);
                }
                seconds(0.5f);
            }
        }
        seconds(95);
        ASSERT_EQ(calls("onGameOver").size(), 1u);
        const int score = std::stoi(calls("onGameOver")[0].args.at(0));
        if (good)
            EXPECT_GE(score, 400);
        else
            EXPECT_EQ(score, 0);
        EXPECT_EQ(eventNames(), (std::vector<std::string>{"game_started", "content_difficulty", "game_completed",
                                                          "content_progression", "game_score"}));
        // The letter strip and the back-space come with Grow's pictures, which the two games share.
        for (const HostCall& c : calls("missing"))
            EXPECT_TRUE(c.args.at(0).rfind("Gr_", 0) == 0 || c.args.at(0) == "Back_Space2.png") << c.args.at(0);
    }
}

} // namespace gametest

namespace gametest {
// The common table's view of an Anagrams round: its letters.
std::string anagramsQuestions() {
    auto* scene = dynamic_cast<ANG_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<ANG_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    std::string out;
    for (const std::string& l : layer->getGameManagerPtr()->m_vLetterStrings)
        out += l;
    return out;
}
} // namespace gametest
