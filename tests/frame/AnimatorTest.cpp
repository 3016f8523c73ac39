// The shared effects: the countdown's timeline, the reveal and the bursts' geometry.

#include "frame/FrameFixture.h"

#include "engine/Label.h"

#include <cmath>

using Calls = std::vector<std::string>;

namespace {
// Labels of the countdown on the scene, by text, with their scale.
std::vector<std::pair<std::string, float>> countdownLabels(eng::Node* scene) {
    std::vector<std::pair<std::string, float>> out;
    for (auto& child : scene->children())
        if (auto* l = dynamic_cast<eng::Label*>(child.get()))
            out.emplace_back(l->string(), l->scaleX());
    return out;
}
} // namespace

TEST_F(FrameTest, CountdownTimeline) {
    startGame({}, false);
    EXPECT_EQ(takeHostCalls(), Calls{R"(postFirebaseAnalyticsScreen("Analogy_Game Loading"))"});
    auto* backdrop = QB_RippleAnimator::getInstance()->m_pGetReadyBg.get();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->parent(), game());
    EXPECT_EQ(backdrop->zOrder(), 12);

    frames(kPlayFrame + 2);
    std::vector<std::pair<int, std::string>> sounds;
    for (auto& e : take())
        if (e.what.rfind("sound ", 0) == 0)
            sounds.emplace_back(e.frame, e.what.substr(6));
    // 0.6, 1.3, 2.0 and 2.7 s; the frame a sound is logged at may be one step past its instant.
    const std::pair<float, const char*> expected[] = {{0.6f, "Sound/Game_Countdown_11.mp3"},
                                                      {1.3f, "Sound/Game_Countdown_11.mp3"},
                                                      {2.0f, "Sound/Game_Countdown_11.mp3"},
                                                      {2.7f, "Sound/Game_Countdown_22.mp3"}};
    ASSERT_EQ(sounds.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(sounds[i].first, expected[i].first * 60, 1.01) << i;
        EXPECT_EQ(sounds[i].second, expected[i].second);
    }

    // Everything has shrunk away, and play has started without the backdrop.
    auto labels = countdownLabels(game());
    Calls texts;
    for (auto& [text, scale] : labels) {
        texts.push_back(text);
        EXPECT_NEAR(scale, 0, 1e-5) << text;
    }
    EXPECT_EQ(texts, (Calls{"Get ready", "3", "2", "1", "Go!"}));
    EXPECT_EQ(QB_RippleAnimator::getInstance()->m_pGetReadyBg.get(), nullptr);
    EXPECT_EQ(state(), GameStatePlaying);
}

TEST_F(FrameTest, CountdownNumbersPopAndGo) {
    startGame({}, false);
    frames(36 + 34); // a little after "3" has popped to its size (0.52 s)
    auto labels = countdownLabels(game());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].first, "3");
    EXPECT_FLOAT_EQ(labels[1].second, 1);
    EXPECT_FLOAT_EQ(labels[0].second, 1); // the title has popped in too
    frames(15);                           // past 0.77 s: "3" is gone
    labels = countdownLabels(game());
    EXPECT_NEAR(labels[1].second, 0, 1e-5);
}

TEST_F(FrameTest, CountdownIsSilentWithSoundOffAndMarkedInTwoPlayerRounds) {
    me_bSound = false;
    me_bIsMultiplayer = true;
    startGame({}, false);
    frames(kPlayFrame);
    EXPECT_EQ(takeSounds(), Calls{});
    me_bSound = true;
}

TEST_F(FrameTest, TwoPlayerCountdownScreenName) {
    me_bIsMultiplayer = true;
    startGame({}, false);
    EXPECT_EQ(takeHostCalls(), Calls{R"(postFirebaseAnalyticsScreen("MP_Analogy_Game Loading"))"});
}

TEST_F(FrameTest, RevealGrowsOverTheScreenAndGoes) {
    startGame();
    // Play has just begun: the white disc is growing.
    eng::Sprite* disc = nullptr;
    for (auto& child : game()->children())
        if (auto* s = dynamic_cast<eng::Sprite*>(child.get()); s && s->imageName() == "WhiteWhole.png")
            disc = s;
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->zOrder(), 7);
    frames(30);
    for (auto& child : game()->children()) {
        if (auto* s = dynamic_cast<eng::Sprite*>(child.get())) {
            EXPECT_NE(s->imageName(), "WhiteWhole.png");
        }
    }
}

// The particles' end points: one particle goes straight right; of thirty, every other one is small and
// lands 20 units left of and below its place on the ellipse.
TEST_F(FrameTest, BurstGeometry) {
    for (int count : {1, 30}) {
        SCOPED_TRACE(count);
        startGame();
        auto parent = eng::Node::create();
        game()->addChild(parent, 20);
        const eng::Vec2 centre{300, 500};
        QB_RippleAnimator::getInstance()->circleParticleAnmationGrow(centre, parent.get(), 20, 100, 150, count,
                                                                     eng::Color3B::WHITE);
        ASSERT_EQ(parent->childCount(), size_t(count));
        frames(29); // moves are linear: 29 of the 30 steps to the target
        const float done = 29.0f / 30.0f;
        const float step = 360.0f / float(count);
        float a = step;
        for (int k = 0; k < count; ++k, a += step) {
            auto* dot = parent->children()[size_t(k)].get();
            float shift = k % 2 == 0 ? 0 : -20;
            eng::Vec2 target{centre.x + std::cos(a * 0.017453292f) * 150 + shift,
                             centre.y + std::sin(a * 0.017453292f) * 100 + shift};
            eng::Vec2 expect = centre + (target - centre) * done;
            EXPECT_NEAR(dot->position().x, expect.x, 0.05) << k;
            EXPECT_NEAR(dot->position().y, expect.y, 0.05) << k;
        }
        frames(2);
        EXPECT_EQ(parent->childCount(), 0u);
    }
    QB_RippleAnimator::getInstance()->circleParticleAnmationGrow({0, 0}, game(), 1, 10, 10, 0, eng::Color3B::WHITE);
}

TEST_F(FrameTest, RingParticlesSpringUpInPlaceAndGo) {
    startGame();
    auto parent = eng::Node::create();
    game()->addChild(parent, 20);
    QB_RippleAnimator::getInstance()->circleParticleAnmationForCT({320, 568}, parent.get(), 80, 10, {1, 2, 3});
    ASSERT_EQ(parent->childCount(), 10u);
    auto* first = parent->children()[0].get();
    EXPECT_NEAR(first->position().x, 320 + 80 * std::cos(36 * 0.017453292f), 1e-3);
    EXPECT_EQ(first->zOrder(), 500);
    EXPECT_EQ(first->color(), (eng::Color3B{1, 2, 3}));
    frames(25);
    EXPECT_EQ(parent->childCount(), 0u);
}
