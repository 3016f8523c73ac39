// Read positions: the merge of the local document with the host's copy, what damaged or missing copies
// give, the fit to the game's levels and pools, moving on, and writing back.

#include "progress/ProgressFixture.h"

#include "progress/ReadPositions.h"

using quibbet::progress::Document;
using quibbet::progress::Lists;
using quibbet::progress::ReadPositions;

namespace {

// Takes each list as raw JSON text instead of a vector, so that tests can pass malformed values
// such as {} or [1.5,"2",null,2]. Pictures default to empty lists.
std::string analogy(const std::string& verbal, const std::string& verbalCount, const std::string& pictures = "[]",
                    const std::string& picturesCount = "[]") {
    return R"({"AnalogyStats":{"VerbalData":)" + verbal + R"(,"VerbalCount":)" + verbalCount + R"(,"NonVerbalData":)" +
           pictures + R"(,"NonVerbalCount":)" + picturesCount + "}}";
}

// Verbal and picture families of an Analogy round, every pool of the given size.
std::vector<ReadPositions::Family> families(int levels, int pool) {
    // Each family names the index of its position list, the index of its pass list, and one pool
    // size per level. For example, families(2, 5) gives {0, 1, {5, 5}} and {2, 3, {5, 5}}, the
    // indexes following the order of the lists in the document.
    const std::vector<int> sizes(static_cast<size_t>(levels), pool);
    return {{0, 1, sizes}, {2, 3, sizes}};
}

// Levels count from 1 while families count from 0, hence the loop bounds here and in passes.
std::vector<int> positions(const ReadPositions& r, size_t family, int levels) {
    std::vector<int> out;
    for (int k = 1; k <= levels; ++k)
        out.push_back(r.position(family, k));
    return out;
}

std::vector<int> passes(const ReadPositions& r, size_t family, int levels) {
    std::vector<int> out;
    for (int k = 1; k <= levels; ++k)
        out.push_back(r.passes(family, k));
    return out;
}

using ReadPositionsTest = ProgressTest;

} // namespace

TEST_F(ReadPositionsTest, MorePassesWinAndEqualPassesTakeTheFurtherPosition) {
    // Level 1 goes to the host, 1 pass against 0, although its position 1 is behind 2. Level 2
    // ties on passes and takes the further 3. Level 3 stays local with 2 passes against 1,
    // ignoring the host's 4. Level 4 ties again and keeps 4 over 0.
    const auto r = ReadPositions::fromTexts(Document::Analogy, 33, families(4, 5), analogy("[2,3,1,4]", "[0,1,2,1]"),
                                            analogy("[1,1,4,0]", "[1,1,1,1]"));
    EXPECT_EQ(positions(r, 0, 4), (std::vector<int>{1, 3, 1, 4}));
    EXPECT_EQ(passes(r, 0, 4), (std::vector<int>{1, 1, 2, 1}));
    EXPECT_EQ(positions(r, 1, 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(ReadPositionsTest, AMissingOrDamagedLocalDocumentReadsAsZerosAndStillTakesTheHostsCopy) {
    const std::string hostCopy = analogy("[3,0]", "[2,0]", "[1]", "[0]");
    // The inputs fail at different depths: no text, broken JSON, valid JSON that is not an object,
    // and an object whose AnalogyStats is not one.
    for (const char* local : {"", "{", R"({"AnalogyStats":)", "[1,2]", "null", R"({"AnalogyStats":5})"}) {
        const auto r = ReadPositions::fromTexts(Document::Analogy, 33, families(2, 5), local, hostCopy);
        EXPECT_EQ(positions(r, 0, 2), (std::vector<int>{3, 0})) << local;
        EXPECT_EQ(passes(r, 0, 2), (std::vector<int>{2, 0})) << local;
        EXPECT_EQ(positions(r, 1, 2), (std::vector<int>{1, 0})) << local;
    }
}

TEST_F(ReadPositionsTest, AHostCopyThatDoesNotParseIsIgnored) {
    const std::string local = analogy("[1,2]", "[0,0]");
    for (const char* hostCopy : {"", "{\"AnalogyStats\":", "not json", "[]"}) {
        const auto r = ReadPositions::fromTexts(Document::Analogy, 33, families(2, 5), local, hostCopy);
        EXPECT_EQ(positions(r, 0, 2), (std::vector<int>{1, 2})) << hostCopy;
    }
}

TEST_F(ReadPositionsTest, ListsFitTheGamesLevelsAndPositionsStayInsideTheirPools) {
    // Level pools of 3, 3, 0 and 3 items; the stored lists are too short, too long, negative or not integers.
    const std::vector<ReadPositions::Family> fams{{0, 1, {3, 3, 0, 3}}, {2, 3, {3, 3, 0, 3}}};
    // Verbal, level by level: -4 becomes 0 and keeps its 1 pass; 5 is past a pool of 3, so it
    // restarts at 0 and 2 passes become 3; the empty pool forces 0 but leaves 3 passes alone; the
    // missing fourth position reads as 0 beside its stored 8. The fifth count, 9, belongs to no
    // level and is dropped.
    const auto r = ReadPositions::fromTexts(Document::Analogy, 33, fams,
                                            analogy("[-4,5,2]", "[1,2,3,8,9]", R"([1.5,"2",null,2])", "{}"), "");
    EXPECT_EQ(positions(r, 0, 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(passes(r, 0, 4), (std::vector<int>{1, 3, 3, 8})) << "past the pool: back to 0 with one more pass";
    // Only the integer 2 survives; 1.5, "2" and null each read as 0 without shifting the entries
    // after them. The pass list is an object here, so all its counts are 0.
    EXPECT_EQ(positions(r, 1, 4), (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(passes(r, 1, 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(r.lists()[1], (std::vector<int>{1, 3, 3, 8}));

    // The host's copy is wrapped the same way before the merge: its 7 in a pool of 3 is a pass more.
    const auto merged =
        ReadPositions::fromTexts(Document::Analogy, 33, families(1, 3), analogy("[2]", "[0]"), analogy("[7]", "[0]"));
    // The wrapped host copy is position 0 with 1 pass, which beats the local 2 with none. Merging
    // before wrapping would have tied on passes and picked 7, outside the pool.
    EXPECT_EQ(merged.position(0, 1), 0);
    EXPECT_EQ(merged.passes(0, 1), 1);
    // Huge pass counts do not overflow when wrapped.
    const auto huge =
        ReadPositions::fromTexts(Document::Analogy, 33, families(1, 3), analogy("[9]", "[2147483647]"), "");
    // Position 9 is past the pool and would normally add a pass, but the count is already the
    // largest int and stays there.
    EXPECT_EQ(huge.passes(0, 1), 2147483647);
}

TEST_F(ReadPositionsTest, ServingMovesOnAndWrapsAtTheEndOfThePool) {
    // With both texts empty, every level starts at position 0 with 0 passes.
    auto r = ReadPositions::fromTexts(Document::Analogy, 33, families(2, 3), "", "");
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 4; ++i) {
        r.advance(0, 2);
        seen.emplace_back(r.position(0, 2), r.passes(0, 2));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {0, 1}, {1, 1}}));
    r.advance(1, 1);
    r.advance(1, 1);
    // Two advances have brought this level to position 2, the last of its pool of 3. This step
    // wraps to 0 as advance would, but leaves the pass count at 0.
    r.advanceWithoutPass(1, 1);
    EXPECT_EQ(r.position(1, 1), 0);
    EXPECT_EQ(r.passes(1, 1), 0);
    // Outside the levels or families nothing moves.
    r.advance(0, 0);
    // Level 3 of two, like level 0 above and family 2 below, has no slot. The full comparison of
    // lists afterwards proves that neighbouring entries stayed put.
    r.advance(0, 3);
    r.advance(2, 1);
    EXPECT_EQ(r.lists(), (Lists{{0, 1}, {0, 1}, {0, 0}, {0, 0}}));
    EXPECT_EQ(r.position(0, 3), 0);
    EXPECT_EQ(r.position(5, 1), 0);
}

TEST_F(ReadPositionsTest, ReadsTheFileAndTheHostAndWritesBackThroughTheUpdater) {
    // Needed for saving: read is given the game id, but the updater behind save works from this
    // global, so the two must agree.
    me_eiGame = 35;
    host.tracking[35] = R"({"SeriesCompletionStats":{"VerbalData":[4],"VerbalCount":[1]}})";
    // No local file at all: the host's copy still counts.
    auto r = ReadPositions::read(Document::SeriesCompletion, 35, families(1, 6));
    EXPECT_EQ(host.asked, (std::vector<std::string>{"getUserTrackingData"}));
    EXPECT_EQ(r.position(0, 1), 4);
    // Moves from 4 to 5, the last position in a pool of 6, so the pass count stays at 1.
    r.advance(0, 1);
    r.save();
    const std::string text = R"({"SeriesCompletionStats":{"VerbalData":[5],"VerbalCount":[1],"NonVerbalData":[0],)"
                             R"("NonVerbalCount":[0]}})";
    EXPECT_EQ(stored("SC_GameData.json"), text);
    ASSERT_EQ(host.updates.size(), 1u);
    EXPECT_EQ(host.updates[0].game, 35);
    EXPECT_EQ(host.updates[0].text, text);
    EXPECT_EQ(eng::settings::getString("DATATRACK_JSON_35"), text);

    // The next round reads that file back.
    host.tracking.clear();
    // The host now answers with an empty string, so the 5 can only come from the saved file.
    const auto again = ReadPositions::read(Document::SeriesCompletion, 35, families(1, 6));
    EXPECT_EQ(again.position(0, 1), 5);
    EXPECT_EQ(again.passes(0, 1), 1);
}

TEST_F(ReadPositionsTest, DocumentsOfRowsHaveOneFamilyPerRow) {
    const std::string local =
        R"({"CON_Stats":{"CON_ReadData":{"Content":[[1,2],[3],[0,9]],"ContentCount":[[0,0],[1]]}}})";
    // The last member selects the stored row, so the three families read rows 0, 2 and 3. Row 1 is
    // left without a family on purpose, and row 3 does not exist in the text.
    const std::vector<ReadPositions::Family> fams{{0, 1, {5, 5}, 0}, {0, 1, {5, 5}, 2}, {0, 1, {5, 5}, 3}};
    auto r = ReadPositions::fromTexts(Document::Conversions, 9, fams, local, "");
    EXPECT_EQ(positions(r, 0, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(positions(r, 1, 2), (std::vector<int>{0, 0})) << "9 lies past a pool of 5";
    EXPECT_EQ(passes(r, 1, 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(positions(r, 2, 2), (std::vector<int>{0, 0})) << "a row that is not stored";
    me_eiGame = 9;
    r.advance(2, 2);
    r.save();
    // Row 1 goes back exactly as stored, [3] and [1], because no family claims it. Row 2 carries
    // its wrapped position and extra pass, and row 3 is added with the one step just made.
    EXPECT_EQ(stored("CON_GameData.json"), R"({"CON_Stats":{"CON_ReadData":{"Content":[[1,2],[3],[0,0],[0,1]],)"
                                           R"("ContentCount":[[0,0],[1],[0,1],[0,0]]}}})");
}

TEST_F(ReadPositionsTest, TextAfterTheDocumentIsIgnoredAndDeepNestingIsSafe) {
    // The local text is followed by a line of garbage and the host's by a spare brace, yet both
    // count: passes tie, so level 1 takes the host's 4 and level 2 the local 1.
    const auto r = ReadPositions::fromTexts(Document::Analogy, 33, families(2, 5),
                                            analogy("[3,1]", "[0,0]") + "\n garbage", analogy("[4,0]", "[0,0]") + "}");
    EXPECT_EQ(positions(r, 0, 2), (std::vector<int>{4, 1}));
    // A copy nested far deeper than any document is refused or read as nothing, and nothing overflows.
    const std::string deep = std::string(500000, '[');
    const auto d = ReadPositions::fromTexts(Document::Analogy, 33, families(2, 5), deep, deep);
    EXPECT_EQ(positions(d, 0, 2), (std::vector<int>{0, 0}));
}
