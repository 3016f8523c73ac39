// Grow played through the scripted host on a small fixture: 8 s periods, a two-letter seed then a
// three-letter one, and a word list of a few words.

#include "games/kit/GameFixture.h"

#include "games/word/grow/Grow_Content.h"
#include "games/word/grow/Grow_GamePlayManager.h"
#include "games/word/grow/Grow_GameScene.h"
#include "games/word/grow/Grow_Round.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "shell/Globals.h"

#include <algorithm>
#include <map>

using namespace quibbet::grow;

namespace gametest {

const std::string kFixture = std::string(QB_TESTS_DIR) + "/games/word/grow/fixture";

class GrowTest : public GameTest {
protected:
    static Grow_GamePlayManager* manager() { return runningManager<Grow_GamePlayManager>(); }
    static eng::Vec2 key(char letter) {
        static const std::map<char, eng::Vec2> keys = [] {
            std::map<char, eng::Vec2> k;
            const struct {
                const char* letters;
                float x, y;
            } rows[] = {{"QWERTYUIOP", 40, 330}, {"ASDFGHJKL", 70, 240}, {"ZXCVBNM", 133, 150}};
            for (const auto& r : rows)
                for (int i = 0; r.letters[i]; ++i)
                    k[r.letters[i]] = {r.x + 62.5f * static_cast<float>(i), r.y};
            return k;
        }();
        return keys.at(letter);
    }
    void type(const std::string& letters) {
        for (char c : letters) {
            const eng::Vec2 at = key(c);
            tap(at.x, at.y);
        }
    }
    void touch(const char* phase, float x, float y) {
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(x) + R"(,"y":)" +
             std::to_string(y) + "}");
    }
    /// Types the letters after the seed and submits; waits for the check to finish.
    void submit(const std::string& letters) {
        type(letters);
        tap(320, 57.5f);
        seconds(0.6f);
    }
    /// Runs to the start of the second period (its seed in, play open again).
    void toSecondPeriod() {
        for (int i = 0; i < 900 && manager() && manager()->periodIndex() == 0; ++i)
            frames(6);
        for (int i = 0; i < 900 && state() != 1; ++i)
            frames(6);
    }
    void toTheEnd() {
        const size_t before = calls("onGameOver").size();
        for (int i = 0; i < 2000 && calls("onGameOver").size() == before; ++i)
            frames(30);
    }
    std::string progressDocument() { return eng::files::read(dir.string() + "/Grow_GameData.json").value_or(""); }
};

TEST_F(GrowTest, AGoodPlayerScoresBothPeriodsAndThePointsGrowWithTheWord) {
    open(kFixture);
    startGame(1);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->seedWord(), "AN");
    submit("T");  // ANT: three letters, base only: 10
    submit("TS"); // ANTS: 10 + 0.25 x 100 = 35
    submit("TS"); // used: nothing
    EXPECT_EQ(manager()->wordList()->items().size(), 2u);
    submit("X"); // not a word: red, nothing
    EXPECT_EQ(manager()->wordList()->items().size(), 3u);
    EXPECT_EQ(me_eiCurrentScore, 45);
    toSecondPeriod();
    EXPECT_EQ(manager()->seedWord(), "STR");
    EXPECT_TRUE(manager()->wordList()->items().empty());
    submit("ONG"); // six letters, past the table: base 20
    submit("AW");  // five letters: 20 + 0.5 x 100 = 70
    submit("X");   // unknown; the list was emptied, so STRX is not "used" from before
    toTheEnd();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args, (std::vector<std::string>{"135", "1", "9"}));

    const auto ev = events();
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_EQ(ev[0], "game_started:game_id=1,attempt_no=0");
    EXPECT_EQ(ev[1], "content_difficulty:game_id=1,attempt_no=0,content_id=AN,group_id=1,no_words_found=2,"
                     "content_type=2L");
    EXPECT_EQ(ev[2], "content_difficulty:game_id=1,attempt_no=0,content_id=STR,group_id=1,no_words_found=2,"
                     "content_type=3L");
    EXPECT_EQ(ev[3], "game_completed:game_id=1,attempt_no=0");
    EXPECT_EQ(ev[4], "content_progression:game_id=1,attempt_no=0,skill_id=1,segment_id=1,no_words_found=4,success=1");
    EXPECT_EQ(ev[5], "game_score:game_id=1,attempt_no=0,skill_id=1,segment_id=1,score=135,no_words_found=4");

    // Each seed is read as it is shown.
    EXPECT_EQ(progressDocument(), R"({"GrowStats":{"2Letters":[1,0],"2LCount":[0,0],"3Letters":[1],"3LCount":[0]}})");
    EXPECT_EQ(calls("updateUserTracking").size(), 2u);
    const auto sounds = calls("sound");
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const HostCall& c) { return c.args[0] == "Sound/Grow_UsedWord.mp3"; }));
    EXPECT_TRUE(calls("missing").empty()) << calls("missing")[0].args[0];
}

TEST_F(GrowTest, APoorPlayerEndsWithNothing) {
    open(kFixture);
    startGame(1);
    submit("X");
    submit("Y");
    toTheEnd();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_EQ(calls("onGameOver")[0].args[0], "0");
    EXPECT_NE(events().back().find("score=0,no_words_found=0"), std::string::npos);
}

TEST_F(GrowTest, OnTheShippedContentAGoodGameScoresAndAPoorOneEndsWithNothing) {
    open("");
    startGame(1);
    ASSERT_NE(manager(), nullptr);
    // Words made from the seed by the shipped word list itself: the seed's own commonest endings.
    const std::vector<std::string> endings{"T", "N", "D", "S", "R", "LL", "ST", "CK", "SE", "TE", "ME", "RE", "NE"};
    for (int period = 0; period < 2; ++period) {
        for (const std::string& e : endings)
            submit(e);
        if (period == 0)
            toSecondPeriod();
    }
    toTheEnd();
    ASSERT_EQ(calls("onGameOver").size(), 1u);
    EXPECT_GT(std::stoi(calls("onGameOver")[0].args[0]), 40);
    EXPECT_TRUE(calls("missing").empty()) << calls("missing")[0].args[0];

    open("");
    startGame(1);
    submit("QQ");
    toTheEnd();
    ASSERT_EQ(calls("onGameOver").size(), 2u); // the log runs on across both games
    EXPECT_EQ(calls("onGameOver")[1].args[0], "0");
}

TEST_F(GrowTest, TypingStopsAtThirtyAndTheSeedCannotBeErased) {
    open(kFixture);
    startGame(1);
    type("TS");
    EXPECT_EQ(manager()->typedWord(), "ANTS");
    for (int i = 0; i < 3; ++i)
        tap(578, 425);
    EXPECT_EQ(manager()->typedWord(), "AN");
    const auto erased = calls("sound");
    EXPECT_EQ(std::count_if(erased.begin(), erased.end(),
                            [](const HostCall& c) { return c.args[0] == "Sound/BackSpace.mp3"; }),
              2); // the third touch erases nothing and is silent
    type(std::string(28, 'E'));
    EXPECT_EQ(manager()->typedWord().size(), 30u);
    EXPECT_TRUE(calls("showToast").empty());
    type("E");
    EXPECT_EQ(manager()->typedWord().size(), 30u);
    ASSERT_EQ(calls("showToast").size(), 1u);
    EXPECT_EQ(calls("showToast")[0].args[0], "Max character length reached");
}

TEST_F(GrowTest, AHeldBackSpaceRepeatsAndACancelledTouchStopsIt) {
    open(kFixture);
    startGame(1);
    type("SWERS");
    touch("began", 578, 425);
    frames(1);
    EXPECT_EQ(manager()->typedWord(), "ANSWER"); // one at once
    frames(23);                                  // 400 ticks of holding: nothing more yet
    EXPECT_EQ(manager()->typedWord(), "ANSWER");
    frames(2);
    EXPECT_EQ(manager()->typedWord(), "ANSWE"); // the 401st
    frames(4);
    EXPECT_EQ(manager()->typedWord(), "ANSW"); // and 61 ticks on
    touch("cancelled", 578, 425);
    frames(1);
    seconds(2);
    EXPECT_EQ(manager()->typedWord(), "ANSW");
    // A lift outside every key enters nothing.
    touch("began", 133, 150);
    touch("moved", 320, 700);
    touch("ended", 320, 700);
    frames(1);
    EXPECT_EQ(manager()->typedWord(), "ANSW");
}

TEST_F(GrowTest, ASeedThatFliesInUnderAPopUpDoesNotStartPlay) {
    open(kFixture);
    startGame(1);
    for (int i = 0; i < 900 && state() == 1; ++i)
        frames(6);
    ASSERT_EQ(manager()->periodIndex(), 1); // the first time-out: the board changes with play held
    setting("FROM_LINKS", true);            // a quit request from outside opens its pop-up meanwhile
    seconds(4);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(manager()->seedWord(), "STR");
    EXPECT_EQ(manager()->timeBar().percentage(), 0);
}

TEST_F(GrowTest, ADamagedFileLeavesForHomeWithNoScore) {
    expectDamagedFileLeavesHome(kFixture, "Jsons/Grow/Score.json", 1);
}

TEST_F(GrowTest, ADamagedWordListLeavesForHomeToo) {
    expectDamagedFileLeavesHome(kFixture, "Jsons/Grow/Dictionary.json", 1);
}

TEST_F(GrowTest, TheReadPositionsContinueAndMergeTheHostsCopy) {
    open(kFixture);
    // A damaged local file reads as zeros; the host's copy counts, its negative entry as 0, and a position
    // past the pool starts the pool again with one more pass.
    std::filesystem::create_directories(dir);
    eng::files::writeAtomic(dir.string() + "/Grow_GameData.json", "{\"GrowStats\":");
    host("getUserTrackingData", R"({"GrowStats":{"2Letters":[2,-1],"2LCount":[1,0],"3Letters":[5],"3LCount":[0]}})");
    setting("IS_GROW_FIRSTLAUNCH", true);
    startGame(1);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->seedWord(), "CO");
    toSecondPeriod();
    EXPECT_EQ(manager()->seedWord(), "STR");
    EXPECT_EQ(progressDocument(), R"({"GrowStats":{"2Letters":[0,0],"2LCount":[2,0],"3Letters":[1],"3LCount":[1]}})");
}

TEST_F(GrowTest, ARoundDocumentIsCheckedAndPlayedAsItStands) {
    open(kFixture);
    host("getCurrentRoundGameData", R"({"DifId":[2,1],"Lettersize":[2,2],"2L":["st","BE","XX"],"3L":[]})");
    startGame(1, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->seedWord(), "ST");
    EXPECT_EQ(manager()->currentLevel(), 2);
    submit("AY"); // level 2 pays 15, and a four-letter word 25 more
    toSecondPeriod();
    EXPECT_EQ(manager()->seedWord(), "BE");
    EXPECT_EQ(manager()->currentLevel(), 1);
    toTheEnd();
    EXPECT_EQ(calls("onGameOver")[0].args[0], "40");
    EXPECT_TRUE(calls("postFirebaseAnalyticsEvents").empty());
    EXPECT_TRUE(calls("updateUserTracking").empty());
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(GrowTest, BadEntriesOfARoundDocumentAreDrawnAgain) {
    open(kFixture);
    // No level, a letter count of 7, a seed that is not two letters: each is replaced.
    host("getCurrentRoundGameData", R"({"DifId":["x",9],"Lettersize":[2,7],"2L":["A1"],"3L":[]})");
    startGame(1, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->currentLevel(), 1);
    EXPECT_EQ(manager()->seedWord().size(), 2u);
    toSecondPeriod();
    EXPECT_EQ(manager()->letterCount(), 3); // the segment's own second period
    EXPECT_EQ(manager()->seedWord().size(), 3u);
}

TEST_F(GrowTest, AnUnreadableRoundDocumentIsComposedHereAndNotPassedOn) {
    open(kFixture);
    me_estrCurrentMulData = "before";
    host("getCurrentRoundGameData", "not json");
    startGame(1, true);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->seedWord().size(), 2u);
    EXPECT_EQ(me_estrCurrentMulData, "before");
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());
}

TEST_F(GrowTest, AComposedRoundIsKeptAndItsSecondSeedDiffers) {
    open(kFixture);
    me_estrCurrentMulData.clear();
    startGame(1, true);
    ASSERT_NE(manager(), nullptr);
    const std::string first = me_estrCurrentMulData;
    EXPECT_EQ(first.rfind(R"({"DifId":[1,1],"Lettersize":[2,3],"2L":[")", 0), 0u) << first;
    EXPECT_TRUE(calls("setCurrentRoundGameData").empty());

    // The creator, on a segment of two two-letter periods: never the same seed twice while another exists,
    // and a level of one seed gives it twice rather than drawing for ever.
    std::string failed;
    auto content = Grow_Content::load(&failed, true);
    ASSERT_TRUE(content) << failed;
    for (int i = 0; i < 20; ++i) {
        Grow_Round r;
        ASSERT_TRUE(r.compose(*content, 2));
        ASSERT_EQ(r.two.size(), 2u);
        EXPECT_NE(r.two[0], r.two[1]);
        EXPECT_TRUE(r.three.empty());
    }
    content->two.seeds[1] = {"AN"};
    content->two.seeds[2] = {"AN"};
    Grow_Round one;
    ASSERT_TRUE(one.compose(*content, 2));
    EXPECT_EQ(one.two, (std::vector<std::string>{"AN", "AN"}));
    // A segment that cannot be served writes nothing.
    EXPECT_FALSE(Grow_Round().compose(*content, 7));
}

// Content made by hand for the draws: two-letter levels 1 and 2 with seeds and level 5 listed without any,
// three-letter level 1.
Grow_Content drawContent() {
    Grow_Content c;
    c.two.seeds = {{1, {"AN", "BE"}}, {2, {"ST"}}};
    c.two.sizes = {2, 1};
    c.three.seeds = {{1, {"STR", "PRE"}}};
    c.three.sizes = {2};
    c.segments[1] = {{2, {1, 5, 2}, {2}}, {2, {2, 1}, {2}}};
    c.segments[2] = {{3, {1}, {3}}, {3, {1}, {3}}};
    c.segments[3] = {{2, {5}, {2}}, {3, {1}, {3}}};
    return c;
}

TEST(GrowDraws, ASinglePlayerLevelIsDrawnFromTheWholeListAndOnlyAnEmptyOneIsReplaced) {
    const Grow_Content c = drawContent();
    const auto positions = quibbet::progress::ReadPositions::fromTexts(
        quibbet::progress::Document::Grow, 1, readFamilies(c),
        R"({"GrowStats":{"2Letters":[1,0],"2LCount":[0,0],"3Letters":[0],"3LCount":[0]}})", "");
    const std::vector<int> listed{1, 5, 2};
    for (uint32_t s = 0; s < 40; ++s) {
        eng::random::seed(s);
        const uint32_t r = eng::random::next32();
        const uint32_t again = eng::random::next32();
        eng::random::seed(s);
        const auto period = singlePlayerPeriod(c, *c.period(1, 0), positions);
        ASSERT_TRUE(period);
        int level = listed[r % 3];
        if (level == 5)
            level = std::vector<int>{1, 2}[again % 2];
        EXPECT_EQ(period->level, level) << s;
        EXPECT_EQ(period->seed, level == 1 ? "BE" : "ST"); // level 1 is read from position 1
    }
}

TEST(GrowDraws, ARoundDocumentIsReadPeriodByPeriodAsItsFormatPlacesThem) {
    const Grow_Content c = drawContent();
    struct Case {
        const char* document;
        int p;
        int letters, level;
        const char* seed;
    } cases[] = {
        {R"({"DifId":[4,1],"Lettersize":[2,3],"2L":["AB"],"3L":["STR"]})", 1, 3, 1, "STR"},
        {R"({"DifId":[2,1],"Lettersize":[2,2],"2L":["AB","CO"],"3L":[]})", 1, 2, 1, "CO"},
        // A three-letter period plays the second level and the one three-letter seed, wherever it stands.
        {R"({"DifId":[2,1],"Lettersize":[3,2],"2L":["AB","CO"],"3L":["PRE"]})", 0, 3, 1, "PRE"},
        {R"({"DifId":[2,1],"Lettersize":[3,2],"2L":["AB","CO"],"3L":["PRE"]})", 1, 2, 1, "CO"},
        {R"({"DifId":[1,1],"Lettersize":[3,3],"2L":[],"3L":["PRE","STR"]})", 1, 3, 1, "PRE"},
        // Read twice, as at the start of the second period: the second period still plays the first copy.
        {R"({"DifId":[2,1],"Lettersize":[2,2],"2L":["AB","CO"],"3L":[]})", -1, 2, 1, "CO"},
    };
    for (const Case& k : cases) {
        Grow_Round round;
        ASSERT_TRUE(round.read(k.document));
        int p = k.p;
        if (p < 0) {
            ASSERT_TRUE(round.read(k.document));
            p = 1;
        }
        const auto period = round.period(p, c, 1, "AB");
        ASSERT_TRUE(period) << k.document;
        EXPECT_EQ(period->letters, k.letters) << k.document;
        EXPECT_EQ(period->level, k.level) << k.document;
        EXPECT_EQ(period->seed, k.seed) << k.document;
    }
}

TEST(GrowDraws, AComposedRoundTakesItsFirstSeedFromTheTwoLetterPoolAndKeepsALevelWithoutSeeds) {
    Grow_Content c = drawContent();
    // A first period of three letters still gets a two-letter seed, listed first in "2L".
    Grow_Round three;
    ASSERT_TRUE(three.compose(c, 2));
    EXPECT_EQ(three.levels, (std::vector<int>{1, 1}));
    EXPECT_EQ(three.letters, (std::vector<int>{3, 3}));
    ASSERT_EQ(three.two.size(), 1u);
    EXPECT_TRUE(three.two[0] == "AN" || three.two[0] == "BE");
    ASSERT_EQ(three.three.size(), 1u);
    // A level without seeds is listed, with no seed for it.
    Grow_Round empty;
    ASSERT_TRUE(empty.compose(c, 3));
    EXPECT_EQ(empty.document().rfind(R"({"DifId":[5,1],"Lettersize":[2,3],"2L":[],"3L":[")", 0), 0u)
        << empty.document();
    // Every element but the level list is a letter count; only the first two positions draw.
    c.segments[4] = {{2, {1}, {2, 3}}, {2, {2}, {2}}};
    Grow_Round more;
    ASSERT_TRUE(more.compose(c, 4));
    EXPECT_EQ(more.letters, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(more.levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(more.two.size(), 1u);
    EXPECT_TRUE(more.three.empty()); // level 2 has no three-letter seeds
}

TEST(GrowDraws, TheRoundCreatorSpendsADrawOnALevelWithoutSeedsAndTheGameDoesNot) {
    Grow_Content c = drawContent();
    c.segments[5] = {{2, {1}, {2}}, {2, {5}, {2}}}; // the second period's two-letter level has no seeds
    struct Case {
        int segment;
        bool creator;
        int draws; // a level and a seed for each period, but no seed where the level has none in the game
    } cases[] = {{3, true, 4}, {3, false, 3}, {5, true, 4}, {5, false, 3}};
    for (const Case& k : cases) {
        eng::random::seed(7);
        std::vector<uint32_t> stream(6);
        for (uint32_t& draw : stream)
            draw = eng::random::next32();
        eng::random::seed(7);
        Grow_Round round;
        ASSERT_TRUE(round.compose(c, k.segment, k.creator));
        EXPECT_EQ(eng::random::next32(), stream[static_cast<size_t>(k.draws)]) << k.segment << " " << k.creator;
    }
}

} // namespace gametest

namespace gametest {
// The common table's view of a Grow round: the round document as this device holds it.
std::string growQuestions() {
    auto* scene = dynamic_cast<Grow_GameScene*>(eng::Director::get().runningScene());
    auto* layer = scene ? dynamic_cast<Grow_GameLayer*>(scene->gameLayer()) : nullptr;
    if (!layer || !layer->getGameManagerPtr())
        return "";
    return layer->getGameManagerPtr()->multiplayerRound().document();
}
} // namespace gametest
