// The kit's pieces on their own: the clock's precision and the mends that every game inherits.

#include "games/kit/Clock.h"
#include "games/kit/Draw.h"
#include "games/kit/Freeze.h"
#include "games/kit/GameLayer.h"
#include "games/kit/Hearts.h"
#include "games/kit/RoundDocument.h"
#include "games/kit/Score.h"
#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Menu.h"
#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace quibbet::kit;

// Exact addition would reach a second in 1000 ticks, as 0.001f lies slightly above 0.001. Rounding
// in a single-precision sum keeps it just below 1 at that point, so one more tick is needed. The
// loop does not count the tick that completes the second, hence the + 1.
TEST(KitClock, ASecondOfSinglePrecisionTicksIsOneThousandAndOne) {
    SecondClock clock;
    int ticks = 0;
    while (!clock.tick(0.001f))
        ++ticks;
    EXPECT_EQ(ticks + 1, 1001);
    // What the last tick brought beyond the second is dropped, not carried into the next one.
    EXPECT_EQ(clock.fraction(), 0.0f);
}

TEST(KitTables, LookupsOutsideATableGiveNothing) {
    const std::vector<int> bonus{30, 20, 10};
    EXPECT_EQ(tableAt(bonus, -1), 0);
    EXPECT_EQ(tableAt(bonus, 3), 0);
    EXPECT_EQ(tableAt(bonus, 1), 20);
    // Rows count down from full lives: with three rows, 3 lives read row 0 (30) and 1 life reads
    // row 2 (10). 5 lives give index -2, outside the table. A last argument of 0 gives nothing,
    // though 2 lives would read 20.
    EXPECT_EQ(Ending::lifeBonus(bonus, 1, 50), 10);
    EXPECT_EQ(Ending::lifeBonus(bonus, 3, 50), 30);
    EXPECT_EQ(Ending::lifeBonus(bonus, 5, 50), 0); // more lives than rows
    EXPECT_EQ(Ending::lifeBonus(bonus, 2, 0), 0);
}

TEST(KitEnding, AGameEndsOnce) {
    Ending e;
    EXPECT_TRUE(e.begin());
    EXPECT_FALSE(e.begin());
    EXPECT_TRUE(e.ended());
}

TEST(KitDraw, RedrawingEndsOnASmallPoolAndRepeatsOnlyWhenNothingIsLeft) {
    eng::random::seed(5);
    std::set<int> taken;
    std::vector<int> rejected;
    for (int i = 0; i < 3; ++i) {
        const int p = drawUntaken(
            3, [&](int q) { return taken.count(q) > 0; }, [&](int q) { rejected.push_back(q); });
        EXPECT_EQ(taken.count(p), 0u);
        taken.insert(p);
    }
    // All three are taken now, so a number in range comes back a second time; an empty pool has
    // none to repeat and gives -1.
    const int again = drawUntaken(3, [&](int q) { return taken.count(q) > 0; });
    EXPECT_TRUE(again >= 0 && again < 3);
    EXPECT_EQ(drawUntaken(0, [](int) { return false; }), -1);
}

TEST(KitDraw, ADifficultyListEndsAlternatingItsLastTwo) {
    struct Case {
        std::vector<int> list;
        int count;
        std::vector<int> want;
    };
    // Past its end the walk steps back one entry and goes on from there: seven from {1, 2, 3} read
    // positions 0, 1, 2, 1, 2, 1, 2. A single entry has nothing to alternate with and repeats; an
    // empty list stays empty whatever the count.
    const Case cases[] = {
        {{}, 3, {}},
        {{4}, 3, {4, 4, 4}},
        {{1, 2}, 5, {1, 2, 1, 2, 1}},
        {{1, 2, 3}, 7, {1, 2, 3, 2, 3, 2, 3}},
        {{1, 2, 3}, 2, {1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walkList(c.list, c.count), c.want) << c.list.size() << " entries, " << c.count;
}

TEST(KitRoundDocument, AnotherDevicesDocumentIsCheckedEntryByEntry) {
    EXPECT_FALSE(RoundDocument::read("").has_value());
    EXPECT_TRUE(RoundDocument::unusable("[1,2]"));
    EXPECT_TRUE(RoundDocument::unusable("{\"SegId\":"));
    EXPECT_TRUE(RoundDocument::unusable("{\"SegId\":" + std::string(500000, '['))); // deep, and no crash
    // Empty text counts as no document rather than a bad one: read() gives nothing, yet unusable()
    // is false.
    EXPECT_FALSE(RoundDocument::unusable(""));
    auto doc = RoundDocument::read(R"({"SegId":[3,"x",5],"Cid":[0,"1",7,-2,2.5,4]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->lastInt("SegId"), 5);
    EXPECT_EQ(doc->firstInt("SegId"), 3);
    // The last argument is the pool's size: with 5, the values 0 and 4 pass and 7 does not. A bad
    // entry yields nothing by itself and leaves its neighbours readable.
    EXPECT_EQ(doc->entry("Cid", 0, 5), 0);
    EXPECT_FALSE(doc->entry("Cid", 1, 5)); // a text
    EXPECT_FALSE(doc->entry("Cid", 2, 5)); // past the pool
    EXPECT_FALSE(doc->entry("Cid", 3, 5)); // negative
    EXPECT_FALSE(doc->entry("Cid", 4, 5)); // not an integer
    EXPECT_EQ(doc->entry("Cid", 5, 5), 4);
    EXPECT_FALSE(doc->entry("Cid", 9, 5)); // missing
    EXPECT_FALSE(RoundDocument::read(R"({"SegId":"4"})")->lastInt("SegId"));
    EXPECT_EQ(segmentAndPositions(4, {12, 3}), R"({"SegId":[4],"Cid":[12,3]})");
}

TEST(KitFreezer, ResumingGivesBackOnlyWhatRanBeforeThePause) {
    auto running = eng::Node::create();
    auto alreadyPaused = eng::Node::create();
    alreadyPaused->pause();
    auto enabled = eng::MenuItem::create(eng::Node::create());
    auto disabled = eng::MenuItem::create(eng::Node::create());
    disabled->setEnabled(false);
    Freezer f;
    f.freeze({running.get(), alreadyPaused.get()}, {enabled.get(), disabled.get()});
    EXPECT_TRUE(running->isPaused());
    EXPECT_FALSE(enabled->isEnabled());
    // A second pause while paused changes nothing: the first one's record stands.
    f.freeze({running.get(), alreadyPaused.get()}, {enabled.get(), disabled.get()});
    // Had the second freeze made a fresh record, it would have noted `running` as paused and
    // `enabled` as disabled, and this thaw would leave both so.
    f.thaw();
    EXPECT_FALSE(running->isPaused());
    EXPECT_TRUE(alreadyPaused->isPaused());
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    f.thaw(); // nothing to give back
    EXPECT_TRUE(alreadyPaused->isPaused());
}

namespace {
// A manager that takes down the layer's node it knows as it goes, as several games' managers do.
class NodeKeepingManager : public PlayManager {
public:
    NodeKeepingManager(eng::Node* node, bool* stoodAtTheEnd) : node_(node), weak_(node), stood_(stoodAtTheEnd) {}
    ~NodeKeepingManager() override {
        *stood_ = weak_.get() != nullptr;
        // These calls go through the raw pointer, which is valid just while the layer still holds
        // the node; a layer that dropped its children first would make them reach a destroyed
        // object.
        node_->stopAllActions();
        node_->removeFromParent();
    }
    void OnUpdateFrame(float) override {}

private:
    eng::Node* node_;
    eng::Weak<eng::Node> weak_;
    bool* stood_;
};

class OneNodeLayer : public GameLayer {
public:
    explicit OneNodeLayer(bool* stoodAtTheEnd) {
        auto node = eng::Node::create();
        eng::Node* raw = node.get();
        addChild(node);
        setManager(eng::make<NodeKeepingManager>(raw, stoodAtTheEnd));
    }
};
} // namespace

TEST(KitGameLayer, TheManagerGoesWhileTheNodesItKnowsStillStand) {
    const int64_t before = eng::Node::liveCount();
    bool stood = false;
    // Dropping the only handle destroys the layer within this statement, so both checks below see
    // the finished teardown. `stood` starts false, so a manager that is never destroyed fails too.
    eng::make<OneNodeLayer>(&stood).reset();
    EXPECT_TRUE(stood);
    EXPECT_EQ(eng::Node::liveCount(), before);
}

// The figures the score label climbs through before the total shows at 0.3 s: the nine steps that fall
// before it (two at once, then one every 0.04 s), then the closing pop.
TEST(KitScore, TheLabelClimbsInTenthsOfThePointsThenShowsTheTotal) {
    struct Case {
        int from, points;
        bool inDouble;
        std::vector<std::string> climb;
    };
    // Each step adds a tenth of the points to a running sum and shows it cut down, not rounded: 40
    // + 15 runs 41.5, 43, 44.5 and shows 41, 43, 44.
    const Case cases[] = {
        {40, 15, false, {"41", "43", "44", "46", "47", "49", "50", "52", "53"}},
        {40, 15, true, {"41", "43", "44", "46", "47", "49", "50", "52", "53"}},
        {40, 5, true, {"40", "41", "41", "42", "42", "43", "43", "44", "44"}},
        // Where the two ways of adding a tenth part: a float tenth reaches 4 (and 29) a step early.
        {1, 6, false, {"1", "2", "2", "3", "4", "4", "5", "5", "6"}},
        {1, 6, true, {"1", "2", "2", "3", "3", "4", "5", "5", "6"}},
        {0, 58, false, {"5", "11", "17", "23", "29", "34", "40", "46", "52"}},
        {0, 58, true, {"5", "11", "17", "23", "28", "34", "40", "46", "52"}},
    };
    // The score is a global that outlives the test, so it is put back at the end; the checks use
    // EXPECT so that a failure does not return before that.
    const int saved = me_eiCurrentScore;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.points) + (c.inDouble ? " in double" : ""));
        auto parent = eng::Node::create();
        ScoreCounter counter;
        counter.create(parent.get(), 2, 1);
        counter.setTenthsInDouble(c.inDouble);
        me_eiCurrentScore = c.from;
        counter.ScoreLabelAnimation(); // the label stands at the old total
        // The total rises at once; just the label lags behind and climbs.
        counter.award(c.points);
        EXPECT_EQ(me_eiCurrentScore, c.from + c.points);
        std::vector<std::string> shown;
        for (size_t i = 0; i < c.climb.size(); ++i) {
            counter.ScoreAnimation();
            shown.push_back(counter.label()->string());
        }
        EXPECT_EQ(shown, c.climb);
        counter.ScoreLabelAnimation();
        EXPECT_EQ(counter.label()->string(), std::to_string(c.from + c.points));
        counter.ScoreAnimation(); // a step after the pop changes nothing
        EXPECT_EQ(counter.label()->string(), std::to_string(c.from + c.points));
    }
    me_eiCurrentScore = saved;
}

TEST(KitScore, ASecondLabelTakesThePlaceOfTheFirst) {
    auto parent = eng::Node::create();
    ScoreCounter counter;
    counter.create(parent.get(), 2, 1);
    // Gives the first label a running action, so that it is replaced in the middle of one.
    counter.label()->runAction(eng::delay(1));
    counter.create(parent.get(), 2, 1);
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(parent->children().front().get(), counter.label());
}
