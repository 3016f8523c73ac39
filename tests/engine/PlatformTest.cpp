// The seams tests and hosts set: random sources that repeat for a seed, ranges that stay closed, a fixed clock.
#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace eng;

// Draws from both sources in turn and compares whole sequences: an equal seed must repeat them and
// another seed must not. Seeding restarts both sources, so the second run with 7 matches although
// other draws came before it.
TEST(Random, SameSeedSameDrawsForBothSources) {
    const auto draw = [](uint32_t seed) {
        random::seed(seed);
        std::vector<int64_t> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(random::next32());
            values.push_back(random::range(0, 1000));
        }
        return values;
    };
    const auto first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
    // Seed 0 must not be quietly treated as 1.
    EXPECT_NE(draw(0), draw(1));

    random::seed(7);
    // The set drops duplicates, so four entries mean four different draws.
    const std::set<uint32_t> quick = {random::next32(), random::next32(), random::next32(), random::next32()};
    EXPECT_EQ(quick.size(), 4u) << "the quick source moves";
}

TEST(Random, RangeIsClosedAndReachesBothEnds) {
    random::seed(1);
    const struct {
        // The cases at the ends of int catch a range whose arithmetic overflows.
        int lo, hi;
    } cases[] = {{0, 0}, {0, 1}, {-3, 3}, {5, 9}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 1, INT_MAX}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // The widest case has seven values, so 400 draws all but surely meet each one, and the
        // fixed seed makes the result repeat.
        for (int i = 0; i < 400; ++i) {
            const int v = random::range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.insert(v);
        }
        // The subtraction is widened to 64 bits first. For -3 to 3 it gives 7.
        EXPECT_EQ(seen.size(), size_t(int64_t(c.hi) - c.lo + 1)) << c.lo << ".." << c.hi;
    }
}

TEST(Clock, FixedClockMovesOnlyWhenTold) {
    clock::setFixed(1'000'000);
    EXPECT_EQ(clock::nowMicros(), 1'000'000);
    clock::advanceMicros(16'667);
    EXPECT_EQ(clock::nowMicros(), 1'016'667);
    // The fixed clock would otherwise stay set for whatever runs next.
    clock::useSystem();
    EXPECT_GT(clock::nowMicros(), int64_t(1'600'000'000) * 1'000'000) << "the system clock counts from the epoch";
}

TEST(DebugLog, OneLineEachToTheChosenStream) {
    std::FILE* stream = std::tmpfile();
    ASSERT_TRUE(stream);
    setDebugStream(stream);
    debugLog("score %d", 70);
    // A line that already ends in a newline gets no second one.
    debugLog("ended\n");
    const std::string longText(3000, 'z');
    debugLog("%s", longText.c_str());
    // The log must let go of the stream before it is closed.
    setDebugStream(nullptr);
    std::rewind(stream);
    // The expected text is 9 + 6 + 3001 = 3016 bytes, so it fits with room to show any excess.
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), stream));
    std::fclose(stream);
    EXPECT_EQ(text, "score 70\nended\n" + longText + "\n") << "long lines are not cut";
}
