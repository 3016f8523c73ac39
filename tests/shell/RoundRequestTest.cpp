// The host's request for a two-player round: dispatch by game id, and what the host gets back when there is
// no creator or the creator fails.

#include "ShellFixture.h"

#include "shell/Globals.h"
#include "shell/MultiPlayerDataCreator.h"

#include <set>

namespace {

class RoundRequestTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The creators live in a table shared by the whole program, so the previous ones are kept
        // for TearDown() to put back.
        for (int id : {16, 17})
            saved[id] = MultiPlayerDataCreator::creatorFor(id);
        MultiPlayerDataCreator::registerCreator(16, [this](int game, const std::string& text) {
            seen.emplace_back(game, text);
            // The round is handed over through the global text, not through the return value,
            // which only tells success. The counter makes each round different.
            me_estrCurrentMulData = R"({"Set":[)" + std::to_string(++rounds) + "]}";
            return true;
        });
        MultiPlayerDataCreator::registerCreator(17, [](int, const std::string&) { return false; });
        start();
        send(R"({"do":"launch"})");
    }
    void TearDown() override {
        for (auto& [id, creator] : saved)
            MultiPlayerDataCreator::registerCreator(id, creator);
        ShellTest::TearDown();
    }
    // The text is placed between quotes without escaping, so it must not contain quotes or
    // backslashes.
    std::string request(int game, const std::string& text = "100") {
        return send(R"({"do":"retrieveMultiplayerGameData","game":)" + std::to_string(game) + R"(,"text":")" + text +
                    "\"}")["result"]
            .GetString();
    }
    std::map<int, MultiPlayerDataCreator::Creator> saved;
    std::vector<std::pair<int, std::string>> seen;
    int rounds = 0;
};

TEST_F(RoundRequestTest, TheCreatorOfTheIdComposesEachRoundAnew) {
    EXPECT_EQ(request(16, "250 points"), R"({"Set":[1]})");
    EXPECT_EQ(request(16), R"({"Set":[2]})");
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{16, "250 points"}, {16, "100"}}));
    EXPECT_EQ(me_estrCurrentMulData, R"({"Set":[2]})");
}

// With no creator to run, the global text is answered as it stands: empty at first, then the last
// round composed, whichever game it was for.
TEST_F(RoundRequestTest, AnIdWithoutACreatorAnswersThePreviousText) {
    EXPECT_EQ(request(10), ""); // nothing composed yet in this process
    request(16);
    for (int id : {10, 35, 36, 0, -4, 99})
        EXPECT_EQ(request(id), R"({"Set":[1]})") << id;
}

TEST_F(RoundRequestTest, AFailedRoundAnswersNothingAndKeepsThePreviousRound) {
    request(16);
    // The failure reaches the host as an empty answer, but the global text is not cleared, so the
    // request for game 12 below still gets the old round.
    EXPECT_EQ(request(17), "");
    EXPECT_EQ(me_estrCurrentMulData, R"({"Set":[1]})");
    EXPECT_EQ(request(12), R"({"Set":[1]})");
}

TEST(RoundShuffles, RangePicksAreDistinctAndNeverAskForMoreThanTheRange) {
    auto* creator = MultiPlayerDataCreator::getInstance();
    // The two bounds may come in either order: 5, 1 here and 0, 3 below. Both ends belong to the
    // range.
    auto three = creator->shuffleForRange(5, 1, 3);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    for (int v : three)
        EXPECT_TRUE(v >= 1 && v <= 5);
    EXPECT_EQ(creator->shuffleForRange(2, 2, 1), std::vector<int>{2});
    EXPECT_EQ(creator->shuffleForRange(0, 9, 0), std::vector<int>{});
    // Nine are asked for, but 0 to 3 holds only four values, so each comes once and the rest is
    // not filled up.
    auto all = creator->shuffleForRange(0, 3, 9);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3}));

    std::vector<int> out = {7};
    creator->randomShuffle({}, out);
    EXPECT_EQ(out, std::vector<int>{7});
    // The shuffled values are appended and the 7 already in the list stays in front, so callers
    // who want only the new values must clear the list first.
    creator->randomShuffle({1, 2, 3}, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(std::multiset<int>(out.begin() + 1, out.end()), (std::multiset<int>{1, 2, 3}));
}

} // namespace
