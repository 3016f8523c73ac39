// Shuffles and picks: the values they give, and requests larger than the range.

#include "engine/Platform.h"
#include "shell/ShufflingClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Compares contents whatever their order but still counts repeats; with a plain set, a shuffle of
// {1, 2, 2, 3} that lost one 2 would pass.
std::multiset<int> bag(const std::vector<int>& v) { return {v.begin(), v.end()}; }
bool distinct(const std::vector<int>& v) { return std::set<int>(v.begin(), v.end()).size() == v.size(); }

class ShufflingTest : public ::testing::Test {
protected:
    // Reseeding before each case keeps what eng::random gives from depending on the cases that ran
    // earlier.
    void SetUp() override { eng::random::seed(3); }
    ShufflingClass& s = *ShufflingClass::getInstance();
};

TEST_F(ShufflingTest, ShufflesKeepEveryValueOfEachKind) {
    EXPECT_EQ(s.randomShuffle(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(s.randomShuffle(std::vector<int>{5}), std::vector<int>{5});
    EXPECT_EQ(bag(s.randomShuffle(std::vector<int>{1, 2, 2, 3})), bag({1, 2, 2, 3}));
    auto rows = s.randomShuffle(std::vector<std::vector<int>>{{1, 2}, {3}, {}});
    // The shuffled order is open, so the rows are sorted before comparing; vectors sort
    // lexicographically, which puts the empty row first and {1, 2} before {3}.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{}, {1, 2}, {3}}));
    auto words = s.randomShuffle(std::vector<std::string>{"a", "b", "c"});
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c"}));
    auto points = s.randomShuffle(std::vector<eng::Vec2>{{1, 2}, {3, 4}});
    EXPECT_TRUE(std::find(points.begin(), points.end(), eng::Vec2(3, 4)) != points.end());
    EXPECT_EQ(points.size(), 2u);

    // The two-argument form appends: the 9 already there must survive and stay at the front, not
    // be shuffled in with 1 and 2.
    std::vector<int> out = {9};
    s.randomShuffle(std::vector<int>{1, 2}, out);
    EXPECT_EQ(bag(out), bag({9, 1, 2}));
    EXPECT_EQ(out[0], 9);
}

TEST_F(ShufflingTest, ShufflesReallyReorder) {
    std::vector<int> v = {0, 1, 2, 3, 4, 5, 6, 7};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20; ++i)
        orders.insert(s.randomShuffle(v));
    // Eight values have 40320 orders, so 20 shuffles hardly ever repeat one. The bound leaves room
    // for a few repeats, while a shuffle that changed nothing would give a single order.
    EXPECT_GT(orders.size(), 15u);
}

TEST_F(ShufflingTest, RangePicks) {
    struct Case {
        int a, b, count;
        std::vector<int> exactlyThese; // as a set; empty: check range and count only
        size_t size;
    };
    // Both bounds are included and may come in either order: 5 and 1 with count 5 give 1 to 5. A
    // zero or negative count gives an empty result.
    for (const Case& c : {Case{5, 1, 5, {1, 2, 3, 4, 5}, 5}, Case{0, 19, 4, {}, 4}, Case{3, 3, 1, {3}, 1},
                          Case{0, 9, 0, {}, 0}, Case{0, 9, -2, {}, 0},
                          // more than the range holds: the whole range, not an endless draw
                          Case{0, 3, 10, {0, 1, 2, 3}, 4}, Case{7, 7, 3, {7}, 1}}) {
        auto v = s.shuffleForRange(c.a, c.b, c.count);
        EXPECT_EQ(v.size(), c.size) << c.a << ".." << c.b << " x" << c.count;
        EXPECT_TRUE(distinct(v));
        for (int x : v) {
            EXPECT_TRUE(x >= std::min(c.a, c.b) && x <= std::max(c.a, c.b));
        }
        if (!c.exactlyThese.empty()) {
            EXPECT_EQ(bag(v), bag(c.exactlyThese));
        }
    }
}

TEST_F(ShufflingTest, ExclusionsLeaveOutTheirValues) {
    // The third argument is the value to leave out, not a count. 7 lies outside 0..3, so all four
    // values come back.
    EXPECT_EQ(bag(s.shuffleForRangeWithExclusionNum(0, 3, 2)), bag({0, 1, 3}));
    EXPECT_EQ(bag(s.shuffleForRangeWithExclusionNum(0, 3, 7)), bag({0, 1, 2, 3}));
    // A first bound above 0 holds fewer than b + 1 values; the whole range comes back, nothing hangs.
    EXPECT_EQ(bag(s.shuffleForRangeWithExclusionNum(2, 4, 3)), bag({2, 4}));
    // Compared without bag because order matters here: both 4s go and the rest keep their places.
    EXPECT_EQ(s.shuffleArrayWithExclusionNum({4, 2, 4, 1}, 4), (std::vector<int>{2, 1}));
    EXPECT_EQ(s.shuffleArrayWithExclusionNum({4, 2, 4, 1}, 9), (std::vector<int>{4, 2, 4, 1}));
    EXPECT_EQ(s.shuffleForRangeWithExclusion({5, 1, 5, 2}, {5, 7}), (std::vector<int>{1, 2}));
    // One draw could miss 1 and 3 by luck; if exclusions were ignored, about a third of the draws
    // would hit them, so 50 draws would show it.
    for (int i = 0; i < 50; ++i) {
        int v = s.getRandomWithExclusion(0, 5, {1, 3});
        EXPECT_TRUE(v >= 0 && v <= 5 && v != 1 && v != 3) << v;
    }
    // As many exclusions as values: nothing to draw from, and no division by zero.
    EXPECT_EQ(s.getRandomWithExclusion(0, 1, {7, 8}), 0);
}

} // namespace
