// Actions: order, start values, eased sequences, callbacks that change the tree, additive turns.

#include "EngineFixture.h"

using namespace eng;

TEST_F(EngineTest, SequenceFiresLeadingCallsAtItsFirstUpdateAndEachCallOnce) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::string> log;
    node->runAction(sequence(call([&] { log.push_back("a"); }), call([&] { log.push_back("b"); }), delay(0.1f),
                             call([&] { log.push_back("c"); })));
    // runAction only queues the sequence: even the leading calls wait for the first step.
    EXPECT_TRUE(log.empty());
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // The delay of 0.1 s takes 6 steps of 1/60 s; 11 have run by now, so the third call is due and
    // the earlier two must not have fired again.
    steps(10);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(EngineTest, ToActionsTakeTheirStartWhenTheirTurnComes) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(sequence(delay(0.1f), moveTo(0.1f, {100, 0})));
    // 3 steps are 0.05 s, half of the delay, so the move has not yet taken its start value.
    steps(3);
    node->setPosition(50, 0); // moved by someone else before the move begins
    // 12 steps in all are 0.2 s, exactly the delay plus the move.
    steps(9);
    EXPECT_FLOAT_EQ(node->position().x, 100);
    // Two "to" actions at once: the later one writes last and wins.
    node->runAction(moveTo(0.5f, {0, 0}));
    node->runAction(moveTo(0.5f, {200, 0}));
    steps(30);
    EXPECT_FLOAT_EQ(node->position().x, 200);
}

TEST_F(EngineTest, FadeToThePresentOpacityStillTakesItsTime) {
    auto node = Node::create();
    scene->addChild(node);
    bool done = false;
    // 0.3 s is 18 steps. The call must wait for the last of them although there is no opacity to
    // change, since sequences use such a fade for its timing.
    node->runAction(sequence(fadeTo(0.3f, 255), call([&] { done = true; })));
    steps(17);
    EXPECT_FALSE(done);
    steps(1);
    EXPECT_TRUE(done);
}

TEST_F(EngineTest, ConcurrentTurnsAddUp) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(rotateBy(0.5f, 90));
    node->runAction(rotateBy(0.5f, 45));
    // Each turn adds its own share per step instead of writing an absolute angle, so 90 and 45 end
    // at 135. The shares are summed as floats, hence the tolerance below.
    steps(30);
    EXPECT_NEAR(node->rotation(), 135, 1e-3);
}

TEST_F(EngineTest, EasedSequenceRunsPastTheEndAndBackYetFiresCallsOnce) {
    auto node = Node::create();
    scene->addChild(node);
    int middle = 0, last = 0;
    // The elastic curve swings past 1 and back before it settles, so the sequence's progress can
    // cross the place of a call several times. Each call must still fire just once.
    node->runAction(easeElasticOut(
        sequence(scaleTo(0.3f, 1.3f), call([&] { ++middle; }), scaleTo(0.3f, 1.0f), call([&] { ++last; })), 0.3f));
    float maxScale = 0;
    // The sequence lasts 0.6 s, or 36 steps; 40 leave a few to spare for it to finish and be
    // dropped.
    for (int i = 0; i < 40; ++i) {
        steps(1);
        maxScale = std::max(maxScale, node->scaleX());
    }
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(last, 1);
    EXPECT_GT(maxScale, 1.0f);
    EXPECT_FLOAT_EQ(node->scaleX(), 1.0f);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(EngineTest, CallbacksMayRemoveTheirNodeStopActionsOrStartOthers) {
    // Remove-self, then the rest of the sequence still runs.
    auto a = Node::create();
    scene->addChild(a);
    bool after = false;
    a->runAction(sequence(removeSelf(), call([&] { after = true; })));
    a.reset(); // the tree held the only other reference
    steps(1);
    EXPECT_TRUE(after);
    EXPECT_EQ(scene->childCount(), 0u);

    // A callback that removes and thereby destroys its own node.
    bool ran = false;
    {
        auto b = Node::create();
        scene->addChild(b);
        Node* raw = b.get();
        // The callback captures a raw pointer: a shared one would be held by the node's own action
        // and keep the node alive. The flag is set after the removal, so the callback's captures
        // must outlive the node's place in the tree.
        b->runAction(sequence(delay(0.02f), call([raw, &ran] {
                                  raw->stopAllActions();
                                  raw->removeFromParent();
                                  ran = true;
                              })));
        // A second action is running when the callback stops them all, so the list changes in the
        // middle of an update.
        b->runAction(moveBy(1, {10, 0}));
    }
    steps(5);
    EXPECT_TRUE(ran);
    EXPECT_EQ(scene->childCount(), 0u);

    // Starting actions from a callback: they begin at the next step.
    auto c = Node::create();
    scene->addChild(c);
    int second = 0;
    // The inner call waits for the next step, so a callback that keeps starting actions cannot
    // hold one step forever.
    c->runAction(call([&] { c->runAction(call([&] { ++second; })); }));
    steps(1);
    EXPECT_EQ(second, 0);
    steps(1);
    EXPECT_EQ(second, 1);
}

TEST_F(EngineTest, PauseHoldsOwnActionsButNotChildren) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->pause();
    parent->runAction(moveTo(0.1f, {100, 0})); // started while paused: held too
    child->runAction(moveTo(0.1f, {100, 0}));
    // 10 steps are more than the 6 either move needs, so the child arrives while the parent has
    // not moved at all.
    steps(10);
    EXPECT_EQ(parent->position().x, 0);
    EXPECT_FLOAT_EQ(child->position().x, 100);
    parent->pause(); // a flag, not a counter
    parent->resume();
    // The held move still needs its full 6 steps after the single resume.
    steps(6);
    EXPECT_FLOAT_EQ(parent->position().x, 100);
}

TEST_F(EngineTest, RepeatForeverKeepsItsRhythm) {
    auto node = Node::create();
    scene->addChild(node);
    int beats = 0;
    // A round is 0.25 s, or 15 steps, as the call takes no time: 60 steps give 4 beats. Time lost
    // between rounds would push the fourth beat out of the window.
    auto a = node->runAction(repeatForever(sequence(delay(0.25f), call([&] { ++beats; }))));
    a->setTag(11);
    steps(60);
    EXPECT_EQ(beats, 4);
    node->stopActionByTag(11);
    steps(60);
    EXPECT_EQ(beats, 4);
}

TEST(Easing, CurvesMeetTheirEnds) {
    // Both periods must start at 0 and land on 1, or an eased action would stop short of its
    // target or beyond it.
    for (float p : {0.3f, 0.45f}) {
        EXPECT_FLOAT_EQ(elasticOut(0, p), 0);
        EXPECT_FLOAT_EQ(elasticOut(1, p), 1);
        EXPECT_FLOAT_EQ(elasticIn(1, p), 1);
        EXPECT_GT(elasticOut(0.2f, p), 1.0f); // it overshoots
    }
    EXPECT_FLOAT_EQ(sineInOut(0.5f), 0.5f);
}

TEST_F(EngineTest, AfterRemoveSelfTheRestOfTheSequenceRunsEvenOverTime) {
    int calls = 0;
    {
        auto n = Node::create();
        scene->addChild(n);
        n->runAction(sequence(delay(0.1f), removeSelf(), delay(0.1f), call([&] { ++calls; })));
    }
    // 7 steps pass the first delay of 6, so the node has left the tree and the second delay is
    // running. With n out of scope, only its unfinished actions keep the node alive.
    steps(7);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(calls, 0);
    // Counted while the node still lives, so its release shows below as one less.
    const auto live = Node::liveCount();
    steps(7);
    EXPECT_EQ(calls, 1);
    steps(1);
    EXPECT_EQ(Node::liveCount(), live - 1) << "let go once its actions are over";
}

TEST_F(EngineTest, RotateToTurnsTheShortWayFromWhereTheNodeStands) {
    auto n = Node::create();
    scene->addChild(n);
    n->setRotation(720);
    n->runAction(rotateTo(0.1f, 720));
    steps(7);
    EXPECT_FLOAT_EQ(n->rotation(), 720);
    // From 720 to 10 is 710 degrees back, but the same heading lies 10 degrees ahead, so the angle
    // ends at 730.
    n->runAction(rotateTo(0.1f, 10));
    steps(7);
    EXPECT_FLOAT_EQ(n->rotation(), 730); // 10 degrees on, not two turns back
}
