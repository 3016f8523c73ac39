// The button's extra nodes sink by the press offset while a finger holds it.

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "shell/CMenuItemImage.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a clean director with one running scene. button() puts a button with a caption
// into it, and touch() drives it through the real touch path, so the menu decides when the button
// is selected, released or activated.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::get().reset();
        scene = eng::Scene::create();
        eng::Director::get().runScene(scene);
    }
    void TearDown() override { eng::Director::get().reset(); }
    // The scene keeps the menu and with it the button, so a test may drop the returned pointer.
    // The caption's position is relative to the button; the touches below use scene coordinates,
    // where the button is at 320, 568.
    eng::Ptr<CMenuItemImage> button(eng::Vec2 offset) {
        auto b = CMenuItemImage::create(
            eng::Sprite::create("particle.png"), eng::Sprite::create("particle.png"),
            [this](eng::MenuItem*) { ++activations; }, offset);
        b->setPosition(320, 568);
        caption = eng::Sprite::createEmpty();
        caption->setPosition(100, 40);
        // Only nodes added by this call take part in the press offset.
        b->addCustomChild(caption, 1);
        auto menu = eng::Menu::create({b});
        scene->addChild(menu);
        return b;
    }
    // A queued touch is delivered by the next step, so each call runs exactly one frame.
    static void touch(eng::Director::TouchPhase phase, float x, float y) {
        eng::Director::get().queueTouch(phase, {x, y});
        eng::Director::get().step();
    }
    using P = eng::Director::TouchPhase;
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<eng::Node> caption;
    int activations = 0;
};

TEST_F(ButtonTest, ACaptionSinksWhileHeldAndComesBackOnRelease) {
    auto b = button({0, -9});
    touch(P::Began, 320, 568);
    // The offset of -9 is added to the caption's height: 40 - 9 = 31.
    EXPECT_EQ(caption->position(), eng::Vec2(100, 31));
    EXPECT_FALSE(b->normalImage()->isVisible());
    EXPECT_TRUE(b->selectedImage()->isVisible());
    touch(P::Ended, 320, 568);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 40));
    EXPECT_TRUE(b->normalImage()->isVisible());
    EXPECT_EQ(activations, 1);
}

// The caption follows the selection, not the finger's first contact: it rises on leaving, sinks
// again on return, and a release outside activates nothing.
TEST_F(ButtonTest, MovingOffTheButtonBringsTheCaptionBackWithoutActivating) {
    button({0, -9});
    touch(P::Began, 320, 568);
    touch(P::Moved, 320, 900);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 40));
    touch(P::Moved, 321, 568);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 31));
    touch(P::Moved, 320, 100);
    touch(P::Ended, 320, 100);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 40));
    EXPECT_EQ(activations, 0);
}

// Disabling in the middle of a press leaves the caption sunk. The release must still undo the
// offset, or the caption would stay at 31, but the callback is not run.
TEST_F(ButtonTest, DisablingWhileHeldMovesNothingUntilTheRelease) {
    auto b = button({0, -9});
    touch(P::Began, 320, 568);
    b->setEnabled(false);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 31));
    b->setEnabled(false); // the same value: nothing
    touch(P::Ended, 320, 568);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 40));
    EXPECT_EQ(activations, 0);
}

// The offset is applied at the moment of pressing, so a node added later is not lowered. The
// release raises every custom child all the same: 10 + 9 = 19.
TEST_F(ButtonTest, AChildAddedWhileHeldRisesAtTheRelease) {
    auto b = button({0, -9});
    touch(P::Began, 320, 568);
    auto late = eng::Sprite::createEmpty();
    late->setPosition(10, 10);
    b->addCustomChild(late, 2, 5);
    EXPECT_EQ(late->tag(), 5);
    touch(P::Ended, 320, 568);
    EXPECT_EQ(late->position(), eng::Vec2(10, 19));
    EXPECT_EQ(b->customChildren().size(), 2u);
}

// Without an offset the button still works as a button; only the movement is absent.
TEST_F(ButtonTest, AZeroOffsetNeverMovesAnything) {
    button({0, 0});
    touch(P::Began, 320, 568);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 40));
    touch(P::Ended, 320, 568);
    EXPECT_EQ(caption->position(), eng::Vec2(100, 40));
    EXPECT_EQ(activations, 1);
}

// An empty file name leaves that image null instead of failing, so code that uses the images has
// to check for null.
TEST_F(ButtonTest, FileFactoriesLeaveOutEmptyNames) {
    auto b = CMenuItemImage::create("particle.png", "", {0, -10});
    EXPECT_NE(b->normalImage(), nullptr);
    EXPECT_EQ(b->selectedImage(), nullptr);
    EXPECT_EQ(b->pressOffset(), eng::Vec2(0, -10));
    auto c = CMenuItemImage::create("particle.png", "particle.png", "particle.png", nullptr, {0, 0});
    EXPECT_NE(c->disabledImage(), nullptr);
    c->setEnabled(false);
    // Disabling swaps the normal image for the disabled one, provided there is one.
    EXPECT_TRUE(c->disabledImage()->isVisible());
    EXPECT_FALSE(c->normalImage()->isVisible());
    EXPECT_EQ(CMenuItemImage::create()->normalImage(), nullptr);
}

} // namespace

// Calls selected() and unselected() directly, with no scene or touches, to show that a press gets
// past a child that no longer exists.
TEST(ButtonChildren, AChildTakenOffTheButtonIsSkippedOnPress) {
    auto b = CMenuItemImage::create(
        "WhiteWhole.png", "WhiteWhole.png", [](eng::MenuItem*) {}, eng::Vec2{0, -9});
    auto caption = eng::Node::create();
    b->addCustomChild(caption, 1);
    caption->removeFromParent();
    caption.reset(); // freed: the button no longer holds it
    b->selected();
    b->unselected();
    // The list keeps its entry, but the entry is now empty. Whoever walks customChildren() must
    // test each one before use.
    EXPECT_FALSE(b->customChildren()[0]);
}
