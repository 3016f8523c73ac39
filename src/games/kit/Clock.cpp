// The time bar.

#include "games/kit/Clock.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Sprite.h"

namespace quibbet::kit {

namespace {
// Draws the time bar and moves it by percentage, with a repeating tint as its warning. The
// engine's parent node owns the bar and this object keeps a plain pointer, so methods check it for
// null before create() has run.
constexpr float kScaleX = 10, kScaleY = 1.703f, kFromTop = 50;
constexpr const char* kBeep = "Sound/BeepLast5Seconds.mp3";
} // namespace

void TimeBar::create(eng::Node* parent, int z) {
    auto sprite = eng::Sprite::create("particle.png");
    auto bar = eng::ProgressBar::create(sprite);
    bar->setScale(kScaleX, kScaleY * me_fScaleY);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setColor(me_eColorStartPagesThrd);
    bar->setPercentage(0);
    bar->setPosition(320, 1136 - kFromTop * me_fScaleY);
    bar_ = bar.get();
    parent->addChild(bar, z);
}

void TimeBar::advance(float seconds) {
    if (!bar_ || seconds <= 0)
        return;
    // A limit of 50 seconds gives 100 / 50 = 2 per second, so each tick adds 0.002.
    const float perSecond = 100 / seconds;
    bar_->setPercentage(static_cast<float>(static_cast<double>(bar_->percentage()) + perSecond * 0.001));
}

float TimeBar::percentage() const { return bar_ ? bar_->percentage() : 0; }

void TimeBar::setPercentage(float p) {
    if (bar_)
        bar_->setPercentage(p);
}

bool TimeBar::warn(bool beep, bool stopOthersFirst, float above) {
    const float p = percentage();
    // A bar at exactly `above` does not warn yet. The null test still matters for a negative
    // `above`, since a missing bar reads as 0 %.
    if (!bar_ || !(p > above && p <= 100))
        return false;
    doBlinkAnimationforTimer(kWarnColour, me_eColorStartPagesThrd);
    // Has to come before the beep, which it would otherwise cut off.
    if (stopOthersFirst)
        eng::audio::stopAllEffects();
    if (beep && me_bSound)
        eng::audio::playEffect(kBeep);
    return true;
}

void TimeBar::stopBlink() { StopBlinkAnimationforTimer(me_eColorStartPagesThrd); }

void TimeBar::doBlinkAnimationforTimer(eng::Color3B a, eng::Color3B b) {
    if (!bar_)
        return;
    auto blink = eng::repeatForever(eng::sequence(eng::tintTo(kBlinkStep, a), eng::tintTo(kBlinkStep, b)));
    blink->setTag(kBlinkTag);
    bar_->runAction(blink);
}

void TimeBar::StopBlinkAnimationforTimer(eng::Color3B colour) {
    if (!bar_)
        return;
    // Each warning adds another blink, and a tint stopped midway leaves a mixed colour, so all
    // actions end and the colour is set outright.
    bar_->stopAllActions();
    bar_->setColor(colour);
}

} // namespace quibbet::kit
