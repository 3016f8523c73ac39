// The time bar.

#include "games/kit/Clock.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Sprite.h"

namespace quibbet::kit {

namespace {
constexpr float kScaleX = 10, kFromTop = 50;
constexpr double kScaleY = 1.703; // as the top bar's height
constexpr const char* kBeep = "Sound/BeepLast5Seconds.mp3";
} // namespace

void TimeBar::create(eng::Node* parent, int z) {
    auto sprite = eng::Sprite::create("particle.png");
    auto bar = eng::ProgressBar::create(sprite);
    // Worked out as the top bar's height is, so that the bar covers it exactly on every screen.
    bar->setScale(kScaleX, static_cast<float>(static_cast<double>(me_fScaleY) * kScaleY));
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
    if (!bar_ || !(p > above && p <= 100))
        return false;
    blink(bar_, kWarnColour, me_eColorStartPagesThrd);
    if (stopOthersFirst)
        eng::audio::stopAllEffects();
    if (beep && me_bSound)
        eng::audio::playEffect(kBeep);
    return true;
}

void TimeBar::stopBlink() { stopBlink(me_eColorStartPagesThrd); }

void TimeBar::stopBlink(eng::Color3B colour) {
    if (!bar_)
        return;
    bar_->stopAllActions();
    bar_->setColor(colour);
}

void TimeBar::blink(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second) {
    if (!bar)
        return;
    auto action = eng::repeatForever(eng::sequence(eng::tintTo(kBlinkStep, first), eng::tintTo(kBlinkStep, second)));
    action->setTag(kBlinkTag);
    bar->runAction(action);
}

} // namespace quibbet::kit
