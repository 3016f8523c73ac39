// Menus, bars and the scrolling list: how a finger drives them, and what they draw.

#include "EngineFixture.h"

#include "engine/Image.h"
#include "engine/ListView.h"
#include "engine/Menu.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Widgets.h"
#include "engine/Window.h"

#include <cmath>
#include <cstdlib>

using namespace eng;

namespace {

// Exercises menus, raw listeners, progress bars and list views by queueing input on the Director
// and then stepping it, since queued events reach their listeners during a step. Callbacks count
// or log what they hear in locals, and the tests compare those with the widgets' own state. The
// last engine test renders a scene off screen instead and samples its pixels. Plain white textures
// stand in for artwork, so the drawn colour is the one set on the node.
Ptr<Texture> white(int w, int h) {
    Pixels px{w, h, {}};
    px.rgba.assign(size_t(w) * size_t(h) * 4, uint8_t(255));
    return make<Texture>("white", std::move(px));
}

using P = Director::TouchPhase;
void touch(P phase, float x, float y) { Director::get().queueTouch(phase, {x, y}); }

// A list 400 x 300 at (100, 100) holding five rows of 100: it scrolls 200 at the most.
Ptr<ListView> fiveRowList() {
    auto list = ListView::create();
    list->setContentSize({400, 300});
    list->setPosition(100, 100);
    for (int i = 0; i < 5; ++i) {
        auto row = Node::create();
        row->setContentSize({400, 100});
        list->pushBackItem(row);
    }
    return list;
}

} // namespace

// A scene pushed over a menu while its item is pressed takes the rest of that touch; the menu hears it
// cancelled, and answers again once it is back on top. So does a menu whose touch never ended.
TEST_F(EngineTest, AMenuWhoseTouchWasTakenAwayAnswersTheNextOne) {
    auto item = MenuItem::create(Sprite::createWithTexture(white(100, 50)));
    item->setPosition(320, 500);
    int taps = 0;
    item->setCallback([&](MenuItem*) { ++taps; });
    scene->addChild(Menu::create({item}));

    // The press and the new scene are set up before one step, so the item must lose its press
    // within that same step.
    touch(P::Began, 320, 500);
    Director::get().pushScene(Scene::create());
    steps(1);
    EXPECT_FALSE(item->isSelected());
    // This lift belongs to a press that was already cancelled, so it must not count as a tap even
    // though the menu is back on top.
    touch(P::Ended, 320, 500);
    Director::get().popScene();
    steps(1);
    EXPECT_EQ(taps, 0);
    touch(P::Began, 320, 500);
    touch(P::Ended, 320, 500);
    steps(1);
    EXPECT_EQ(taps, 1);

    touch(P::Began, 320, 500);
    // A second press with no lift in between stands for a touch whose end was lost. The menu has
    // to start afresh, and the single lift then gives one tap: 2 in total, not 3.
    touch(P::Began, 320, 500);
    touch(P::Ended, 320, 500);
    steps(1);
    EXPECT_EQ(taps, 2);
}

TEST_F(EngineTest, MenuPairsPressAndReleaseAndActivatesOnlyOnALiftOverTheItem) {
    auto item = MenuItem::create(Sprite::createWithTexture(white(100, 50)));
    item->setPosition(320, 500);
    int taps = 0;
    item->setCallback([&](MenuItem* it) {
        EXPECT_FALSE(it->isSelected()) << "released before it activates";
        ++taps;
    });
    auto menu = Menu::create({item});
    scene->addChild(menu);
    // Something under the menu hears only what the menu lets through.
    int below = 0;
    auto under = Node::create();
    auto l = TouchListener::create();
    // The comma expression counts the touch and then returns true, which claims it.
    l->onBegan = [&](const Touch&) { return ++below, true; };
    under->addTouchListener(l);
    scene->addChild(under, -1);

    touch(P::Began, 320, 500);
    steps(1);
    EXPECT_TRUE(item->isSelected());
    // This point is farther from the item's position than its 100 by 50 size can reach, so it is
    // outside the item.
    touch(P::Moved, 500, 900); // the finger leaves: released
    steps(1);
    EXPECT_FALSE(item->isSelected());
    touch(P::Ended, 500, 900);
    steps(1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(below, 0) << "a touch on an item is swallowed";

    touch(P::Began, 330, 510);
    touch(P::Ended, 330, 510);
    steps(1);
    EXPECT_EQ(taps, 1);

    item->setEnabled(false);
    touch(P::Began, 320, 500);
    touch(P::Ended, 320, 500);
    steps(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(below, 1) << "a disabled item lets the touch through";

    // Away from the item nothing is swallowed, so the listener below hears this press too.
    touch(P::Began, 20, 20);
    touch(P::Cancelled, 20, 20);
    steps(1);
    EXPECT_EQ(below, 2);
}

TEST_F(EngineTest, UnclaimedTouchesBringNoMoveOrEndAndTheTopMostIsAskedFirst) {
    std::vector<std::string> log;
    auto make = [&](const char* name, int z, bool claim, bool swallow) {
        auto n = Node::create();
        auto l = TouchListener::create();
        l->swallow = swallow;
        // The parameters name and claim are captured by value because they are gone once this
        // helper returns, while log outlives the listeners' use of it.
        l->onBegan = [&log, name, claim](const Touch&) { return log.push_back(std::string(name) + " began"), claim; };
        l->onEnded = [&log, name](const Touch&) { log.push_back(std::string(name) + " ended"); };
        n->addTouchListener(l);
        scene->addChild(n, z);
        return n;
    };
    auto low = make("low", 0, true, false);
    auto high = make("high", 5, false, false);
    touch(P::Began, 1, 1);
    touch(P::Ended, 1, 1);
    steps(1);
    // The node at z 5 is asked first and declines, so it hears no end. The one at z 0 claims the
    // touch and gets the lift.
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "low began", "low ended"}));
    log.clear();
    auto top = make("top", 9, true, true);
    touch(P::Began, 1, 1);
    touch(P::Ended, 1, 1);
    steps(1);
    // The new node at z 9 swallows the touch, so neither of the two below it is even asked.
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top ended"}));
}

TEST_F(EngineTest, KeyListenersOfTheRunningSceneAllHearEveryKeyUnlessPaused) {
    int a = 0, b = 0;
    auto add = [&](int& counter) {
        auto n = Node::create();
        auto k = KeyListener::create();
        // The captured reference is bound to the caller's a or b, so it stays valid after add
        // returns. Only releases of Back are counted, so the queued press adds nothing.
        k->onReleased = [&counter](KeyCode code) { counter += code == KeyCode::Back; };
        n->addKeyListener(k);
        scene->addChild(n);
        return n;
    };
    auto na = add(a);
    auto nb = add(b);
    Director::get().queueKey(KeyCode::Back, true);
    Director::get().queueKey(KeyCode::Back, false);
    steps(1);
    EXPECT_EQ(a + b, 2);
    nb->pause();
    Director::get().queueKey(KeyCode::Back, false);
    steps(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(ProgressBar, PercentageIsClampedToExactlyZeroAndHundred) {
    auto bar = ProgressBar::create(Sprite::createWithTexture(white(4, 4)));
    // Each pair holds a value to set and the value expected back. The comparison is exact, so
    // 100.0001 has to come back as 100 itself.
    for (auto [in, out] :
         {std::pair{-5.0f, 0.0f}, {40.5f, 40.5f}, {100.0f, 100.0f}, {100.0001f, 100.0f}, {1e9f, 100.0f}}) {
        bar->setPercentage(in);
        EXPECT_EQ(bar->percentage(), out);
    }
    // The sum is about 100.05, which checks that creeping up in small increments also ends on
    // exactly 100.
    bar->setPercentage(99.95f);
    bar->setPercentage(bar->percentage() + 0.1f);
    EXPECT_EQ(bar->percentage(), 100.0f);
}

TEST_F(EngineTest, ListScrollsUnderTheFingerAndSpringsBack) {
    auto list = fiveRowList();
    scene->addChild(list);
    EXPECT_FLOAT_EQ(list->maxScrollOffset(), 200);
    touch(P::Began, 200, 200);
    touch(P::Moved, 200, 300);
    steps(1);
    // Inside the range the offset follows the finger one to one: 100 up the screen scrolls by 100.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 100);
    touch(P::Moved, 200, 700); // far past the end: resisted, then springs back
    touch(P::Ended, 200, 700);
    steps(1);
    EXPECT_GT(list->scrollOffset(), 200);
    // 120 steps give the spring two seconds to settle on the limit.
    steps(120);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 200);
    list->jumpToTop();
    list->scrollToBottom(0.5f);
    // Half a second is 30 steps; one more leaves the scroll certainly finished.
    steps(31);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 200);
}

// The wheel goes to the top-most listener that uses it: a list with a wheel step, when the wheel is over it
// and it is not paused; else on to what lies below. No touch listener ever hears it.
TEST_F(EngineTest, TheWheelScrollsAListGivenAStepAndIsNeverATouch) {
    int touches = 0;
    std::vector<float> below;
    auto under = Node::create();
    auto tl = TouchListener::create();
    // Counts the touch and claims it, as the incremented count is above zero. The count must still
    // be 0 at the end.
    tl->onBegan = [&](const Touch&) { return ++touches > 0; };
    under->addTouchListener(tl);
    auto wl = WheelListener::create();
    wl->onWheel = [&](const Wheel& w) {
        // Records the wheel events that the list let through, in order.
        below.push_back(w.amount.y);
        return true;
    };
    under->addWheelListener(wl);
    scene->addChild(under);
    auto list = fiveRowList();
    scene->addChild(list);
    auto wheel = [](float x, float y, float notches) {
        Director::get().queueWheel({x, y}, {0, notches});
        steps(1);
    };

    wheel(200, 200, -1);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0) << "no wheel step: the wheel is not the list's";
    list->setWheelStep(40);
    // A negative notch scrolls towards the bottom: one notch times a step of 40 moves the offset
    // from 0 to 40, and half a notch back takes it to 20.
    wheel(200, 200, -1);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 40);
    wheel(200, 200, 0.5f);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 20);
    // The list starts at (100, 100), so this point misses it and the event goes to the listener
    // below.
    wheel(50, 50, -1);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 20) << "the wheel is not over the list";
    // Ten notches would reach 420, and the offset stops at the limit of 200.
    wheel(200, 200, -10);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 200);
    list->pause();
    wheel(200, 200, 1);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 200) << "a paused list hears nothing";
    // The three entries are the wheel before a step was set, the one outside the list and the one
    // while it was paused. Those the list used are absent.
    EXPECT_EQ(below, (std::vector<float>{-1, -1, 1}));
    EXPECT_EQ(touches, 0);
    // Scrolling by code works on the paused list as well, and a negative target is clamped to 0.
    list->scrollTo(-50);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);

    // A finger holding the list keeps it still: the row under the press stays there.
    list->resume();
    touch(P::Began, 200, 200);
    wheel(200, 200, -1);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0) << "held by a finger";
    touch(P::Ended, 200, 200);
    wheel(200, 200, -1);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 40) << "let go";
}

// A row is brought wholly into view with the least scroll; one in view stays where it is.
TEST_F(EngineTest, AListScrollsAsLittleAsShowsARow) {
    auto list = fiveRowList(); // 300 high, rows of 100
    scene->addChild(list);
    struct Case {
        float from;
        size_t row;
        float offset;
    };
    // Row r covers 100r to 100r + 100 and the view shows 300 from its offset. From 50, row 3 ends
    // at 400, so the offset grows to 100; from 150, row 1 starts at 100, so it shrinks to 100. Row
    // 1 already fits at 50.
    const Case cases[] = {{0, 4, 200}, {200, 0, 0}, {50, 1, 50}, {50, 3, 100}, {150, 1, 100}};
    for (const Case& c : cases) {
        // Sets the starting offset afresh, so no case depends on the one before.
        list->scrollTo(c.from);
        list->scrollToShow(list->items().at(c.row).get());
        EXPECT_FLOAT_EQ(list->scrollOffset(), c.offset) << "row " << c.row << " from " << c.from;
    }
}

TEST_F(EngineTest, BarAndClippedListDrawWhatTheyShould) {
    auto window = Window::offscreen(640, 1136);
    // The renderer is tried only if the window came up; without either, the test is skipped rather
    // than failed.
    auto renderer = window ? Renderer::create() : nullptr;
    if (!renderer)
        GTEST_SKIP() << "no OpenGL ES 2 context here";
    auto bg = ColorLayer::create({0, 0, 0, 255});
    scene->addChild(bg);
    auto bar = ProgressBar::create(Sprite::createWithTexture(white(64, 64)));
    // Five times 64 is 320 wide, centred on x 320, so the bar runs from 160 to 480 and half full
    // ends at 320. The samples at 200 and 440 lie well to either side.
    bar->setScale(5, 1);
    bar->setPosition(320, 1000);
    bar->setColor({255, 0, 0});
    bar->setPercentage(50);
    scene->addChild(bar);

    auto list = ListView::create();
    list->setContentSize({300, 200});
    // The list covers y 300 to 500. Its first row takes 350 to 500 and the second 200 to 350, of
    // which only the part above 300 may show.
    list->setPosition(170, 300);
    list->setScrollBarEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto row = Sprite::createWithTexture(white(300, 150));
        row->setColor(i % 2 ? Color3B{0, 0, 255} : Color3B{0, 255, 0});
        list->pushBackItem(row);
    }
    scene->addChild(list);

    RenderQueue q;
    Director::get().draw(q);
    renderer->render(q, 640, 1136, {0, 0, 0, 255});
    Pixels px = renderer->readPixels(640, 1136);
    auto at = [&](int x, int y) {
        // The pixels are stored top row first while scene y grows upwards, so y 1000 reads row
        // 135. Each pixel takes four bytes.
        size_t i = (size_t(1136 - 1 - y) * 640 + size_t(x)) * 4;
        return Color3B{px.rgba[i], px.rgba[i + 1], px.rgba[i + 2]};
    };
    EXPECT_EQ(at(200, 1000), (Color3B{255, 0, 0})) << "the left half of the bar is filled";
    EXPECT_EQ(at(440, 1000), (Color3B{0, 0, 0})) << "the right half is not";
    EXPECT_EQ(at(320, 480), (Color3B{0, 255, 0})) << "the first row sits at the top of the list";
    EXPECT_EQ(at(320, 320), (Color3B{0, 0, 255})) << "the second row shows below it";
    EXPECT_EQ(at(320, 280), (Color3B{0, 0, 0})) << "rows below the list are clipped away";
    EXPECT_EQ(at(320, 520), (Color3B{0, 0, 0}));
    if (const char* dir = std::getenv("QB_SCREENSHOT_DIR"))
        image::savePng(px, std::string(dir) + "/widgets.png");
}

TEST(ProgressBar, NotANumberReadsAsEmpty) {
    auto bar = ProgressBar::create(Sprite::createWithTexture(white(4, 4)));
    // NaN fails every ordered comparison, so a plain clamp could pass it through; this pins the
    // result to 0.
    bar->setPercentage(std::nanf(""));
    EXPECT_EQ(bar->percentage(), 0.0f);
}
