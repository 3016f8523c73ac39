// Transforms, hit tests, drawing order and what colour and opacity pass down.

#include "EngineFixture.h"

#include "engine/RenderQueue.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {
// Makes a plain node of a given size, anchored at its middle unless told otherwise. The tests hang
// such nodes or sprites in the fixture's running scene, then either ask for positions and hits
// directly or have the director draw into a queue and read the vertices back.
Ptr<Node> box(float w, float h, Vec2 anchor = {0.5f, 0.5f}) {
    auto n = Node::create();
    n->setContentSize({w, h});
    n->setAnchor(anchor);
    return n;
}
} // namespace

TEST_F(EngineTest, HitTestsGoThroughEveryAncestorsRotationAndScale) {
    auto board = box(200, 200);
    board->setPosition(320, 568);
    board->setRotation(90); // clockwise
    // Anchored at its corner, the tile covers 50 to 90 right of the board's centre and 0 to 20
    // above it. After the turn that becomes 0 to 20 right and 50 to 90 below.
    auto tile = box(40, 20, {0, 0});
    tile->setPosition(150, 100); // right of the board's centre, before the turn
    board->addChild(tile);
    scene->addChild(board);
    // A clockwise quarter turn takes the tile from the right of the centre to below it.
    EXPECT_TRUE(tile->hitTest({320 + 10, 568 - 60}));
    // This point lies where the tile would be if the board's rotation were ignored.
    EXPECT_FALSE(tile->hitTest({320 + 60, 568 + 10}));

    board->setScale(2, 0.5f);
    // One unit in from the corner keeps rounding from pushing the point over the edge.
    Vec2 corner = tile->convertToWorldSpace({1, 1});
    EXPECT_TRUE(tile->hitTest(corner));

    tile->setScale(0); // squashed to nothing: misses, and safely
    EXPECT_FALSE(tile->hitTest(corner));
    tile->setScale(1);
    tile->setTurn(180); // turned over: mirrored, still hit
    Vec2 mid = tile->convertToWorldSpace({20, 10});
    EXPECT_TRUE(tile->hitTest(mid));
    // Edge on, the tile has no width left, so even the point that was its middle misses.
    tile->setTurn(90);
    EXPECT_FALSE(tile->hitTest(mid));
}

TEST_F(EngineTest, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    auto layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), (Vec2{10, 20}));
    layer->setScale(0.5f);
    // The layer's centre stays at (10 + 320, 20 + 568) = (330, 588) when halved. Scaling about the
    // corner would move it to (170, 304).
    Vec2 centre = layer->convertToWorldSpace({320, 568});
    EXPECT_NEAR(centre.x, 330, 1e-3);
    EXPECT_NEAR(centre.y, 588, 1e-3);
}

TEST_F(EngineTest, BoundingBoxIsInTheParentsSpaceEvenWhenHidden) {
    auto n = box(100, 50);
    n->setPosition(200, 300);
    n->setScale(2);
    n->setVisible(false);
    // Doubled, the box is 200 x 100 around (200, 300), so it runs from 100 to 300 across and from
    // 250 to 350 up.
    Rect b = n->boundingBox();
    EXPECT_FLOAT_EQ(b.minX(), 100);
    EXPECT_FLOAT_EQ(b.minY(), 250);
    EXPECT_FLOAT_EQ(b.size.width, 200);
    EXPECT_EQ(n->tag(), kNoTag);
    // Zero stays free for use as a real tag.
    EXPECT_NE(kNoTag, 0);
}

TEST_F(EngineTest, DrawingFollowsZThenArrivalAndZCanChangeLive) {
    // A single white pixel leaves the sprite's colour unchanged in the vertices, so the red
    // channel can serve as an id.
    auto tex = make<Texture>("px", Pixels{1, 1, {255, 255, 255, 255}});
    auto parent = Sprite::createWithTexture(tex);
    parent->setColor({1, 1, 1});
    scene->addChild(parent);
    auto add = [&](uint8_t id, int z) {
        auto s = Sprite::createWithTexture(tex);
        s->setColor({id, id, id});
        parent->addChild(s, z);
        return s;
    };
    add(10, 0);
    auto b = add(20, -1);
    add(30, 0);
    RenderQueue q;
    auto order = [&] {
        Director::get().draw(q);
        std::vector<int> ids;
        // Each quad has four vertices, and the first is enough to tell whose it is.
        for (size_t i = 0; i < q.quadCount(); ++i)
            ids.push_back(q.vertices()[i * 4].r);
        return ids;
    };
    // A child below zero is drawn before its parent (20, then 1), and equal z keeps the order of
    // adding (10, then 30).
    EXPECT_EQ(order(), (std::vector<int>{20, 1, 10, 30}));
    b->setZOrder(5);
    EXPECT_EQ(order(), (std::vector<int>{1, 10, 30, 20}));
}

TEST_F(EngineTest, SpritesPassNeitherColourNorOpacityUnlessTheyCascade) {
    auto tex = make<Texture>("px", Pixels{1, 1, {255, 255, 255, 255}});
    auto parent = Sprite::createWithTexture(tex);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    auto child = Sprite::createWithTexture(tex);
    parent->addChild(child);
    scene->addChild(parent);
    RenderQueue q;
    Director::get().draw(q);
    ASSERT_EQ(q.quadCount(), 2u);
    // Vertex 4 is the first of the second quad, the child's. Its green of 255 shows that the
    // parent's red, with green 0, was not passed on.
    EXPECT_EQ(q.vertices()[4].a, 255);
    EXPECT_EQ(q.vertices()[4].g, 255);
    parent->setCascadeOpacity(true);
    Director::get().draw(q);
    EXPECT_EQ(q.vertices()[4].a, 128);
    EXPECT_EQ(child->displayedOpacity(), 128);
}
