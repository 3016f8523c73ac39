// The renderer, read back from a real GL ES 2 context: colours, clipping, batching over atlas pages, and text.
// Without a GL context (no EGL on the machine) these tests are skipped.

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ListView.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/Window.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace eng {
namespace {

constexpr int kW = 640, kH = 1136; // one pixel per design unit
constexpr const char* kLato = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
constexpr Color4B kBlack{0, 0, 0, 255};

Ptr<Texture> solid(Color4B c, int w = 8, int h = 8) {
    Pixels px;
    px.width = w;
    px.height = h;
    for (int i = 0; i < w * h; ++i)
        px.rgba.insert(px.rgba.end(), {c.r, c.g, c.b, c.a});
    return make<Texture>("solid", std::move(px));
}

// A quad over `r` (design units) showing the whole texture upright.
void rect(RenderQueue& q, Texture* t, Rect r, Color4B c = {255, 255, 255, 255}) {
    const Vertex v[4] = {{r.minX(), r.minY(), 0, 1, c.r, c.g, c.b, c.a},
                         {r.maxX(), r.minY(), 1, 1, c.r, c.g, c.b, c.a},
                         {r.maxX(), r.maxY(), 1, 0, c.r, c.g, c.b, c.a},
                         {r.minX(), r.maxY(), 0, 0, c.r, c.g, c.b, c.a}};
    q.quad(t, v);
}

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window_ = Window::offscreen(kW, kH);
        if (window_)
            renderer_ = Renderer::create();
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override {
        if (!renderer_)
            GTEST_SKIP() << "no OpenGL ES 2 context here (SDL_VIDEODRIVER=offscreen needs EGL and Mesa)";
        window_->makeCurrent();
    }

    Pixels draw(const RenderQueue& q, Color4B clear = kBlack) {
        renderer_->render(q, kW, kH, clear);
        return renderer_->readPixels(kW, kH);
    }
    // The pixel at a design point (y up).
    static Color4B at(const Pixels& px, float x, float y) {
        const size_t i = (size_t(kH - 1 - int(y)) * kW + size_t(x)) * 4;
        return {px.rgba[i], px.rgba[i + 1], px.rgba[i + 2], px.rgba[i + 3]};
    }
    // The design-space box of pixels that are not the clear colour; empty when there are none.
    static Rect ink(const Pixels& px, Color4B clear) {
        int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (!(at(px, float(x), float(y)) == clear)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return x1 < 0 ? Rect{} : Rect(float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1));
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
};

void expectNear(Color4B got, Color4B want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(RenderTest, TintAndOpacityMultiplyThePicture) {
    struct Case {
        Color4B picture, tint, clear, want;
    } cases[] = {
        {{255, 255, 255, 255}, {200, 100, 50, 255}, kBlack, {200, 100, 50, 255}},       // white takes the tint
        {{255, 255, 255, 255}, {255, 0, 0, 128}, kBlack, {128, 0, 0, 255}},             // opacity blends
        {{0, 255, 0, 128}, {255, 255, 255, 255}, {0, 0, 255, 255}, {0, 128, 127, 255}}, // the picture's alpha too
        {{100, 200, 255, 255}, {128, 128, 128, 255}, kBlack, {50, 100, 128, 255}},
    };
    for (const Case& c : cases) {
        auto t = solid(c.picture);
        RenderQueue q;
        rect(q, t.get(), {100, 100, 200, 200}, c.tint);
        const Pixels px = draw(q, c.clear);
        SCOPED_TRACE(testing::Message() << "tint " << int(c.tint.r) << "," << int(c.tint.g) << "," << int(c.tint.b));
        expectNear(at(px, 200, 200), c.want);
        expectNear(at(px, 50, 50), c.clear, 0);
    }
}

TEST_F(RenderTest, PicturesShowUprightAndTheirLatestPixels) {
    // Rows from the top: red, green over blue, white.
    Pixels px{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    auto t = make<Texture>("quarters", px);
    RenderQueue q;
    rect(q, t.get(), {0, 0, 400, 400});
    Pixels out = draw(q);
    expectNear(at(out, 50, 350), {255, 0, 0, 255});
    expectNear(at(out, 350, 350), {0, 255, 0, 255});
    expectNear(at(out, 50, 50), {0, 0, 255, 255});
    expectNear(at(out, 350, 50), {255, 255, 255, 255});

    // A changed picture (of another size) is uploaded again.
    t->update({1, 1, {255, 255, 0, 255}});
    out = draw(q);
    expectNear(at(out, 50, 50), {255, 255, 0, 255});
    expectNear(at(out, 350, 350), {255, 255, 0, 255});
}

TEST_F(RenderTest, ClippingDrawsOnlyWhereTheStencilAllows) {
    auto red = solid({255, 0, 0, 255});
    // Left half opaque, right half clear: only the opaque half counts for the stencil.
    Pixels halfPx{2, 1, {255, 255, 255, 255, 255, 255, 255, 0}};
    auto half = make<Texture>("half", halfPx);

    struct Case {
        const char* name;
        void (*build)(RenderQueue&, Texture* red, Texture* white, Texture* half);
        Vec2 inside, outside;
    } cases[] = {
        {"rectangle",
         [](RenderQueue& q, Texture* r, Texture* w, Texture*) {
             q.clipBegin(0, false);
             rect(q, w, {100, 100, 200, 200});
             q.clipContent();
             rect(q, r, {0, 0, 640, 1136});
             q.clipEnd();
         },
         {200, 200},
         {350, 200}},
        {"inverted",
         [](RenderQueue& q, Texture* r, Texture* w, Texture*) {
             q.clipBegin(0, true);
             rect(q, w, {100, 100, 200, 200});
             q.clipContent();
             rect(q, r, {0, 0, 640, 1136});
             q.clipEnd();
         },
         {350, 200},
         {200, 200}},
        {"nested clips intersect",
         [](RenderQueue& q, Texture* r, Texture* w, Texture*) {
             q.clipBegin(0, false);
             rect(q, w, {100, 100, 200, 200});
             q.clipContent();
             q.clipBegin(0, false);
             rect(q, w, {200, 0, 200, 1136});
             q.clipContent();
             rect(q, r, {0, 0, 640, 1136});
             q.clipEnd();
             q.clipEnd();
         },
         {250, 200},
         {150, 200}},
        {"inverted inside a clip",
         [](RenderQueue& q, Texture* r, Texture* w, Texture*) {
             q.clipBegin(0, false);
             rect(q, w, {100, 100, 200, 200});
             q.clipContent();
             q.clipBegin(0, true);
             rect(q, w, {200, 0, 200, 1136});
             q.clipContent();
             rect(q, r, {0, 0, 640, 1136});
             q.clipEnd();
             q.clipEnd();
         },
         {150, 200},
         {250, 200}},
        {"alpha threshold",
         [](RenderQueue& q, Texture* r, Texture*, Texture* h) {
             q.clipBegin(0.5f, false);
             rect(q, h, {100, 100, 200, 200});
             q.clipContent();
             rect(q, r, {0, 0, 640, 1136});
             q.clipEnd();
         },
         {130, 200},
         {270, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderQueue q;
        c.build(q, red.get(), whiteTexture(), half.get());
        // After the clip the stencil is as before: this one draws everywhere.
        rect(q, whiteTexture(), {600, 1100, 20, 20}, {0, 0, 255, 255});
        const Pixels px = draw(q);
        expectNear(at(px, c.inside.x, c.inside.y), {255, 0, 0, 255}, 0);
        expectNear(at(px, c.outside.x, c.outside.y), kBlack, 0);
        expectNear(at(px, 610, 1110), {0, 0, 255, 255}, 0);
    }
}

TEST_F(RenderTest, PicturesOnOnePageShareADrawCall) {
    auto a = solid({255, 0, 0, 255}, 64, 64), b = solid({0, 255, 0, 255}, 100, 30);
    RenderQueue q;
    for (int i = 0; i < 10; ++i)
        rect(q, (i % 2 ? a : b).get(), {float(i * 60), 0, 50, 50});
    const Pixels px = draw(q);
    EXPECT_EQ(renderer_->drawCalls(), 1);
    expectNear(at(px, 25, 25), {0, 255, 0, 255}, 0);
    expectNear(at(px, 85, 25), {255, 0, 0, 255}, 0);

    // A picture too large for a shared page has its own texture, so the run splits.
    auto big = solid({0, 0, 255, 255}, 1100, 20);
    rect(q, big.get(), {0, 100, 600, 50});
    rect(q, a.get(), {0, 200, 50, 50});
    const Pixels px2 = draw(q);
    EXPECT_EQ(renderer_->drawCalls(), 3);
    expectNear(at(px2, 300, 125), {0, 0, 255, 255}, 0);
    expectNear(at(px2, 25, 225), {255, 0, 0, 255}, 0);
}

TEST_F(RenderTest, AFreedPictureGivesItsPlaceToTheNext) {
    // Many short-lived pictures: each must show its own pixels, whatever slot it was given.
    for (int i = 0; i < 200; ++i) {
        const Color4B c{uint8_t(i), uint8_t(255 - i), 128, 255};
        auto t = solid(c, 300, 300); // 200 of these overflow one page many times unless space is reused
        RenderQueue q;
        rect(q, t.get(), {0, 0, 100, 100});
        const Pixels px = draw(q);
        ASSERT_EQ(at(px, 50, 50), c) << "picture " << i;
    }
}

TEST_F(RenderTest, ManyPicturesAndLabelsTakeFewDrawCalls) {
    if (!files::exists(kLato))
        GTEST_SKIP() << "Lato (fonts-lato) is not installed";
    std::vector<Ptr<Texture>> pictures;
    pictures.reserve(8);
    for (int i = 0; i < 8; ++i)
        pictures.push_back(solid({uint8_t(30 * i), 100, 200, 255}, 40 + 20 * i, 60 + 10 * i));
    std::vector<Ptr<Label>> labels;
    labels.reserve(50);
    for (int i = 0; i < 50; ++i)
        labels.push_back(Label::create("Score " + std::to_string(i * 37), kLato, 20 + i % 5 * 6));
    RenderQueue q;
    for (int i = 0; i < 1000; ++i) {
        const float x = float(i * 37 % 600), y = float(i * 53 % 1100);
        rect(q, pictures[size_t(i % 8)].get(), {x, y, 30, 30});
        if (i % 20 == 0)
            labels[size_t(i / 20)]->draw(q, Affine::translation(x, y), {0, 0, 0, 255});
    }
    draw(q);
    EXPECT_LE(renderer_->drawCalls(), 5);
    EXPECT_GT(q.quadCount(), 1000u);
}

TEST_F(RenderTest, LabelInkLiesInsideItsBox) {
    if (!files::exists(kLato))
        GTEST_SKIP() << "Lato (fonts-lato) is not installed";
    auto label = Label::create("Hgjy Quibbet", kLato, 40);
    label->setPosition(320, 568);
    const Rect box = label->boundingBox();
    ASSERT_GT(box.size.width, 100);
    RenderQueue q;
    label->draw(q, label->localTransform(), {255, 255, 255, 255});
    const Pixels px = draw(q);
    const Rect drawn = ink(px, kBlack);
    ASSERT_GT(drawn.size.width, 0) << "nothing drawn";
    EXPECT_GE(drawn.minX(), box.minX() - 1);
    EXPECT_LE(drawn.maxX(), box.maxX() + 1);
    EXPECT_GE(drawn.minY(), box.minY() - 1);
    EXPECT_LE(drawn.maxY(), box.maxY() + 1);
    // The ink fills most of the line: the glyphs are not drawn at some other size.
    EXPECT_GT(drawn.size.width, box.size.width * 0.9f);
    EXPECT_GT(drawn.size.height, 30);
}

TEST_F(RenderTest, ASceneOfSpritesAndLabelsLooksRight) {
    if (!files::exists(kLato))
        GTEST_SKIP() << "Lato (fonts-lato) is not installed";
    auto white = solid({255, 255, 255, 255}, 64, 64);
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create({245, 245, 245, 255}));
    const Color3B tints[] = {{229, 57, 53}, {67, 160, 71}, {30, 136, 229}, {251, 192, 45}};
    for (int i = 0; i < 4; ++i) {
        auto s = Sprite::createWithTexture(white);
        s->setColor(tints[i]);
        s->setPosition(100 + 140 * i, 1050);
        s->setScale(1.5f);
        scene->addChild(s);
    }
    auto board = Node::create();
    board->setPosition(320, 640);
    board->setRotation(15);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            auto s = Sprite::createWithTexture(white);
            s->setPosition(-150 + 100 * c, -150 + 100 * r);
            s->setScale(1.3f);
            s->setColor(tints[(r + c) % 4]);
            board->addChild(s);
        }
    scene->addChild(board);
    auto title = Label::create("Quick brown fox jumps over the lazy dog", kLato, 36, {560, 0}, HAlign::Center);
    title->setPosition(320, 900);
    title->setColor({33, 33, 33});
    for (int k = 0; k < 5; ++k)
        title->setLetterColor(k, tints[k % 4]);
    scene->addChild(title);
    auto small = Label::create("Sharp at 14: 0123456789", kLato, 14);
    small->setPosition(320, 380);
    small->setColor({0, 0, 0});
    scene->addChild(small);
    auto bar = ProgressBar::create(Sprite::createWithTexture(solid({255, 255, 255, 255}, 400, 24)));
    bar->setColor(tints[1]);
    bar->setPercentage(60);
    bar->setPosition(320, 340);
    scene->addChild(bar);
    // A list whose rows overflow its box below: the overflow must not show.
    auto list = ListView::create();
    list->setContentSize({560, 120});
    list->setPosition(40, 190);
    list->setScrollBarEnabled(false);
    for (int i = 0; i < 6; ++i) {
        auto row = ColorLayer::create(i % 2 ? Color4B{224, 224, 224, 255} : Color4B{200, 230, 201, 255});
        row->setContentSize({560, 44});
        auto text = Label::create("Row " + std::to_string(i + 1), kLato, 24);
        text->setPosition(280, 22);
        text->setColor({33, 33, 33});
        row->addChild(text);
        list->pushBackItem(row);
    }
    scene->addChild(list);
    auto bold = Label::create("Bold, large", kLato, 72);
    bold->setBold(true);
    bold->setPosition(320, 90);
    bold->setColor({30, 136, 229});
    scene->addChild(bold);

    Director& d = Director::get();
    d.reset();
    d.setFrameSize({kW, kH});
    d.runScene(scene);
    RenderQueue q;
    d.draw(q);
    const Pixels px = draw(q);
    EXPECT_LE(renderer_->drawCalls(), 5); // the list's clip takes a few
    EXPECT_EQ(title->lineCount(), 2);
    expectNear(at(px, 100, 1050), {229, 57, 53, 255});
    const Vec2 tile = board->convertToWorldSpace({-50, -50}); // row 1, column 1
    expectNear(at(px, tile.x, tile.y), {30, 136, 229, 255});
    expectNear(at(px, 20, 20), {245, 245, 245, 255});
    expectNear(at(px, 150, 340), {67, 160, 71, 255});   // the bar's filled part
    expectNear(at(px, 500, 340), {245, 245, 245, 255}); // and the rest
    expectNear(at(px, 60, 300), {200, 230, 201, 255});  // the list's first row
    expectNear(at(px, 60, 180), {245, 245, 245, 255});  // rows past its bottom stay hidden
    if (const char* dir = std::getenv("QB_SCREENSHOT_DIR"))
        image::savePng(px, std::string(dir) + "/scene.png");
    d.reset();
}

// An app's GL view may be made anew with a new context while the module lives on. The old renderer forgets its
// objects without deleting them (in the new context an old name may already be a new renderer's object), and a
// renderer made in the new context draws the same frame from the pixels the textures keep: a picture loaded
// from a file, glyphs, a picture too large for a shared page, and one whose pixels changed after it was first
// drawn.
TEST_F(RenderTest, ARendererInANewContextDrawsTheSameFrame) {
    if (!files::exists(kLato))
        GTEST_SKIP() << "Lato (fonts-lato) is not installed";
    // Contexts of the test's own, so the suite's renderer is left as it was.
    auto first = Window::offscreen(kW, kH);
    ASSERT_TRUE(first);
    auto renderer = Renderer::create();
    ASSERT_TRUE(renderer);

    testsupport::TempDir dir;
    Pixels stripes{4, 4, {}};
    for (int i = 0; i < 16; ++i)
        stripes.rgba.insert(stripes.rgba.end(), {uint8_t(i % 4 * 80), 40, uint8_t(255 - i / 4 * 60), 255});
    ASSERT_TRUE(image::savePng(stripes, dir / "stripes.png"));

    auto scene = Scene::create();
    scene->addChild(ColorLayer::create({245, 245, 245, 255}));
    auto picture = Sprite::create(dir / "stripes.png");
    ASSERT_TRUE(picture);
    picture->setPosition(160, 900);
    picture->setScale(40);
    scene->addChild(picture);
    auto label = Label::create("Quibbet 0123", kLato, 48);
    label->setPosition(320, 600);
    label->setColor({33, 33, 33});
    scene->addChild(label);
    auto wide = Sprite::createWithTexture(solid({30, 136, 229, 255}, 1100, 20));
    wide->setPosition(320, 400);
    wide->setScale(0.5f);
    scene->addChild(wide);
    auto changing = solid({229, 57, 53, 255}, 16, 16);
    auto changed = Sprite::createWithTexture(changing);
    changed->setPosition(480, 900);
    changed->setScale(8);
    scene->addChild(changed);

    Director& d = Director::get();
    d.reset();
    d.setFrameSize({kW, kH});
    d.runScene(scene);
    auto frame = [&](Renderer& r) {
        RenderQueue q;
        d.draw(q);
        r.render(q, kW, kH, kBlack);
        return r.readPixels(kW, kH);
    };
    frame(*renderer);
    changing->update(solid({67, 160, 71, 255}, 16, 16)->pixels());
    const Pixels before = frame(*renderer);
    ASSERT_EQ(before.rgba.size(), size_t(kW) * kH * 4);

    // The new context, and a renderer in it that has drawn, come before the old renderer is let go: the old
    // names then also name the new renderer's objects, and deleting them here would take those.
    auto second = Window::offscreen(kW, kH);
    ASSERT_TRUE(second);
    second->makeCurrent();
    auto fresh = Renderer::create();
    ASSERT_TRUE(fresh);
    frame(*fresh);
    renderer->abandonContext();
    renderer.reset();
    first.reset();
    second->makeCurrent();

    const Pixels after = frame(*fresh);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    size_t differing = 0;
    for (size_t i = 0; i < before.rgba.size(); ++i)
        differing += before.rgba[i] != after.rgba[i];
    EXPECT_EQ(differing, 0u) << "of " << before.rgba.size() << " channel values";
    expectNear(at(after, 480, 900), {67, 160, 71, 255}, 0); // the latest pixels of the changed picture
    expectNear(at(after, 320, 400), {30, 136, 229, 255}, 0);
    d.reset();
    window_->makeCurrent();
}

} // namespace
} // namespace eng
