// Difficulty segments from small skill tables: the start level, the walk by reference score with its
// unsigned comparison and level-10 rule, the fall-backs, and members of the wrong type.

#include "progress/ProgressFixture.h"

#include "progress/DataMapping.h"

#include <set>

namespace {

constexpr const char* kAnalogyTable = "Jsons/VerbalAnology/SkillTable.json"; // game id 33
// A value no table here uses as a level, the highest being 11. Reading it back means that
// "SKILL_NO" was not written.
constexpr int kUnchanged = 99;

// The levels share no segment, so a drawn segment tells which level was used. The start level is
// 2, to keep it apart from level 1, which an empty score leads to.
const char* const kThreeLevels = R"({"StartSkill": 2,
    "1": {"Ref Score": [0, 40], "Segments": [1, 2]},
    "2": {"Ref Score": [41, 80], "Segments": [3, 4]},
    "3": {"Ref Score": [81, 100], "Segments": [5, 6]}})";

// A mapping of its own for one test, with no table chosen yet.
class FreshMapping {
public:
    // The current instance is remembered before the pointer is cleared, and clearing it makes
    // getInstance build a new one.
    FreshMapping() : saved_(DataMapping::m_PtrDataMapping) {
        DataMapping::m_PtrDataMapping = nullptr;
        mapping_ = DataMapping::getInstance();
    }
    ~FreshMapping() {
        mapping_->release(); // the reference the instance holds on itself
        // Puts back what was there before, possibly null, so that code outside the test never sees
        // the released mapping.
        DataMapping::m_PtrDataMapping = saved_;
    }
    DataMapping* operator->() const { return mapping_; }

private:
    DataMapping* saved_;
    DataMapping* mapping_;
};

// ask() sets the host's attempt count, marks the stored level as unwritten, draws many segments
// and returns them with the level left in the settings.
class DataMappingTest : public ProgressTest {
protected:
    struct Outcome {
        std::set<int> segments;
        int skillNo;
    };
    // Asks often enough to see every segment the level can give; "SKILL_NO" starts at kUnchanged.
    Outcome ask(int64_t attempt, const std::string& score, int game = 33) {
        host.attempt = attempt;
        eng::settings::setInt("SKILL_NO", kUnchanged);
        Outcome out{{}, 0};
        testsupport::debugOf([&] {
            // A level's segment is drawn at random. If two are equally likely, 40 draws miss one
            // of them about once in 2^39 runs.
            for (int i = 0; i < 40; ++i)
                out.segments.insert(mapping->fetchTheSegment(game, score));
        });
        // Read after the draws, so it is the level that the last of them left.
        out.skillNo = eng::settings::getInt("SKILL_NO");
        return out;
    }
    void SetUp() override {
        ProgressTest::SetUp();
        // A fixed seed makes every run draw the same segments, so a failure can be repeated.
        eng::random::seed(11);
    }
    // The fixture is built anew for each test, so a table path chosen in one test does not carry
    // over to the next.
    FreshMapping mapping;
};

} // namespace

TEST_F(DataMappingTest, FirstGamePlaysTheStartLevelAndLaterGamesTheLevelOfTheirScore) {
    package(kAnalogyTable, kThreeLevels);
    // Only attempt 0 counts as a first game; -1 goes by score. An empty score reads as 0, which is
    // level 1, so the second row shows that a first game ignores it. "55.9" reads as 55 and "x12"
    // as 0. As an unsigned 32-bit number, -3 is 4294967293, above the last range.
    const struct {
        int64_t attempt;
        const char* score;
        int level;
        std::set<int> segments;
    } cases[] = {
        {0, "55", 2, {3, 4}},
        {0, "", 2, {3, 4}},
        {5, "55", 2, {3, 4}},
        {5, "40", 1, {1, 2}},
        {5, "41", 2, {3, 4}},
        {5, "55.9", 2, {3, 4}},
        {5, "", 1, {1, 2}},
        {5, "x12", 1, {1, 2}},
        {5, "  81abc", 3, {5, 6}},
        {-1, "100", 3, {5, 6}},
        // Above every range: the last level's segments, and the level stays as it was.
        {5, "150", kUnchanged, {5, 6}},
        // Compared unsigned, a negative score lies above every range too.
        {5, "-3", kUnchanged, {5, 6}},
    };
    for (const auto& c : cases) {
        const Outcome out = ask(c.attempt, c.score);
        EXPECT_EQ(out.segments, c.segments) << "attempt " << c.attempt << ", score '" << c.score << "'";
        EXPECT_EQ(out.skillNo, c.level) << "attempt " << c.attempt << ", score '" << c.score << "'";
    }
}

TEST_F(DataMappingTest, TheWalkSkipsTheFirstMemberWhateverItsName) {
    package(kAnalogyTable, R"({"Levels": 1, "1": {"Ref Score": [0, 10], "Segments": [7]},
                               "2": {"Ref Score": [11, 20], "Segments": [8]}})");
    // 15 lies in 11 to 20, so level 2 serves. "Levels" holds the first place, where "StartSkill"
    // usually stands, and is passed over in the same way.
    EXPECT_EQ(ask(5, "15").segments, (std::set<int>{8}));
    EXPECT_EQ(ask(5, "15").skillNo, 2);
    EXPECT_EQ(ask(5, "5").skillNo, 1);
    // No "StartSkill": a first game starts on level 1.
    EXPECT_EQ(ask(0, "15").segments, (std::set<int>{7}));
    EXPECT_EQ(ask(0, "15").skillNo, 1);
}

TEST_F(DataMappingTest, AboveTheTenthLevelTheLevelIsTenUnlessALaterOneMatches) {
    std::string table = R"({"StartSkill": 1)";
    // Level k covers 10k to 10k + 5 and has the single segment k. Scores such as 97 therefore fall
    // into a gap between two levels.
    for (int k = 1; k <= 11; ++k)
        table += ",\"" + std::to_string(k) + "\":{\"Ref Score\":[" + std::to_string(10 * k) + "," +
                 std::to_string(10 * k + 5) + "],\"Segments\":[" + std::to_string(k) + "]}";
    package(kAnalogyTable, table + "}");
    // 200 is above all eleven ranges: the level is stored as 10, yet the segment comes from the
    // last member, 11.
    EXPECT_EQ(ask(3, "200").skillNo, 10);
    EXPECT_EQ(ask(3, "200").segments, (std::set<int>{11}));
    // 113 lies above level 10's range of 100 to 105 but inside level 11's 110 to 115, and that
    // match replaces the 10.
    EXPECT_EQ(ask(3, "113").skillNo, 11);
    // 97 is past level 9's range, which ends at 95, but below level 10's start at 100, so no level
    // is written.
    EXPECT_EQ(ask(3, "97").skillNo, kUnchanged) << "between ranges, below the tenth level";
}

TEST_F(DataMappingTest, FallBacksEndAtSegmentOne) {
    // The order of the fall-backs is the chosen level's segments, then the last member's, then
    // segment 1. In the first row level 5 does not exist but is still stored, and the 9 comes from
    // member "2".
    const struct {
        const char* table;
        int64_t attempt;
        int level;
        std::set<int> segments;
    } cases[] = {
        // The start level is missing, or has no segments: the level is still set, the last member serves.
        {R"({"StartSkill": 5, "1": {"Ref Score": [0, 9], "Segments": [1]}, "2": {"Segments": [9]}})", 0, 5, {9}},
        {R"({"StartSkill": 1, "1": {"Ref Score": [0, 9], "Segments": []}, "2": {"Segments": [9]}})", 0, 1, {9}},
        // Only a start member: the walk has nothing to walk.
        {R"({"StartSkill": 1})", 4, kUnchanged, {1}},
        {R"({})", 4, kUnchanged, {1}},
        {R"({"StartSkill": 1, "1": {"Ref Score": [0, 100]}})", 4, 1, {1}},
        {R"({"StartSkill": 1, "1": {"Ref Score": [0, 100], "Segments": []}, "2": [5]})", 4, 1, {1}},
        // Not a table at all, or not there: segment 1 and the level untouched.
        {R"({"StartSkill": 1, )", 0, kUnchanged, {1}},
        {nullptr, 0, kUnchanged, {1}},
    };
    for (const auto& c : cases) {
        testsupport::TempDir folder;
        if (c.table)
            folder.write(kAnalogyTable, c.table);
        // The new folder becomes the only search path, so a case without a table cannot pick up
        // the file of an earlier one.
        eng::files::setSearchPaths({folder.path()});
        testsupport::stderrOf([&] {
            const Outcome out = ask(c.attempt, "50");
            EXPECT_EQ(out.segments, c.segments) << (c.table ? c.table : "(no table)");
            EXPECT_EQ(out.skillNo, c.level) << (c.table ? c.table : "(no table)");
        });
    }
}

TEST_F(DataMappingTest, MembersOfTheWrongTypeReadAsMissing) {
    package(kAnalogyTable, R"({"StartSkill": "3",
        "1": {"Ref Score": [0, 40], "Segments": [1, "x", 2.5, 3]},
        "2": {"Ref Score": "41-80", "Segments": [4]},
        "3": {"Ref Score": [81, "100"], "Segments": [5]},
        "4": {"Ref Score": [101, 200], "Segments": "6"},
        "5": "last"})");
    EXPECT_EQ(ask(0, "0").skillNo, 1) << "a start level that is no number is level 1";
    // Only whole numbers remain as segments: "x" and 2.5 are dropped from the list, leaving 1 and
    // 3.
    EXPECT_EQ(ask(0, "0").segments, (std::set<int>{1, 3}));
    EXPECT_EQ(ask(5, "10").segments, (std::set<int>{1, 3}));
    EXPECT_EQ(ask(5, "50").skillNo, kUnchanged) << "a range that is no pair is passed over";
    // 90 would fit a range of 81 to 100, but the upper end is given as text, so the level does not
    // match.
    EXPECT_EQ(ask(5, "90").skillNo, kUnchanged);
    EXPECT_EQ(ask(5, "150").skillNo, 4);
    EXPECT_EQ(ask(5, "150").segments, (std::set<int>{1})) << "no segments, and a last member that is no level";
}

// The order of the calls matters. Game 10 has no path of its own and uses the one left by the last
// game that had, so the same question gives 1 before game 33 and 3 or 4 after it.
TEST_F(DataMappingTest, AGameWithoutATableReusesThePreviousPath) {
    package(kAnalogyTable, kThreeLevels);
    EXPECT_EQ(mapping->getGamePath(10), "");
    EXPECT_EQ(ask(5, "55", 10).segments, (std::set<int>{1})) << "nothing chosen before: no table";
    EXPECT_EQ(ask(5, "55", 33).segments, (std::set<int>{3, 4}));
    EXPECT_EQ(ask(5, "55", 10).segments, (std::set<int>{3, 4})) << "the table of game 33";
    EXPECT_EQ(mapping->getGamePath(35), "Jsons/SeriesCompletion/SkillTableNew.json");
    EXPECT_EQ(mapping->getGamePath(12), "Jsons/Grow/SkillTable.json");
    EXPECT_EQ(mapping->getGamePath(37), "Jsons/Grow/SkillTable.json");
}

TEST_F(DataMappingTest, TheCurrentGameIsPlacedByTheHostsAverageScore) {
    package(kAnalogyTable, kThreeLevels);
    me_eiGame = 33;
    host.attempt = 2;
    host.average = "90.5";
    // Without arguments the game comes from me_eiGame and the score from the host's average.
    // "90.5" reads as 90, which is level 3 with segments 5 and 6. Either may be drawn, hence the
    // lower bound.
    testsupport::debugOf([&] { EXPECT_GE(mapping->fetchTheSegment(), 5); });
    EXPECT_EQ(eng::settings::getInt("SKILL_NO"), 3);
}

TEST_F(DataMappingTest, NumberTexts) {
    // The fraction is cut off, not rounded, so "45.9" gives 45. Text that does not start with a
    // whole number, such as ".5", gives 0.
    const std::pair<const char*, int> leading[] = {{"45.9", 45}, {" 12x", 12}, {"+7", 7}, {"-3", -3},
                                                   {"", 0},      {"abc", 0},   {".5", 0}};
    for (auto [text, value] : leading)
        EXPECT_EQ(mapping->roundoff(text), value) << '"' << text << '"';

    me_eiGame = 4;
    // The result is the score's first digit with its sign, so 550 and 5500 both give 5 and -50
    // gives -5.
    const std::pair<int, int> experience[] = {{0, 0}, {99, 9}, {550, 5}, {5500, 5}, {99999, 9}, {-50, -5}};
    for (auto [score, value] : experience) {
        // The key ends in the game number set above, so the two must change together.
        eng::settings::setInt("Score_Game_4", score);
        EXPECT_EQ(mapping->GetInitialUserExp(), value) << score;
    }
    // The upper end belongs to the range: 3 is inside 1 to 3, and 4 is not.
    EXPECT_TRUE(mapping->inRange(1, 3, 3));
    EXPECT_FALSE(mapping->inRange(1, 3, 4));
}
