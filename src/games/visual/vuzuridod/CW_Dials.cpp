// Vuzur Idod's dials: building the one or two dials of a level, showing a hand's move, the right and wrong
// feedback on a dial, and fading and tearing the dials down at the switch to the two-dial level.

#include "games/visual/vuzuridod/CW_GamePlayManager.h"

#include "games/visual/vuzuridod/CW_GameScene.h"

#include "games/kit/Draw.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"

#include <cmath>
#include <numbers>

namespace quibbet::vuzuridod {

namespace {

constexpr const char* kTickSound = "Sound/clockWise/ClockTick1CUClas SDT2048901_1.mp3";
// The hand is a child of the centre (8), so it is drawn with it and below the cap (9), a sibling
// that covers the hand's foot. The feedback sign (10) goes above both.
constexpr int kBaseZ = 5, kCentreZ = 8, kCapZ = 9, kHandZ = 6, kFeedbackZ = 10;
constexpr int kOneDialRadius = 250, kTwoDialRadius = 170;
// The dials stand at heights 750 and 750 - 450 = 300.
constexpr float kTwoDialTopY = 750, kTwoDialStep = 450;
constexpr float kDotsFadeIn = 0.5f;
constexpr float kBuildFrom = 0.9f, kBuildOver = 1.05f, kBuildGrow = 0.4f, kBuildSettle = 0.2f;
constexpr float kSignScale = 0.8f, kSignGrowth = 1.5f, kFeedbackStep = 0.2f, kSignFade = 1.0f;
constexpr int kHalfTurn = 180;

// Entry 0 serves the first dial on either level, entry 1 the second dial of the two-dial level.
// The two differ in the unit of their pace, so settings cannot be moved from one dial to the other
// unchanged.
constexpr CW_DialStyle kStyles[2] = {
    {.paceInStepsPerSecond = true,
     .speedUpRaisesPoints = true,
     .lastLifeDimsPause = true,
     .centreScaledY = false,
     .signStretchedY = true,
     .ringStretchedY = true,
     .ringGrowth = 1.5f,
     .ringFade = 0.9f},
    {.paceInStepsPerSecond = false,
     .speedUpRaisesPoints = false,
     .lastLifeDimsPause = false,
     .centreScaledY = true,
     .signStretchedY = false,
     .ringStretchedY = false,
     .ringGrowth = 2.0f,
     .ringFade = 3.0f},
};

// The result is in the node's own coordinates, which is what a child's position needs.
eng::Vec2 middle(const eng::Node* n) { return {n->contentSize().width / 2, n->contentSize().height / 2}; }

void playTick() {
    if (me_bSound)
        eng::audio::playEffect(kTickSound);
}

} // namespace

const CW_DialStyle& dialStyle(int d) { return kStyles[d == 0 ? 0 : 1]; }

// The steps of a dial depend on each other: the centre is placed on the base, the hand on the
// centre, the dots need base and dial, and drawDirection needs the dot count. The timings come
// last because they schedule the turns with the angles drawDirection has chosen.
void CW_GamePlayManager::dots_Display() {
    const size_t level = static_cast<size_t>(m_iLayoutLevel);
    if (m_vDialCounts[level] == 1) {
        const eng::Vec2 centre{m_sDesignSize.width / 2, m_sDesignSize.height / 2};
        buildDial(0, centre, "CW_Bg_Image.png", 0);
        dial1_MidCircle();
        dial1_clock_HandCreation();
        // The one-dial build always counts the first level's dots.
        dails_Creation(m_vDotCounts[0][0], centre, kOneDialRadius, 0);
        drawDirection(0);
    } else {
        for (int d = 0; d < 2; ++d) {
            const eng::Vec2 centre{m_sDesignSize.width / 2, kTwoDialTopY - kTwoDialStep * static_cast<float>(d)};
            buildDial(d, centre, "CW_Bg_ImageSmall.png", 1);
            midCircle(d);
            handCreation(d);
            dails_Creation(m_vDotCounts[level][static_cast<size_t>(d)], centre, kTwoDialRadius, d);
            drawDirection(d);
        }
    }
    setLevelTimings();
}

// A dial is two sprites of the same picture. The base stays still and carries the centre, the cap
// and the sign; the inner one turns and carries what must turn with it. The members are plain
// pointers, kept valid by the node tree until tearDown removes the base.
void CW_GamePlayManager::buildDial(int d, eng::Vec2 centre, const char* picture, int dialZ) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    auto base = eng::Sprite::create(picture);
    base->setPosition(centre);
    base->setScale(1, me_fScaleY);
    base->setOpacity(0);
    dial.m_pDialBase = base.get();
    m_pGameLayer->addChild(base, kBaseZ);

    auto turning = eng::Sprite::create(picture);
    turning->setPosition(middle(dial.m_pDialBase));
    turning->setOpacity(0);
    dial.m_pDial = turning.get();
    dial.m_pDialBase->addChild(turning, dialZ);
}

// The same circle is made twice because the hand, as a child of the first, would otherwise show on
// top of it. The second lies over the hand's foot.
void CW_GamePlayManager::midCircle(int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    const float scale = dialStyle(d).centreScaledY ? me_fScaleY : 1;
    auto centre = eng::Sprite::create("CW_MidTimerCircle.png");
    centre->setPosition(middle(dial.m_pDialBase));
    centre->setScale(scale);
    centre->setColor(me_eColorStartPagesPrim);
    dial.m_pCentre = centre.get();
    dial.m_pDialBase->addChild(centre, kCentreZ);

    auto cap = eng::Sprite::create("CW_MidTimerCircle.png");
    cap->setPosition(middle(dial.m_pDialBase));
    cap->setScale(scale);
    cap->setColor(me_eColorStartPagesPrim);
    dial.m_pCap = cap.get();
    dial.m_pDialBase->addChild(cap, kCapZ);
}

void CW_GamePlayManager::handCreation(int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    const bool oneDial = m_vDialCounts[static_cast<size_t>(m_iLayoutLevel)] == 1;
    auto hand = eng::Sprite::create(d == 0 && oneDial ? "CW_ClockHandBig.png" : "CW_ClockHandSmall.png");
    // Anchoring at the middle of the bottom edge puts the hand's foot, not its middle, on the
    // centre of the circle.
    hand->setAnchor({0.5f, 0});
    hand->setPosition(middle(dial.m_pCentre));
    hand->setColor(eng::Color3B::BLACK);
    dial.m_pHand = hand.get();
    dial.m_pCentre->addChild(hand, kHandZ);
}

// The dot count must be above zero, as both the step and each dot's angle divide by it. The new
// dots are appended, so the dial's list has to be empty on entry; tearDown sees to that between
// builds.
void CW_GamePlayManager::dails_Creation(int dots, eng::Vec2 centre, int radius, int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    dial.m_iDotCount = dots;
    const int dials = m_vDialCounts[static_cast<size_t>(m_iLayoutLevel)];
    const float step = 360.0f / static_cast<float>(dots);
    // Dot 0 at the top, the numbers running clockwise.
    for (int i = 0; i < dots; ++i) {
        // Cosine and sine run anticlockwise from the right, so the angle starts at 90 and falls.
        // With 12 dots the step is 30: dot 0 is at 90, the top, and dot 3 at 0, the right.
        const double a = (90.0 - static_cast<double>(static_cast<float>(i) * step)) * std::numbers::pi / 180.0;
        const eng::Vec2 p{centre.x + static_cast<float>(radius * std::cos(a)),
                          centre.y + static_cast<float>(radius * std::sin(a))};
        // Dots are numbered from 1 though the list starts at 0. The angle passed on is in whole
        // degrees, rounded down: with 7 dots, dot 1 gets 51 while its position uses 51.43.
        dial.m_pDots.push_back(eng::make<CW_GameObject>(m_pGameLayer, i + 1, p, static_cast<int>(i * 360 / dots), dots,
                                                        d, centre, dials, i == 0, dial.m_pDialBase, dial.m_pDial));
    }
    // The first display starts slightly small and grows, with all dots fading in together. It also
    // scales dial 0's centre, whichever dial is being built, so that centre must already exist.
    if (m_bFirstDisplay) {
        CW_Dial& first = m_Dials[0];
        first.m_pCentre->setScale(kBuildFrom * me_fScaleY);
        dial.m_pDial->setScale(kBuildFrom * me_fScaleY);
        for (const auto& dot : dial.m_pDots)
            dot->circle()->runAction(eng::fadeIn(kDotsFadeIn));
        dail_FirstTime_Scale(d);
        return;
    }
    // A repeat build: the dots come up one after another within a second.
    const float n = static_cast<float>(m_Dials[0].m_pDots.size());
    // Dial 0's dot count sets the pace for both dials. With 12 dots there, the first dot waits
    // 1/12 s and the twelfth 1 s, and each then takes 0.5 s to fade in. A second dial with 16 dots
    // would start its last one after 1.33 s.
    for (size_t j = 0; j < dial.m_pDots.size(); ++j)
        fadeIN_Object(static_cast<int>(j), static_cast<float>(j + 1) / n, d);
}

void CW_GamePlayManager::dail_FirstTime_Scale(int d) {
    // Each call makes a new sequence, so every node runs its own: up to 1.05 of full size in 0.4
    // s, then back to full size in 0.2 s.
    auto grow = [] {
        return eng::sequence(eng::scaleTo(kBuildGrow, kBuildOver * me_fScaleY), eng::scaleTo(kBuildSettle, me_fScaleY));
    };
    m_Dials[static_cast<size_t>(d)].m_pDial->runAction(grow());
    m_Dials[0].m_pCentre->runAction(grow());
    if (d == 1)
        m_Dials[1].m_pCentre->runAction(grow());
}

void CW_GamePlayManager::fadeIN_Object(int j, float step, int d) {
    const auto& dots = m_Dials[static_cast<size_t>(d)].m_pDots;
    if (j < 0 || static_cast<size_t>(j) >= dots.size())
        return;
    // The delay is part of the dot's own action, so removing the dot drops the pending fade with
    // it.
    dots[static_cast<size_t>(j)]->circle()->runAction(eng::sequence(eng::delay(step), eng::fadeIn(kDotsFadeIn)));
}

void CW_GamePlayManager::drawDirection(int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    // The dial always turns against its hand.
    dial.m_bAnticlockwise = kit::drawPosition(2) == 1;
    // The start position comes from the count that dails_Creation has stored, so this must run
    // after it. On a 12-dot dial an anticlockwise hand starts at 12 and a clockwise one at 0. The
    // turn angle is positive, clockwise, for the anticlockwise hand.
    dial.m_iHandPos = dial.m_bAnticlockwise ? dial.m_iDotCount : 0;
    dial.m_iTurnAngle = dial.m_bAnticlockwise ? kHalfTurn : -kHalfTurn;
}

void CW_GamePlayManager::setLevelTimings() {
    const size_t level = static_cast<size_t>(m_iLayoutLevel);
    const auto& hands = m_vHandSettings[level];
    const auto& dials = m_vDialSettings[level];
    const int count = m_vDialCounts[level];
    // Times in seconds become frame counts here, except the turn time, which stays in seconds for
    // one half turn. With F frames a second, a first-dial pace of 2 steps a second gives F / 2
    // frames a step, and so does a second-dial pace of 0.5 s a step. The first dial's pace is a
    // divisor and must not be zero.
    for (int d = 0; d < count; ++d) {
        CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
        const std::vector<float>& h = hands[static_cast<size_t>(d)];
        const std::vector<float>& k = dials[static_cast<size_t>(d)];
        dial.m_fTurnTime = k[1];
        dial.m_fDialSpeedupFrames = k[2] * kFramesPerSecond;
        // The two hands' paces come in two units: steps a second, and seconds a step.
        dial.m_fFramesPerStep = dialStyle(d).paceInStepsPerSecond ? kFramesPerSecond / h[0] : h[0] * kFramesPerSecond;
        dial.m_fHandSpeedupFrames = h[1] * kFramesPerSecond;
    }
    // The dials start turning after their delays; the hands do not wait for them.
    for (int d = 0; d < count; ++d) {
        // The angle is copied into the call when it is scheduled, so a direction drawn during the
        // delay would not change this first turn.
        const int angle = m_Dials[static_cast<size_t>(d)].m_iTurnAngle;
        m_pGameLayer->runAction(eng::sequence(eng::delay(dials[static_cast<size_t>(d)][0]),
                                              eng::call([this, d, angle] { startTurn(d, angle); })));
    }
}

void CW_GamePlayManager::showMove(int d, int dot, double turn) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    if (!dial.built())
        return;
    // Clearing every dot first means at most one is marked. An index outside the list marks none,
    // yet the hand still turns and the tick still sounds.
    for (const auto& o : dial.m_pDots)
        o->blackDot()->setVisible(false);
    // The angle is summed in double and narrowed only for display. With steps such as 360 / 7,
    // adding up rounded floats would let the hand drift off its dots over a long game.
    dial.m_dHandAngle += turn;
    dial.m_pHand->setRotation(static_cast<float>(dial.m_dHandAngle));
    if (dot >= 0 && static_cast<size_t>(dot) < dial.m_pDots.size())
        dial.m_pDots[static_cast<size_t>(dot)]->blackDot()->setVisible(true);
    playTick();
}

// The colour also decides the verdict: exactly me_eRightAnsColor shows the right sign, and any
// other colour the wrong one. The tap window closes at once, before the animation, but only when
// the dial is there to answer on.
void CW_GamePlayManager::answerFeedback(int d, int dot, eng::Color3B colour) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    if (!dial.built() || dial.m_pDots.empty())
        return;
    m_bTapWindow = false;
    const CW_DialStyle& style = dialStyle(d);

    // The sign stands still at the dial's centre.
    auto sign = eng::Sprite::create(colour == me_eRightAnsColor ? "CW_right.png" : "CW_wrong.png");
    sign->setScale(kSignScale, style.signStretchedY ? kSignScale * me_fScaleY : kSignScale);
    sign->setPosition(middle(dial.m_pDialBase));
    // The sign takes 0.2 + 0.2 + 1.0 = 1.4 s and then removes itself, so nobody has to clear it
    // after an ordinary answer.
    sign->runAction(eng::sequence(eng::scaleTo(kFeedbackStep, kSignGrowth), eng::scaleTo(kFeedbackStep, kSignScale),
                                  eng::fadeOut(kSignFade), eng::removeSelf()));
    dial.m_pSign = sign.get();
    dial.m_pDialBase->addChild(sign, kFeedbackZ);

    // The ring turns with the dial while it fades.
    auto ring = eng::Sprite::create("CW_White_Circle.png");
    ring->setScale(1, style.ringStretchedY ? me_fScaleY : 1);
    ring->setColor(colour);
    // The dot's local position fits because the ring is added to the turning dial, not to the
    // base. An index outside the list leaves the ring where a new sprite starts.
    if (dot >= 0 && static_cast<size_t>(dot) < dial.m_pDots.size())
        ring->setPosition(dial.m_pDots[static_cast<size_t>(dot)]->localPosition());
    // The ring lasts 0.4 + 0.9 = 1.3 s on the first dial and 0.4 + 3.0 = 3.4 s on the second.
    ring->runAction(eng::sequence(eng::scaleTo(kFeedbackStep, style.ringGrowth), eng::scaleTo(kFeedbackStep, 1.0f),
                                  eng::fadeOut(style.ringFade), eng::removeSelf()));
    dial.m_pRing = ring.get();
    dial.m_pDial->addChild(ring, kFeedbackZ);
}

// This only starts the fades; the nodes stay until remove_Objects takes them down, which has to
// wait kDialsFadeOut for the fade to be seen whole. The base and the turning dial get no fade, as
// buildDial made them transparent.
void CW_GamePlayManager::fade_Out_Dials() {
    for (CW_Dial& dial : m_Dials) {
        if (!dial.built())
            continue;
        for (const auto& dot : dial.m_pDots) {
            dot->circle()->runAction(eng::fadeOut(kDialsFadeOut));
            dot->blackDot()->runAction(eng::fadeOut(kDialsFadeOut));
        }
        dial.m_pCentre->runAction(eng::fadeOut(kDialsFadeOut));
        dial.m_pHand->runAction(eng::fadeOut(kDialsFadeOut));
        dial.m_pCap->runAction(eng::fadeOut(kDialsFadeOut));
    }
}

void CW_GamePlayManager::tearDown(int d) {
    CW_Dial& dial = m_Dials[static_cast<size_t>(d)];
    // A dial that was never built, or is already down, is passed over, so remove_Objects can call
    // this for both dials on either level.
    if (!dial.built())
        return;
    // The base carries everything else of the dial: dots, rings, centre, hand, cap and sign.
    dial.m_pDialBase->removeFromParent(true);
    // The nodes may be gone once the base has left the tree, so no pointer to them is kept.
    // Emptying the dot list matters as well: the next build appends, and old dots left in front
    // would shift every index.
    dial.m_pDialBase = dial.m_pDial = dial.m_pCentre = dial.m_pHand = dial.m_pCap = nullptr;
    dial.m_pRing = {};
    dial.m_pSign = {};
    dial.m_pDots.clear();
}

void CW_GamePlayManager::remove_Objects() {
    tearDown(0);
    tearDown(1);
    // The sequence and hand positions are cleared for both dials, built or not, so the next level
    // starts its runs from the beginning. The flags then hold the hands and refuse taps while
    // there is no dial to act on.
    for (CW_Dial& dial : m_Dials) {
        dial.m_iSeqIndex = 0;
        dial.m_iHandPos = 0;
    }
    m_bHandsFrozen = true;
    m_bTapWindow = false;
    m_bHandsActive = false;
}

} // namespace quibbet::vuzuridod
