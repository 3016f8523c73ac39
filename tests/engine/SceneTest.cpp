// Scene changes at the end of the step, the frozen scene under a pushed one, and what the caches keep.

#include "EngineFixture.h"

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {
// Checks when scene changes take effect, what happens to a scene that is covered or ended, and
// what the sheet and texture caches drop. Probe scenes append their entries and exits to a vector
// owned by the test, so the order of the log is the evidence. Changes are requested from plain
// test code, an action, onEnter or a constructor, and steps() then lets the director carry them
// out. Probe holds the vector by raw pointer, so tests end its scenes before the vector goes.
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
        // True only if both requests returned and the running scene was still the old one, so
        // neither swaps scenes under the running action.
        callerRanOn = Director::get().runningScene() == first.get();
    }));
    steps(1);
    EXPECT_TRUE(callerRanOn);
    // The loser was constructed but appears nowhere: a request that is overtaken gets neither
    // onEnter nor onExit.
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter winner"}));
    Director::get().reset(); // the scenes log into this test's vector
}

TEST_F(EngineTest, ReplaceAskedFromOnEnterOrAConstructorWorks) {
    struct Bouncer : Scene {
        void onEnter() override { Director::get().replaceScene(Scene::create()); }
    };
    Director::get().runScene(make<Bouncer>());
    // Kept for its address only, since the scene may be freed by the step. The replacement was
    // created while this one was alive, so the two addresses must differ.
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
    // Paused before the push and resumed while covered, so the ten steps below show that the
    // freeze does not depend on the node's own pause.
    below->pause();
    Director::get().pushScene(Scene::create());
    steps(1);
    below->resume();
    Director::get().queueTouch(Director::TouchPhase::Began, {10, 10});
    steps(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 0);
    // Paused again while still covered: the five steps after the pop must leave this pause in
    // force.
    below->pause();
    Director::get().popScene();
    steps(5);
    EXPECT_EQ(ticks, 0) << "popping never undoes a pause";
    below->resume();
    steps(1);
    // Exactly one tick for one step, so time spent covered or paused is not made up later.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Director::get().sceneDepth(), 1u);
}

TEST_F(EngineTest, ReplaceStackEndsEveryScene_AtOnceBetweenSteps_AtTheEndOfAStepWithin) {
    std::vector<std::string> log;
    Director::get().runScene(make<Probe>(&log, "game"));
    Director::get().pushScene(make<Probe>(&log, "page"));
    steps(1);
    // The page has a key listener and a ticking schedule; neither may run once the stack is replaced.
    Scene* page = Director::get().runningScene();
    int ticks = 0;
    page->schedule([&](float) { ++ticks; }, 0, "t");
    auto keys = KeyListener::create();
    keys->onReleased = [&](KeyCode) { log.push_back("key"); };
    page->addKeyListener(keys);
    // Queued but not yet delivered when the stack is replaced, so a "key" entry in the log would
    // mean the ended page still received input.
    Director::get().queueKey(KeyCode::Back, true);
    Director::get().queueKey(KeyCode::Back, false);
    log.clear();
    Director::get().replaceStack(make<Probe>(&log, "transit"));
    // Checked before any step runs: between steps the stack is replaced during the call itself.
    EXPECT_EQ(Director::get().sceneDepth(), 1u);
    steps(2);
    // Scenes leave from the top of the stack down, and the new one enters after the last exit.
    EXPECT_EQ(log, (std::vector<std::string>{"exit page", "exit game", "enter transit"}));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(Director::get().sceneDepth(), 1u);

    Director::get().pushScene(make<Probe>(&log, "page"));
    steps(1);
    log.clear();
    Director::get().runningScene()->runAction(call([&] {
        Director::get().replaceStack(make<Probe>(&log, "next"));
        log.push_back("caller ran on");
    }));
    steps(1);
    // Within a step the replacement waits until the action has returned, so the caller's entry
    // comes before the first exit.
    EXPECT_EQ(log, (std::vector<std::string>{"caller ran on", "exit page", "exit transit", "enter next"}));
    EXPECT_EQ(Director::get().sceneDepth(), 1u);
    Director::get().reset();
}

TEST_F(EngineTest, PurgeKeepsWhatIsStillWanted) {
    // A tiny sheet of two pictures in a folder of its own.
    auto dir = std::filesystem::temp_directory_path() / ("qb-sheet-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // 8 by 4 pixels at 4 bytes each, 128 bytes of opaque white, which holds the two 4 by 4 frames
    // side by side.
    Pixels px{8, 4, std::vector<uint8_t>(size_t{8} * 4 * 4, 255)};
    ASSERT_TRUE(image::savePng(px, (dir / "Pair.png").string()));
    std::ofstream(dir / "Pair.plist") << R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>
<key>b.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>Pair.png</string></dict>
</dict></plist>)";
    // In front of the other paths, so the bare names Pair.plist and Pair.png are found here; both
    // caches are then emptied so that earlier tests cannot affect the result.
    files::addSearchPathFront(dir.string());
    sheets::clear();
    textures::clear();

    auto held = Scene::create();
    ASSERT_TRUE(sheets::load("Pair.plist", *held));
    ASSERT_TRUE(sheets::hasFrame("b.png"));
    EXPECT_EQ(sheets::frame("b.png")->size(), (Size{4, 4})) << "sizes are known at once";
    sheets::purgeUnused();
    EXPECT_TRUE(sheets::hasFrame("a.png")) << "a sheet held by a living scene survives a purge";

    // Must be created while the sheet is still loaded, because the frame is looked up by name.
    auto sprite = Sprite::createWithFrame("a.png");
    held.reset(); // the scene that held the sheet is gone; the sprite still holds its frame
    sheets::purgeUnused();
    EXPECT_FALSE(sheets::hasFrame("a.png")) << "an unheld sheet goes";
    ASSERT_TRUE(sprite->frame());
    // The frame keeps its texture usable after its name has left the cache. The width is that of
    // the whole sheet, 8, not the frame's 4.
    EXPECT_EQ(sprite->frame()->texture()->width(), 8);

    auto loose = textures::get("Pair.png");
    textures::purgeUnused();
    EXPECT_TRUE(textures::has("Pair.png")) << "a picture still in use stays";
    // The sprite is still alive here, yet the cache entry is expected to go once this handle is
    // dropped.
    loose.reset();
    textures::purgeUnused();
    EXPECT_FALSE(textures::has("Pair.png"));

    // The search paths outlast the test, so they are put back before the folder they name is
    // deleted.
    files::setSearchPaths({QB_ASSETS_DIR});
    std::filesystem::remove_all(dir);
}

TEST_F(EngineTest, ReplaceAskedFromTheConstructorOfTheFirstSceneWorks) {
    struct Redirect : Scene {
        Redirect() { Director::get().replaceScene(Scene::create()); }
    };
    // The argument is built first, so the replacement is requested before runScene itself starts;
    // it must still be pending afterwards and take effect in the step.
    Director::get().runScene(make<Redirect>());
    Scene* redirect = Director::get().runningScene();
    steps(1);
    EXPECT_NE(Director::get().runningScene(), redirect);
}

TEST_F(EngineTest, ManagersMayAskTheirLayerAboutChildrenWhileTheLayerDies) {
    // A manager that never joined the tree, owned by one of the layer's children.
    struct Manager : Node {
        explicit Manager(Node* layer) : layer_(layer) {}
        ~Manager() override {
            // Runs while the layer is being destroyed: tag 77 is the holder whose end brought us
            // here, and 78 is its sibling. Both lookups must cope with a child list that is being
            // torn down.
            layer_->removeChildByTag(77);
            (void)layer_->childByTag(78);
        }
        // A raw pointer, since an owning one would close a cycle from layer to holder to manager
        // and back.
        Node* layer_;
    };
    struct Holder : Node {
        Ptr<Node> manager;
    };
    {
        auto layer = Layer::create();
        auto holder = make<Holder>();
        holder->manager = make<Manager>(layer.get());
        layer->addChild(holder, 0, 77);
        layer->addChild(Node::create(), 0, 78);
        scene->addChild(layer);
        // The local handle still keeps the layer alive here. At the closing brace holder's handle
        // goes first, then the layer's, so the manager dies from inside the layer's own teardown.
        layer->removeFromParent();
    } // no crash while the layer and its children die
    SUCCEED();
}
