// The score-mode generators on small files of their own shapes: option steps, multipliers, read positions
// and levels without sets; the pending-games file; the Grow operation's reset; and the shipped files, which
// have other shapes and must still be survived.

#include "shell/ShellFixture.h"

#include "shell/Globals.h"
#include "shell/Json.h"
#include "shell/MultiPlayerDataCreator.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/support/TestSupport.h"

#include <cstdio>

namespace {

// Runs the Sequence score generator on files written for each test and compares its result as
// compact JSON. The shell has to be started, by segment() or by the test itself, before a
// generator runs.
class ScoreModeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        goodFiles();
    }
    void goodFiles() {
        // Level 1 scores 10, 20 or 30 with 3, 4 or 5 options; its two sets alternate (three sets listed, the
        // last never reached); level 2 has points but no sets.
        asset("Jsons/Sequence/Score.json", R"({"RoundMultiplication":[3,7],"1":[10,20,30],"2":[5,5,5]})");
        // TotalSets is indexed by level, so level 2 claims four sets although it has no member
        // here. The 99 in level 1's first set does not appear in the expected results, whose
        // entries hold two values.
        asset("Jsons/Sequence/Content.json", R"({"TotalSets":[0,3,4],"1":[[[1,2,99]],[[3,4]],[[5,6]]]})");
    }
    // The members go inside segment 4, the one run() asks for by default. A test that needs a
    // different Segment.json must replace it after this call.
    void segment(const std::string& members) {
        asset("Jsons/Sequence/Segment.json", R"({"4":{)" + members + "}}");
        start();
        send(R"({"do":"launch"})");
    }
    /// One generator run, as compact JSON.
    std::string run(int multiplied, int seg = 4) {
        // The value is built with this document's allocator and its memory ends with the document,
        // so the text is made before returning.
        rapidjson::Document doc;
        rapidjson::Value v = MultiPlayerDataCreator::getInstance()->createMultiplayerGameDataOfLpForScore(
            seg, multiplied, doc.GetAllocator());
        return json::compact(v);
    }
    static std::string repeat(const std::string& item, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (i ? "," : "") + item;
        return out;
    }
};

// Each run has twenty rounds, and a round scores its option count's points times its multiplier.
// Tiles 5, 5, 5 give 50 + 100 + 300 = 450. Twenty multiplied rounds give 30 + 19 * 70 = 1360: the
// list [3,7] ends after two rounds and the 7 goes on.
TEST_F(ScoreModeTest, OptionStepsMultipliersAndReadPositions) {
    struct Case {
        const char* what;
        std::string members;
        int multiplied;
        std::string expected;
    };
    const std::string alternating = repeat("[1,2],[3,4]", 10);
    const Case cases[] = {
        {"tiles 5, 5, 5: three options to round 4, four to round 9, then five",
         R"("Tiles":[5,5,5],"SwitchFreq":[3],"Difficulty":[1])", 0,
         R"({"Range Data":[)" + alternating + R"(],"OptionSize":[)" + repeat("3", 5) + "," + repeat("4", 5) + "," +
             repeat("5", 10) + R"(],"Score":)" + std::to_string(5 * 10 + 5 * 20 + 10 * 30) + "}"},
        {"tiles 1, 4: the 1 adds its position, 0, and the count rises after stage 1 only",
         R"("Tiles":[1,4],"Difficulty":[1])", 0,
         R"({"Range Data":[)" + alternating + R"(],"OptionSize":[3,)" + repeat("4", 19) + R"(],"Score":)" +
             std::to_string(10 + 19 * 20) + "}"},
        {"one multiplied round: only round 0 takes a multiplier, the first", R"("Difficulty":[1])", 1,
         R"({"Range Data":[)" + alternating + R"(],"OptionSize":[)" + repeat("3", 20) + R"(],"Score":)" +
             std::to_string(3 * 10 + 19 * 10) + "}"},
        {"twenty multiplied rounds: the last multiplier stays", R"("Difficulty":[1])", 20,
         R"({"Range Data":[)" + alternating + R"(],"OptionSize":[)" + repeat("3", 20) + R"(],"Score":)" +
             std::to_string(3 * 10 + 19 * 7 * 10) + "}"},
        {"a level without sets shows nothing but still scores", R"("Difficulty":[2])", 0,
         R"({"Range Data":[],"OptionSize":[],"Score":100})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        segment(c.members);
        const std::string lines = testsupport::debugOf([&] { EXPECT_EQ(run(c.multiplied), c.expected); });
        // Both cases with tiles reach four options; the others never raise the count, so there is
        // no switch to look for.
        if (c.members.find("Tiles") != std::string::npos) {
            EXPECT_NE(lines.find("\n OPTION  SWITCHED = 4\n"), std::string::npos) << "the new count, in decimal";
        }
        // The default of -1 would mean that the setting was never written, so the run must have
        // stored one of the two orders.
        const int order = eng::settings::getInt("RANDOMORDER", -1);
        EXPECT_TRUE(order == 0 || order == 1) << order;
    }
}

TEST_F(ScoreModeTest, AFileThatDoesNotParseGivesAnEmptyObjectAndLeavesTheOrder) {
    for (const char* file :
         {"Jsons/Sequence/Score.json", "Jsons/Sequence/Segment.json", "Jsons/Sequence/Content.json"}) {
        SCOPED_TRACE(file);
        // Rewritten on each pass, because the pass before left one file broken.
        goodFiles();
        segment(R"("Difficulty":[1])");
        // Broken only after segment(), which writes Segment.json and would repair it.
        asset(file, "{");
        // A successful run stores 0 or 1, so a 7 that is still there shows that the failed run
        // stored no order.
        eng::settings::setInt("RANDOMORDER", 7);
        EXPECT_EQ(run(1), "{}");
        EXPECT_EQ(eng::settings::getInt("RANDOMORDER"), 7);
    }
}

// Data that breaks the shape's limits ends without a read outside it.
TEST_F(ScoreModeTest, BrokenLimitsAreSurvived) {
    // In turn: no levels; level 12, which has a set but no points, with 0 and -3, which have
    // neither; seven option steps, more than there are points for; and members of the wrong type.
    for (const std::string members :
         {R"("Difficulty":[])", R"("Difficulty":[12,0,-3])", R"("Tiles":[1,1,1,1,1,1,1],"Difficulty":[1])",
          R"("Difficulty":"many","Tiles":{"a":1})"}) {
        SCOPED_TRACE(members);
        segment(members);
        // TotalSets promises nine sets for level 1, but its list has three entries: an empty set,
        // one with a single value, and a bare number.
        asset("Jsons/Sequence/Content.json", R"({"TotalSets":[0,9],"1":[[],[[7]],5],"12":[[[1,2]]]})");
        asset("Jsons/Sequence/Score.json", R"({"RoundMultiplication":[],"1":[1]})");
        json::Document out(run(5));
        EXPECT_TRUE(out.root().isObject());
        EXPECT_TRUE(out["Range Data"].isArray());
        EXPECT_EQ(out["Range Data"].size(), out["OptionSize"].size());
    }
}

TEST_F(ScoreModeTest, ThePendingGamesFileHoldsTwentyRunsInOrder) {
    segment(R"("Difficulty":[1])");
    // segment() started the shell with segment 4; the file is now replaced by one with segment 7,
    // the number that also appears in the output's name.
    asset("Jsons/Sequence/Segment.json", R"({"7":{"Difficulty":[1]}})");
    MultiPlayerDataCreator::getInstance()->ParsePendingGames(7);
    auto text = eng::files::read(eng::files::writableDir() + "/LP_GameDataSCORE7.json");
    ASSERT_TRUE(text);
    json::Document doc(*text);
    ASSERT_TRUE(doc.ok());
    const auto members = doc.root().members();
    ASSERT_EQ(members.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(members[size_t(i)].first, std::to_string(i));
        // i + 1 multiplied rounds: 3, then 7 for the rest of them, then 1.
        const int multipliedRest = i;
        // Run 0 gives 10 * (3 + 19) = 220 and run 19 gives 10 * (3 + 133) = 1360, the same totals
        // as the cases with one and twenty multiplied rounds.
        EXPECT_EQ(members[size_t(i)].second["Score"].asInt(), 10 * (3 + 7 * multipliedRest + (19 - multipliedRest)));
    }
    EXPECT_EQ(*text, json::compact(*doc.root().raw())) << "compact";
}

TEST_F(ScoreModeTest, TheGrowOperationResetsGrowsProgressEvenWhenItsFilesFail) {
    asset("Jsons/Grow/Segment.json", "{");
    start();
    send(R"({"do":"launch"})");
    me_eiGame = 1;
    const std::string path = eng::files::writableDir() + "/Grow_GameData.json";
    // The planted progress is not zero, so zeros afterwards prove a reset. It has no 3Letters or
    // 3LCount, which the reset must add.
    ASSERT_TRUE(eng::files::writeAtomic(path, R"({"GrowStats":{"2Letters":[4,4],"2LCount":[1,1]}})"));
    MultiPlayerDataCreator::getInstance()->createMultiplayerGameDataForGroForScore(0, "");
    json::Document doc(*eng::files::read(path));
    const json::Value stats = doc["GrowStats"];
    ASSERT_TRUE(stats.isObject());
    for (const char* key : {"2Letters", "2LCount", "3Letters", "3LCount"}) {
        SCOPED_TRACE(key);
        // An empty list would pass the loop below without a single check.
        EXPECT_GT(stats[key].size(), 0u);
        for (int v : stats[key].intList())
            EXPECT_EQ(v, 0);
    }
}

// The shipped Sequence and Grow files are in the games' own shapes: the generators read little from them,
// and neither fails.
TEST_F(ScoreModeTest, TheShippedFilesAreSurvived) {
    start();
    send(R"({"do":"launch"})");
    me_eiGame = 1;
    MultiPlayerDataCreator::getInstance()->ParsePendingGames(3);
    json::Document doc(*eng::files::read(eng::files::writableDir() + "/LP_GameDataSCORE3.json"));
    // Even when little can be read from the files, each of the twenty runs still gets its member.
    EXPECT_EQ(doc.root().size(), 20u);
    for (const auto& [key, value] : doc.root().members())
        EXPECT_EQ(value["Range Data"].size(), value["OptionSize"].size()) << key;
    MultiPlayerDataCreator::getInstance()->createMultiplayerGameDataForGroForScore(1, "120");
    EXPECT_TRUE(eng::files::exists(eng::files::writableDir() + "/Grow_GameData.json"));
}

} // namespace
