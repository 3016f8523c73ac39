// What the three quiz games print while they compose a round: each game and mode has its own set of lines.

#include "games/kit/GameFixture.h"

#include "engine/support/TestSupport.h"

#include <functional>
#include <string>

namespace gametest {

// Shared with the Series Completion tests.
size_t count(const std::string& text, const std::string& what);

namespace {

// The macro is wrapped in std::string so that + joins text, and the trailing slash lets a row's
// fixture path be appended as it stands.
const std::string kTests = std::string(QB_TESTS_DIR) + "/games/verbal/";

// Single plays without a second player. The other two start a multiplayer game and differ in the
// host's answer: empty for OwnRound, a round document for HostRound.
enum class Mode { Single, OwnRound, HostRound };

// The rows fill this struct by position, so two swapped flags would still compile and only show up
// as wrong expectations.
struct LinesCase {
    const char* name;
    int game;
    const char* fixture;
    Mode mode;
    // Each flag stands for a line printed exactly once when true and not at all when false; sizes
    // covers two lines, which come together.
    bool segment, codes, times, sizes;
};

class ComposeLinesTest : public GameTest {};

TEST_F(ComposeLinesTest, EachGameAndModePrintsItsOwnLines) {
    const LinesCase cases[] = {
        {"analogy, single player", 33, "analogy/fixture", Mode::Single, false, false, true, true},
        {"analogy, own round", 33, "analogy/fixture", Mode::OwnRound, true, true, false, true},
        {"analogy, host's round", 33, "analogy/fixture", Mode::HostRound, true, true, false, true},
        {"series, single player", 32, "seriescompletion/fixture", Mode::Single, true, true, true, false},
        {"series, own round", 32, "seriescompletion/fixture", Mode::OwnRound, true, true, false, false},
        {"series, host's round", 32, "seriescompletion/fixture", Mode::HostRound, true, true, false, false},
        {"odd one out, single player", 31, "oddoneout/fixture", Mode::Single, false, false, true, false},
        {"odd one out, own round", 31, "oddoneout/fixture", Mode::OwnRound, false, false, false, false},
        {"odd one out, host's round", 31, "oddoneout/fixture", Mode::HostRound, false, true, false, false},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture object, so the driver of the previous row goes before the
        // next folder is opened.
        driver.reset();
        open(kTests + c.fixture);
        // The answer has to be in place before startGame, because the round is composed inside
        // that call.
        if (c.mode != Mode::Single)
            host("getCurrentRoundGameData", c.mode == Mode::HostRound ? R"({"SegId":[2],"Cid":[0,1,2,3,4,5]})" : "");
        // Only startGame runs inside the capture, so nothing printed by open or host is counted.
        const std::string out = testsupport::debugOf([&] { startGame(c.game, c.mode != Mode::Single); });
        EXPECT_EQ(count(out, "\n Skill No == "), c.segment ? 1u : 0u) << out;
        EXPECT_EQ(count(out, "\n m_iDifficultyArray "), c.codes ? 1u : 0u) << out;
        EXPECT_EQ(count(out, "\n m_fTimeArray 15\n"), c.times ? 1u : 0u) << out;
        EXPECT_EQ(count(out, "\n_ansIndex = 15 \n"), c.sizes ? 1u : 0u) << out;
        EXPECT_EQ(count(out, "\no_GameData = 15 \n"), c.sizes ? 1u : 0u) << out;
        // Odd One Out prints no segment line even for a host's round, so its row is left out here.
        if (c.mode == Mode::HostRound && c.segment) {
            EXPECT_EQ(count(out, "\n Skill No == 2 = 2\n"), 1u) << out; // the document's segment
        }
    }
}

// The same document is played in two games. Its six zeros ask for the first item of V1, V2 and N1
// and then for the same three again, so the repeats are certain.
TEST_F(ComposeLinesTest, SeriesCompletionTellsOnlyOfRepeatedPictures) {
    // Segment 1 is V1, V2, N1: from question 4 on every position 0 repeats an id already taken.
    const char* document = R"({"SegId":[1],"Cid":[0,0,0,0,0,0]})";
    open(kTests + "seriescompletion/fixture");
    host("getCurrentRoundGameData", document);
    std::string out = testsupport::debugOf([&] { startGame(32, true); });
    // A lower bound, since the test fixes only that the repeat is reported, not how often.
    EXPECT_GE(count(out, "\nElement found at position : 301"), 1u) << out; // N1's first picture
    EXPECT_EQ(count(out, "\nElement found at position : 501"), 0u) << out; // V1's first series
    EXPECT_EQ(count(out, "\nElement found at position : 601"), 0u) << out;

    driver.reset();
    open(kTests + "analogy/fixture");
    host("getCurrentRoundGameData", document);
    out = testsupport::debugOf([&] { startGame(33, true); });
    EXPECT_GE(count(out, "\nElement found at position : 101"), 1u) << out; // Analogy tells of words too
    EXPECT_GE(count(out, "\nElement found at position : 300"), 1u) << out;
}

} // namespace
} // namespace gametest
