// Game time: fixed steps, the millisecond schedule's catch-up, and time that is never made up.

#include "EngineFixture.h"

using namespace eng;

// Drives nodes through fixed steps of a sixtieth of a second and compares how often their
// schedules and actions ran with exact counts. Callbacks write to locals captured by reference,
// and time moves only when a test calls steps or Director::step, so each count follows from the
// number of steps taken. A step is 16.67 ms, which is why a 0.001 s schedule runs in bursts.
TEST_F(EngineTest, MillisecondScheduleIsCalledOncePerElapsedMillisecond) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    float dtSeen = 0;
    node->schedule([&](float dt) { ++calls, dtSeen = dt; }, 0.001f, "tick");
    steps(1);
    EXPECT_EQ(calls, 16); // 16.67 ms: the fraction carries over
    steps(2);
    // Two more steps add 33.33 ms to the 0.67 left over, so this burst pair makes 34 calls.
    EXPECT_EQ(calls, 50);
    steps(57);
    EXPECT_EQ(calls, 1000); // exactly a second after 60 steps
    EXPECT_EQ(dtSeen, 0.001f);
}

TEST_F(EngineTest, ScheduleStopsWithinItsBurstWhenPausedOrRemoved) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule(
        [&](float) {
            if (++calls == 5)
                node->pause();
        },
        0.001f, "tick");
    steps(1);
    EXPECT_EQ(calls, 5);
    steps(30); // paused time is not made up later
    node->resume();
    steps(1);
    // 0.67 ms left from the first step plus 16.67 makes 17.33, hence 17.
    EXPECT_EQ(calls, 5 + 17); // the unfinished burst is dropped, its fraction of a millisecond kept

    int other = 0;
    auto doomed = Node::create();
    scene->addChild(doomed);
    doomed->schedule(
        [&](float) {
            if (++other == 3)
                doomed->removeFromParent();
        },
        0.001f, "tick");
    steps(2);
    EXPECT_EQ(other, 3);
}

TEST_F(EngineTest, WorkSetUpBeforeEnteringWaitsForTheRunningScene) {
    auto node = Node::create();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0, "frame");
    node->runAction(moveTo(0.1f, {100, 0}));
    steps(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->position().x, 0);
    scene->addChild(node);
    steps(6);
    EXPECT_EQ(calls, 6);
    EXPECT_FLOAT_EQ(node->position().x, 100);
}

TEST_F(EngineTest, DelaysEndOnTheirWholeStep) {
    struct Case {
        float seconds;
        // 0.04 s is 2.4 steps and rounds up to 3; zero and negative delays still take one step.
        int stepsUntilFired;
    } cases[] = {{0, 1}, {-1, 1}, {1.0f / 60, 1}, {0.5f, 30}, {3.5f, 210}, {0.04f, 3}};
    for (auto c : cases) {
        auto node = Node::create();
        scene->addChild(node);
        int firedAt = -1;
        int step = 0;
        node->runAction(sequence(delay(c.seconds), call([&] { firedAt = step; })));
        EXPECT_EQ(firedAt, -1) << "an action never runs inside the call that starts it";
        // The callback reads step while it runs, so counting from 1 records the step number.
        for (step = 1; step <= 300 && firedAt < 0; ++step)
            Director::get().step();
        EXPECT_EQ(firedAt, c.stepsUntilFired) << c.seconds;
    }
}

TEST_F(EngineTest, StoppedAnimationStopsTime) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.001f, "tick");
    Director::get().stopAnimation();
    steps(100);
    EXPECT_EQ(calls, 0);
    Director::get().startAnimation();
    steps(1);
    EXPECT_EQ(calls, 16);
}
