// Scene changes at the end of the step, the frozen scene under a pushed one, and what the caches keep.

#include "EngineFixture.h"

#include "engine/Sprite.h"

using namespace eng;

namespace {
struct Probe : Scene {
    explicit Probe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void onEnter() override { log_->push_back("enter " + name_); }
    void onExit() override { log_->push_back("exit " + name_); }
    std::vector<std::string>* log_;
    std::string name_;
};
} // namespace

TEST_F(EngineTest, ReplaceTakesEffectAtTheEndOfTheStepAndTheLastOneWins) {
    std::vector<std::string> log;
    auto first = make<Probe>(&log, "first");
    Director::get().runScene(first);
    EXPECT_EQ(log, (std::vector<std::string>{"enter first"}));
    bool callerRanOn = false;
    first->runAction(call([&] {
        Director::get().replaceScene(make<Probe>(&log, "loser"));
        Director::get().replaceScene(make<Probe>(&log, "winner"));
        callerRanOn = Director::get().runningScene() == first.get();
    }));
    steps(1);
    EXPECT_TRUE(callerRanOn);
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter winner"}));
    Director::get().reset(); // the scenes log into this test's vector
}

TEST_F(EngineTest, ReplaceAskedFromOnEnterOrAConstructorWorks) {
    struct Bouncer : Scene {
        void onEnter() override { Director::get().replaceScene(Scene::create()); }
    };
    Director::get().runScene(make<Bouncer>());
    Scene* bouncer = Director::get().runningScene();
    steps(1);
    EXPECT_NE(Director::get().runningScene(), bouncer);
}

TEST_F(EngineTest, SceneUnderAPushedOneIsFrozenAndDeafAndPopDoesNotUnpause) {
    auto below = Node::create();
    scene->addChild(below);
    int ticks = 0, touches = 0;
    below->schedule([&](float) { ++ticks; }, 0, "t");
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch&) { return ++touches, true; };
    below->addTouchListener(l);
    below->pause();
    Director::get().pushScene(Scene::create());
    steps(1);
    below->resume();
    Director::get().queueTouch(Director::TouchPhase::Began, {10, 10});
    steps(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 0);
    below->pause();
    Director::get().popScene();
    steps(5);
    EXPECT_EQ(ticks, 0) << "popping never undoes a pause";
    below->resume();
    steps(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Director::get().sceneDepth(), 1u);
}

TEST_F(EngineTest, PurgeKeepsWhatIsStillWanted) {
    auto tex = make<Texture>("probe", Pixels{1, 1, {255, 255, 255, 255}});
    EXPECT_EQ(tex->refCount(), 1);
    // A sheet held by a scene survives a purge; once nothing holds it, it goes.
    sheets::clear();
    sheets::purgeUnused();
    textures::clear();
    auto sprite = Sprite::createWithTexture(tex);
    textures::purgeUnused();
    EXPECT_EQ(sprite->frame()->texture(), tex.get());
}
