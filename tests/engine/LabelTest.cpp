// Label layout from the font's metrics alone (no GL): line breaking that never loses a letter, sizes and
// alignment in the box, and the letters' boxes.

#include "engine/Label.h"
#include "engine/Files.h"
#include "engine/RenderQueue.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

constexpr const char* kLato = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!files::exists(kLato))
            GTEST_SKIP() << "Lato (fonts-lato) is not installed";
    }
};

// Code points that are not line breaks.
int letters(const std::u32string& s) { return int(s.size() - size_t(std::count(s.begin(), s.end(), U'\n'))); }

TEST_F(LabelTest, WrappingKeepsEveryLetterInsideTheBox) {
    struct Case {
        std::string text;
        std::u32string codes;
        float width;
        int minLines;
    } cases[] = {
        {"one two three four five six seven", U"one two three four five six seven", 120, 3},
        {"Supercalifragilisticexpialidocious", U"Supercalifragilisticexpialidocious", 100, 3}, // breaks by letters
        {"a  b   c", U"a  b   c", 1, 3}, // narrower than any letter
        {"line\n\nthree", U"line\n\nthree", 0, 3},
        {"trailing\n", U"trailing\n", 300, 2},
        {"čšž ünïcödé € 🙂", U"čšž ünïcödé € 🙂", 80, 2},
        {"x\xff\xc3y", U"x\uFFFD\uFFFDy", 0, 1}, // bad bytes become replacement letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto l = Label::create(c.text, kLato, 30, {c.width, 0});
        EXPECT_EQ(l->letterCount(), letters(c.codes));
        EXPECT_GE(l->lineCount(), c.minLines);
        const Size cs = l->contentSize();
        if (c.width > 0) {
            EXPECT_EQ(cs.width, c.width);
        }
        for (int k = 0; k < l->letterCount(); ++k) {
            const Rect b = l->letterBox(k);
            if (b.size.width == 0 || c.width < 10)
                continue; // a lone letter may be wider than a tiny box
            EXPECT_GE(b.minX(), -1) << "letter " << k;
            EXPECT_LE(b.maxX(), cs.width + 1) << "letter " << k;
            EXPECT_GE(b.minY(), -1) << "letter " << k;
            EXPECT_LE(b.maxY(), cs.height + 1) << "letter " << k;
        }
    }
}

TEST_F(LabelTest, SizeFollowsTheTextUnlessTheBoxSetsIt) {
    auto l = Label::create("Hello", kLato, 40);
    const Size one = l->contentSize();
    EXPECT_GT(one.width, 60);
    EXPECT_NEAR(one.height, 48, 2); // Lato's line is 1.2 em
    l->setString("Hello\nHello");
    EXPECT_NEAR(l->contentSize().width, one.width, 0.01);
    EXPECT_NEAR(l->contentSize().height, 2 * one.height, 0.01);
    l->setLineSpacing(10);
    EXPECT_NEAR(l->contentSize().height, 2 * one.height + 10, 0.01);
    l->setFontSize(80); // linear metrics: twice the size, twice the width
    EXPECT_NEAR(l->contentSize().width, 2 * one.width, 0.01);
    l->setBox({0, 50});
    EXPECT_EQ(l->contentSize().height, 50);
    EXPECT_EQ(l->lineCount(), 2); // taller than its box, it still lays out every line
    l->setString("");
    EXPECT_EQ(l->lineCount(), 0);
    EXPECT_EQ(l->letterCount(), 0);
}

TEST_F(LabelTest, AlignmentPlacesTheLineInTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        float wantX, wantY; // where the ink's centre should be, in the 400 x 200 box
    } cases[] = {
        {HAlign::Left, VAlign::Top, -1, -1},
        {HAlign::Center, VAlign::Center, 200, 100},
        {HAlign::Right, VAlign::Bottom, -1, -1},
    };
    for (const Case& c : cases) {
        auto l = Label::create("II", kLato, 40, {400, 200}, c.h, c.v);
        const Rect first = l->letterBox(0), last = l->letterBox(1);
        const float midX = (first.minX() + last.maxX()) / 2;
        if (c.h == HAlign::Left) {
            EXPECT_LT(first.minX(), 10);
        }
        if (c.h == HAlign::Right) {
            EXPECT_GT(last.maxX(), 390);
        }
        if (c.h == HAlign::Center) {
            EXPECT_NEAR(midX, c.wantX, 3);
        }
        if (c.v == VAlign::Top) {
            EXPECT_GT(first.maxY(), 160);
        }
        if (c.v == VAlign::Bottom) {
            EXPECT_LT(first.minY(), 40);
        }
        if (c.v == VAlign::Center) {
            EXPECT_NEAR((first.minY() + first.maxY()) / 2, c.wantY, 8);
        }
    }
}

TEST_F(LabelTest, LettersCountSpacesAndKeepTheirColours) {
    auto l = Label::create("ab c\nd", kLato, 30);
    ASSERT_EQ(l->letterCount(), 5);
    EXPECT_GT(l->letterWidth(2), 0);          // a space has width
    EXPECT_EQ(l->letterBox(2).size.width, 0); // and no ink
    EXPECT_GT(l->letterBox(4).size.width, 0); // 'd', on the second line
    EXPECT_LT(l->letterBox(4).maxY(), l->letterBox(0).minY() + 5);
    EXPECT_EQ(l->letterWidth(99), 0); // out of range is harmless
    EXPECT_EQ(l->letterBox(-1), Rect{});
    auto bold = Label::create("ab c\nd", kLato, 30);
    bold->setBold(true);
    EXPECT_GT(bold->contentSize().width, l->contentSize().width);
}

// Sharp text: on any frame, even one stretched unevenly, an upright glyph is drawn one texel to a pixel, on
// whole pixels.
TEST_F(LabelTest, GlyphsLandOneTexelToAPixel) {
    struct Case {
        float sx, sy, scale;
    } cases[] = {{1, 1, 1}, {1.125f, 1600.0f / 1136, 1}, {0.5f, 0.5f, 1}, {2, 2, 0.75f}, {1, 1, 1.37f}};
    auto l = Label::create("Sharp 14: Wg", kLato, 14.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << " x " << c.sy << " at scale " << c.scale);
        RenderQueue q;
        q.setPixelScale(c.sx, c.sy);
        const Affine world{c.scale, 0, 0, c.scale, 100.3f, 200.7f};
        l->draw(q, world, {255, 255, 255, 255});
        ASSERT_GT(q.quadCount(), 5u);
        for (const auto& cmd : q.commands())
            for (uint32_t k = cmd.first; k < cmd.first + cmd.count; ++k) {
                const Vertex* v = &q.vertices()[size_t{k} * 4];
                Texture* t = cmd.texture;
                EXPECT_NEAR((v[1].x - v[0].x) * c.sx, t->width(), 1e-3);
                EXPECT_NEAR((v[3].y - v[0].y) * c.sy, t->height(), 1e-3);
                EXPECT_NEAR(v[0].x * c.sx, std::round(v[0].x * c.sx), 1e-3);
                EXPECT_NEAR(v[0].y * c.sy, std::round(v[0].y * c.sy), 1e-3);
            }
    }
}

TEST_F(LabelTest, SystemFontLabelsTakeAPathOrTheDefaultFace) {
    auto path = Label::createWithSystemFont("Hello", kLato, 30);
    EXPECT_EQ(path->fontPath(), kLato);
    auto named = Label::createWithSystemFont("Hello", "Helvetica", 30);
    EXPECT_GT(named->contentSize().width, 0); // drawn in the default face
}

} // namespace
} // namespace eng
