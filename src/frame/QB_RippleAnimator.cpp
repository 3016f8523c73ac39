// The shared effects: countdown, reveal, bursts and ripples.

#include "frame/QB_RippleAnimator.h"

#include "frame/Shell.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/Widgets.h"

#include <cmath>
#include <cstdio>

namespace {

// Builds short-lived sprites, labels and clip nodes on a node given by the caller, hands them
// timed actions and returns without waiting. One shared instance serves all effects and keeps only
// weak references to the last countdown's title and backdrop. The countdown schedules its four
// steps as delayed actions on the scene, and the step for 1 sends the title away through its weak
// reference. The bursts spread circles at equal angles, and the touch ripples pass different looks
// to one clipping routine. Globals of the shell supply the vertical correction, the colours and
// the sound switch.
constexpr eng::Vec2 kCentre{320, 568};
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kParticleSide = 64; // "particle.png", stretched to the ripple's rectangle
constexpr const char* kTitleFont = "fonts/SquadaOne-Regular.ttf";
constexpr const char* kNumberFont = "fonts/RobotoCondensed-Bold.ttf";
constexpr float kTitleSize = 70, kNumberSize = 176;
// About 668 and 516, so the title and the number stand on either side of the centre at 568.
constexpr float kTitleY = 1136 / 1.7f, kNumberY = 1136 / 2.2f;
constexpr float kBackdropScale = 4;
constexpr const char* kTick = "Sound/Game_Countdown_11.mp3";
constexpr const char* kGo = "Sound/Game_Countdown_22.mp3";
constexpr const char* kDisc = "WhiteWhole.png";
constexpr const char* kCircle = "Circle.png";
constexpr int kRingZ = 500;

// The pop of a countdown label: a little too big, a little too small, then its size.
std::vector<eng::Ptr<eng::Action>> popIn() {
    // The label must start at scale 0, which both callers set. The pop takes 0.2 + 0.16 + 0.16 =
    // 0.52 s, and with a vertical correction of 1.2 the y scale runs through 1.32, 1.08 and 1.2
    // while x runs through 1.1, 0.9 and 1.
    const float sY = me_fScaleY;
    // The vertical targets are worked out in double precision, as the numbers are written.
    const float over = float(double(sY) * 1.1), under = float(double(sY) * 0.9);
    return {eng::scaleTo(0.2f, 1.1f, over), eng::scaleTo(0.16f, 0.9f, under), eng::scaleTo(0.16f, 1, sY)};
}

// Stopping first cuts off any effect that still sounds, so a tick does not run into the next one.
void playAlone(const char* sound) {
    if (me_bSound) {
        eng::audio::stopAllEffects();
        eng::audio::playEffect(sound);
    }
}

} // namespace

QB_RippleAnimator* QB_RippleAnimator::m_PtrQB_RippleAnimator = nullptr;

QB_RippleAnimator* QB_RippleAnimator::getInstance() {
    if (!m_PtrQB_RippleAnimator) {
        m_PtrQB_RippleAnimator = new QB_RippleAnimator;
        m_PtrQB_RippleAnimator->retain(); // lives as long as the process
    }
    return m_PtrQB_RippleAnimator;
}

// --- The countdown ------------------------------------------------------------------------------------------

void QB_RippleAnimator::getSetGoAnimation(eng::Node* scene) {
    // The parentheses matter: + binds tighter than ?:, so without them a two-player game would
    // post just "MP_".
    EventManager::getInstance()->PostAnalyticsFirebaseScreen((me_bIsMultiplayer ? "MP_" : "") + me_estrGNameAnalytics +
                                                             "_Game Loading");

    auto backdrop = eng::Sprite::create("particle_big.png");
    backdrop->setScale(kBackdropScale, kBackdropScale * me_fScaleY);
    backdrop->setPosition(kCentre);
    scene->addChild(backdrop, kBackdropZ);
    m_pGetReadyBg = backdrop.get();

    auto title = eng::Label::create(LanguageTranslator::getInstance()->getTranslatorStringWithTag("Getready_Loading"),
                                    kTitleFont, kTitleSize);
    title->setPosition(320, kTitleY);
    title->setScale(0);
    title->setColor(me_eColorStartPagesPrim);
    scene->addChild(title, kTitleZ);
    title->runAction(eng::sequence(popIn()));
    // A new countdown overwrites this reference, and the scene may drop the title at any time, so
    // go_321_Animation tests it before use.
    m_pGetReadyLabel = title.get();

    for (int n = 3; n >= 0; --n) {
        float at = kFirstStep + kStepGap * float(3 - n);
        // All steps are scheduled up front: n = 3 waits 0.6 s and n = 0 waits 0.6 + 3 * 0.7 = 2.7
        // s. The lambda copies n because the loop moves on before it runs. The plain scene pointer
        // relies on the action running on that same scene.
        scene->runAction(eng::sequence(eng::delay(at), eng::call([this, n, scene] { go_321_Animation(n, scene); })));
    }
}

void QB_RippleAnimator::go_321_Animation(int n, eng::Node* scene) {
    std::string text;
    if (n != 0) {
        // The title leaves with the last number: this step runs at 2.0 s, so the title starts to
        // shrink at 2.9 s and is gone at 3.1 s, shortly after the start word appears at 2.7 s.
        if (n == 1)
            if (eng::Label* title = m_pGetReadyLabel.get())
                title->runAction(
                    eng::sequence(eng::delay(0.9f), eng::together(eng::scaleTo(0.2f, 0, 0), eng::fadeOut(0.2f))));
        playAlone(kTick);
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", n);
        text = digits;
    } else {
        playAlone(kGo);
        text = LanguageTranslator::getInstance()->getTranslatorStringWithTag("Go_Loading");
    }
    auto label = eng::Label::create(text, kNumberFont, kNumberSize);
    label->setPosition(320, kNumberY);
    label->setScale(0);
    label->setColor(me_eColorStartPagesPrim);
    scene->addChild(label, kNumberZ);
    auto steps = popIn();
    // A label lasts 0.52 + 0.05 + 0.2 = 0.77 s, a little longer than the gap of 0.7 s, so a number
    // is still shrinking as the next one appears. The start word ends at about 3.47 s, just before
    // play starts at 3.5 s; a longer pause here would run into play.
    steps.push_back(eng::delay(0.05f));
    steps.push_back(eng::together(eng::scaleTo(0.2f, 0, 0), eng::fadeOut(0.2f)));
    label->runAction(eng::sequence(std::move(steps)));
}

// --- The reveal ---------------------------------------------------------------------------------------------

void QB_RippleAnimator::reveal(eng::Node* parent, float startScale, float endScale, float growSeconds,
                               float fadeSeconds, int z) {
    auto disc = eng::Sprite::create(kDisc);
    // Without its image the disc is dropped before it joins the parent, so the effect is left out
    // and the caller is not told.
    if (!disc->frame()) {
        eng::debugLog("Error while loading: %s\n", "'WhiteWhole.png'");
        return;
    }
    disc->setPosition(kCentre);
    disc->setScale(startScale);
    parent->addChild(disc, z);
    // The fade starts only when the scaling is done, and the removal must come last, as it ends
    // the node that runs the sequence.
    disc->runAction(eng::sequence(eng::scaleTo(growSeconds, endScale), eng::fadeTo(fadeSeconds, 0), eng::removeSelf()));
}

// Gone after 0.4 + 0.05 = 0.45 s.
void QB_RippleAnimator::BiggerRippleAnimation(eng::Node* parent) { reveal(parent, 1, 20, 0.4f, 0.05f, 7); }

// Here the disc shrinks, from 15 to 0.48, so growSeconds is the time of the shrinking. It is gone
// after 0.5 s.
void QB_RippleAnimator::BiggerRippleAnimationReverse(eng::Node* parent) { reveal(parent, 15, 0.48f, 0.4f, 0.1f, 17); }

// --- Bursts ---------------------------------------------------------------------------------------------------

void QB_RippleAnimator::circleParticleAnmationGrow(eng::Vec2 centre, eng::Node* parent, int z, float radiusY,
                                                   float radiusX, int count, eng::Color3B colour) {
    // Keeps zero out of the division below; a zero or negative count draws nothing.
    if (count < 1)
        return;
    const float step = 360.0f / float(count);
    // Angles run from one step up to the full 360 degrees, so eight circles stand at 45, 90 and so
    // on. With an odd count the first and the last are both large and end up side by side.
    float a = step;
    for (int k = 0; k < count; ++k, a += step) {
        bool even = k % 2 == 0;
        // The small ones land a little left of and below the large ones.
        float shift = even ? 0 : -20;
        // The small circles reach their size after 0.4 s but fly on for 0.5 s like the large ones.
        auto grow = even ? eng::scaleTo(0.5f, 0.12f) : eng::scaleTo(0.4f, 0.07f);
        auto dot = eng::Sprite::create(kCircle);
        dot->setPosition(centre);
        dot->setScale(0, 0);
        dot->setColor(colour);
        parent->addChild(dot, z);
        // radiusX goes with the cosine although radiusY comes first in the parameter list, so
        // callers must mind the order. With centre (320, 568), radiusX 100, radiusY 50 and four
        // circles, the first lands at (320, 618) and the second, a small one, at (200, 548).
        eng::Vec2 target{centre.x + std::cos(a * kDegreesToRadians) * radiusX + shift,
                         centre.y + std::sin(a * kDegreesToRadians) * radiusY + shift};
        dot->runAction(
            eng::sequence(eng::together(grow, eng::fadeOut(0.5f), eng::moveTo(0.5f, target)), eng::removeSelf()));
    }
}

// Each circle is put on the ring at once and only its scale and opacity change, unlike in the two
// bursts that fly outwards. The elastic easing swings past the target size and back while the
// circle fades.
void QB_RippleAnimator::circleParticleAnmationForCT(eng::Vec2 centre, eng::Node* parent, float radius, int count,
                                                    eng::Color3B colour) {
    if (count < 1)
        return;
    const float step = 360.0f / float(count);
    float a = step;
    for (int k = 0; k < count; ++k, a += step) {
        float s = k % 2 == 0 ? 0.2f : 0.1f;
        auto dot = eng::Sprite::create(kCircle);
        dot->setPosition(centre.x + std::cos(a * kDegreesToRadians) * radius,
                         centre.y + std::sin(a * kDegreesToRadians) * radius);
        dot->setScale(0);
        dot->setColor(colour);
        parent->addChild(dot, kRingZ);
        dot->runAction(eng::sequence(
            eng::together(eng::easeElasticOut(eng::scaleTo(0.4f, s, s * me_fScaleY), 0.3f), eng::fadeOut(0.4f)),
            eng::removeSelf()));
    }
}

void QB_RippleAnimator::circleParticleAnmation(eng::Vec2 centre, eng::Node* parent, float radius, int count,
                                               eng::Color3B colour) {
    if (count < 1)
        return;
    const float step = 360.0f / float(count);
    float a = step;
    for (int k = 0; k < count; ++k, a += step) {
        auto dot = eng::Sprite::create(kCircle);
        dot->setPosition(centre);
        // These circles are visible from the start, at a tenth of their size, instead of growing
        // from nothing.
        dot->setScale(0.1f, 0.1f * me_fScaleY);
        dot->setColor(colour);
        parent->addChild(dot);
        eng::Vec2 target{centre.x + std::cos(a * kDegreesToRadians) * radius,
                         centre.y + std::sin(a * kDegreesToRadians) * radius};
        dot->runAction(eng::sequence(
            eng::together(eng::scaleTo(0.5f, k % 2 == 0 ? 0.4f : 0.2f), eng::fadeOut(0.5f), eng::moveTo(0.5f, target)),
            eng::removeSelf()));
    }
}

// --- Touch ripples --------------------------------------------------------------------------------------------

struct QB_RippleAnimator::RippleLook {
    // The three callers fill this struct by position, so a field that is moved or added here must
    // be matched in their braces.
    bool hiddenStencil;
    const char* image;
    float startScale;
    uint8_t startOpacity;
    float endScale;
    float seconds;
};

void QB_RippleAnimator::ripple(const RippleLook& look, float width, float height, eng::Vec2 stencilPos,
                               eng::Vec2 touchPos, eng::Node* parent) {
    auto layer = eng::Layer::create();
    layer->setContentSize({width, height});

    auto stencil = eng::Sprite::create("particle.png");
    stencil->setPosition(stencilPos);
    // The sprite is 64 units wide, so a width of 128 gives a scale of 2 and the stencil covers
    // exactly the rectangle asked for.
    stencil->setScale(width / kParticleSide, height / kParticleSide);
    if (look.hiddenStencil)
        stencil->setOpacity(0);
    auto holder = eng::Node::create();
    holder->addChild(stencil);

    auto clip = eng::ClippingNode::create(holder);
    clip->setInverted(false);
    clip->setAlphaThreshold(0);
    clip->addChild(layer, 1);
    // Clip, holder and layer are not moved here, so stencilPos and touchPos must both be given in
    // the space of parent.
    parent->addChild(clip, 1);

    auto spot = eng::Sprite::create(look.image);
    spot->setPosition(touchPos);
    spot->setScale(look.startScale);
    spot->setOpacity(look.startOpacity);
    spot->setColor(me_eColorRipple);
    layer->addChild(spot);
    spot->runAction(eng::together(eng::scaleTo(look.seconds, look.endScale), eng::fadeTo(look.seconds, 0)));
    // The delay equals the length of the spot's own actions. Removing the clip takes stencil,
    // layer and spot with it, so the spot needs no removal of its own.
    clip->runAction(eng::sequence(eng::delay(look.seconds), eng::removeSelf()));
}

void QB_RippleAnimator::createRipple(float width, float height, eng::Vec2 stencilPos, eng::Vec2 touchPos,
                                     eng::Node* parent) {
    ripple({false, "TouchIcon.png", 0.5f, 32, 8, 0.4f}, width, height, stencilPos, touchPos, parent);
}

// Differs from createRipple in two values: the stencil is hidden and the spot grows to 3 instead
// of 8.
void QB_RippleAnimator::createRippleForGameIcons(float width, float height, eng::Vec2 stencilPos, eng::Vec2 touchPos,
                                                 eng::Node* parent) {
    ripple({true, "TouchIcon.png", 0.5f, 32, 3, 0.4f}, width, height, stencilPos, touchPos, parent);
}

// Starts smaller and more opaque than the other two, at 150 of 255 instead of 32, and is over in
// half their time.
void QB_RippleAnimator::createButtonRipple(float width, float height, eng::Vec2 stencilPos, eng::Vec2 touchPos,
                                           eng::Node* parent) {
    ripple({true, "SmallCircle.png", 0.1f, 150, 2, 0.2f}, width, height, stencilPos, touchPos, parent);
}
