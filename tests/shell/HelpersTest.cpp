// Whole-number geometry (its integer results are part of what it promises), one-axis scale actions, theme
// colour lists and the checked JSON reader.

#include "engine/Director.h"
#include "shell/CPoint.h"
#include "shell/Globals.h"
#include "shell/Json.h"
#include "shell/ScaleActions.h"
#include "shell/ThemeData.h"

#include <gtest/gtest.h>

namespace {

// The length is a whole number and so is the division by it. For 3, 4 it is 5, and 3/5 and 4/5
// both become 0; for 1, 1 it is 1.41 cut to 1, so the vector stays as it is. Zero stays zero.
TEST(CPointTest, NormalisingKeepsOnlyUnitVectors) {
    for (auto [in, out] : {std::pair{CPoint(1, 0), CPoint(1, 0)},
                           {CPoint(0, -1), CPoint(0, -1)},
                           {CPoint(1, 1), CPoint(1, 1)},
                           {CPoint(3, 4), CPoint(0, 0)},
                           {CPoint(0, 0), CPoint(0, 0)}}) {
        EXPECT_EQ(in.getNormalized(), out) << in.x << "," << in.y;
    }
}

TEST(CPointTest, AnglesAndLengthsAreTruncated) {
    // A right angle is 1.57 radians and a half turn 3.14; cutting the fraction leaves 1 and 3.
    EXPECT_EQ(CPoint::angle({1, 0}, {0, 1}), 1);
    EXPECT_EQ(CPoint::angle({1, 0}, {-1, 0}), 3);
    EXPECT_EQ(CPoint::angle({0, 1}, {1, 0}), 1); // unsigned
    EXPECT_EQ(CPoint(1, 0).getAngle({0, 1}), 1);
    // getAngle() has a sign, unlike angle(). The cut goes towards zero, so -1.57 becomes -1 and
    // not -2.
    EXPECT_EQ(CPoint(0, 1).getAngle({1, 0}), -1);
    EXPECT_EQ(CPoint(3, 4).length(), 5);
    EXPECT_EQ(CPoint(1, 1).length(), 1);
    // The root of 4 + 9 is about 3.6, cut to 3.
    EXPECT_EQ(CPoint(0, 0).distance({2, 3}), 3);
    CPoint p(2, 0);
    p.rotate({0, 0}, 3); // 3 radians: cos -0.99, sin 0.14
    // Here the products are cut, not the cosine and sine: 2 * -0.99 = -1.98 gives -1, and 2 * 0.14
    // = 0.28 gives 0.
    EXPECT_EQ(p, CPoint(-1, 0));
    EXPECT_EQ(CPoint(2, 0).rotateByAngle({0, 0}, 3), CPoint(0, 0)); // truncated cos and sin are both 0
    // The tolerance is inclusive: a difference of 2 on each axis still passes, and 3 does not.
    EXPECT_TRUE(CPoint(5, 5).fuzzyEquals({7, 3}, 2));
    EXPECT_FALSE(CPoint(5, 5).fuzzyEquals({8, 5}, 2));
    CPoint c(-5, 50);
    c.clamp({0, 0}, {10, 10});
    EXPECT_EQ(c, CPoint(0, 10));
}

TEST(CPointTest, LinesAndSegments) {
    int s = 77, t = 77;
    // The first line has twice the same point and so no direction. The answer is false, and s and
    // t keep their 77.
    EXPECT_FALSE(CPoint::isLineIntersect({1, 1}, {1, 1}, {0, 0}, {5, 5}, &s, &t));
    EXPECT_EQ(s, 77);
    EXPECT_EQ(t, 77);
    EXPECT_FALSE(CPoint::isLineIntersect({0, 0}, {2, 0}, {0, 1}, {2, 1}, &s, &t));
    EXPECT_TRUE(CPoint::isLineParallel({0, 0}, {2, 0}, {0, 1}, {2, 1}));
    // Parallel is not enough for an overlap; these lines run one unit apart.
    EXPECT_FALSE(CPoint::isLineOverlap({0, 0}, {2, 0}, {0, 1}, {2, 1}));
    // ZERO stands for no crossing, so it looks the same as a real crossing at the origin. Ask
    // isLineIntersect() first where that matters.
    EXPECT_EQ(CPoint::getIntersectPoint({0, 0}, {2, 0}, {0, 1}, {2, 1}), CPoint::ZERO);
    EXPECT_TRUE(CPoint::isLineIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}, &s, &t));
    EXPECT_EQ(s, 0); // one half, truncated
    EXPECT_EQ(t, 0);
    // The segments cross at 1, 1 although s and t were both cut to 0 above, so those two must not
    // be used to find the point.
    EXPECT_TRUE(CPoint::isSegmentIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_EQ(CPoint::getIntersectPoint({0, 0}, {4, 0}, {4, -1}, {4, 1}), CPoint(4, 0));

    int a = 0, b = 0;
    // Ranges that share only an end count as overlapping; the shared part is then the single value
    // 5.
    EXPECT_TRUE(isOneDimensionSegmentOverlap(0, 5, 5, 9, &a, &b));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5);
    EXPECT_FALSE(isOneDimensionSegmentOverlap(0, 4, 5, 9, &a, &b));
    CPoint from, to;
    // The second segment runs from right to left, yet the shared part comes back in ascending
    // order, from 3 to 6.
    EXPECT_TRUE(CPoint::isSegmentOverlap({0, 0}, {6, 0}, {9, 0}, {3, 0}, &from, &to));
    EXPECT_EQ(from, CPoint(3, 0));
    EXPECT_EQ(to, CPoint(6, 0));
    EXPECT_EQ(crossProduct2Vector({0, 0}, {1, 0}, {0, 0}, {0, 1}), 1);
}

TEST(ScaleActionTest, OneAxisScalesFromWhereTheNodeIs) {
    eng::Director::get().reset();
    auto scene = eng::Scene::create();
    eng::Director::get().runScene(scene);
    auto node = eng::Node::create();
    node->setScale(2, 3);
    scene->addChild(node);
    // Half a second takes 30 steps; the 60 below go past the end, so the scale must also stop
    // exactly at its target.
    node->runAction(ScaleX::create(0.5f, 4));
    for (int i = 0; i < 60; ++i)
        eng::Director::get().step();
    EXPECT_FLOAT_EQ(node->scaleX(), 4);
    EXPECT_FLOAT_EQ(node->scaleY(), 3);
    // Running the clone shows that it carries its own duration and target. It starts from the
    // node's scale of 3, so half way to 1 is 2.
    node->runAction(ScaleY::create(0.5f, 1)->clone());
    for (int i = 0; i < 15; ++i)
        eng::Director::get().step();
    EXPECT_NEAR(node->scaleY(), 2, 0.01f); // half way
    // These actions have no reverse and answer null, which callers must not run.
    EXPECT_EQ(ScaleX::create(1, 2)->reverse(), nullptr);
    auto loose = ScaleY::create(1, 5);
    loose->update(1); // no target: nothing to change, nothing breaks
    // The director is shared by all tests, so the scene is taken down again.
    eng::Director::get().reset();
}

TEST(ScaleActionTest, RespectiveHeightKeepsTheTopEdge) {
    float saved = me_fScaleY;
    me_fScaleY = 0.8f;
    EXPECT_EQ(RespectiveHt::getInstance()->getRespectiveHeight(1136), 1136);
    // Only the distance from the top edge is scaled: 1136 - 1036 = 100, times 0.8 is 80. A height
    // of 1136 therefore never moves.
    EXPECT_FLOAT_EQ(RespectiveHt::getInstance()->getRespectiveHeight(1036), 1136 - 80);
    // The factor is global and would otherwise leak into later tests. EXPECT lets the test go on
    // after a failure, so this line is still reached.
    me_fScaleY = saved;
}

TEST(ThemeDataTest, ColoursComeFromTheFirstThreeElements) {
    EXPECT_EQ(QB_ThemeData::colorFromList({255, 128, 0, 7}), (eng::Color3B{255, 128, 0}));
    EXPECT_EQ(QB_ThemeData::colorFromList({30}), (eng::Color3B{30, 0, 0}));
    EXPECT_EQ(QB_ThemeData::colorFromList({}), (eng::Color3B{0, 0, 0}));
    EXPECT_EQ(QB_ThemeData::colorFromList({300, 0, 0}), (eng::Color3B{44, 0, 0}));
    auto record = eng::make<QB_ThemeData>();
    record->setLPrimaryColor({1, 2, 3});
    auto copy = record->getLPrimaryColor();
    // The getter hands out a copy, so changing it leaves the record as it was.
    copy[0] = 99;
    EXPECT_EQ(record->_fetchLPrimaryColor(), (eng::Color3B{1, 2, 3}));
    auto icon = eng::make<QB_IConData>();
    EXPECT_EQ(icon->m_iGameNumber, 0);
    EXPECT_EQ(icon->m_iSkillNo, 0);
    EXPECT_TRUE(icon->m_strName.empty());
}

TEST(JsonTest, MissingOrWronglyTypedValuesReadAsDefaults) {
    json::Document d(R"({"n":3,"s":"x","a":[1,"two",3],"o":{"k":true},"f":2.5})");
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d["n"].asInt(), 3);
    EXPECT_EQ(d["s"].asInt(), 0);
    EXPECT_EQ(d["n"].asString(), "");
    // A missing member gives an empty value that can be indexed further, so a whole path can be
    // read without checks and the default, 7, comes out at its end.
    EXPECT_EQ(d["missing"]["deeper"][2].asInt(7), 7);
    // An element of the wrong type becomes 0 instead of being skipped, so the others keep their
    // positions.
    EXPECT_EQ(d["a"].intList(), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(d["a"][5].asInt(-1), -1);
    EXPECT_TRUE(d["o"]["k"].asBool());
    // A fraction is no whole number: 2.5 gives the default 0 and is not cut to 2.
    EXPECT_EQ(d["f"].asInt(), 0);
    EXPECT_EQ(d["f"].asDouble(), 2.5);
    EXPECT_EQ(d["s"].intList(), std::vector<int>{});
    EXPECT_EQ(d.root().members().size(), 5u);

    json::Document broken("{\"n\":");
    EXPECT_FALSE(broken.ok());
    // A document that failed to parse may still be read; every lookup yields its default.
    EXPECT_EQ(broken["n"].asInt(9), 9);
    // The second argument allows text after the first value; without it such text makes the
    // document fail.
    EXPECT_TRUE(json::Document("[1] trailing", true).ok());
    EXPECT_FALSE(json::Document("[1] trailing").ok());

    json::ObjectBuilder b;
    // Members are written in the order of the calls, quotes inside words are escaped, and an empty
    // row is kept as an empty list.
    b.intArray("Segment", {3}).stringArray("Words", {"a\"b"}).intArrays("Rows", {{1, 2}, {}});
    EXPECT_EQ(b.text(), R"({"Segment":[3],"Words":["a\"b"],"Rows":[[1,2],[]]})");
}

// Nine digits always fit into an int, while ten may not. Leading zeros are refused, so each number
// has exactly one name and "7" and "007" can't both claim the same record; "0" alone is allowed.
TEST(JsonTest, OnlyMemberNamesOfOneToNineDigitsAreNumbers) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"7", 7},
        {"0", 0},
        {"007", std::nullopt},
        {"00", std::nullopt},
        {"999999999", 999999999},
        {"", std::nullopt},
        {"1234567890", std::nullopt},
        {"-1", std::nullopt},
        {"+7", std::nullopt},
        {"7a", std::nullopt},
        {" 7", std::nullopt},
        {"N1", std::nullopt},
    };
    for (const auto& [name, want] : cases)
        EXPECT_EQ(json::memberNumber(name), want) << '"' << name << '"';
}

} // namespace
