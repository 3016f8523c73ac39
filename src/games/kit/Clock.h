#pragma once
/// The clocks of the games: the whole-second counter fed by the 1 ms tick, and the time bar over the top
/// bar that fills while time passes. Both keep the single precision the games have always counted in: the
/// fraction is a float summed from 0.001f, which reaches 1 only at the 1,001st tick, so a "second" of
/// play is 1,001 ms. The bar adds (100 / T) x 0.001 per tick, the quotient in float and the sum in
/// double, stored back as float. Times are seconds.

#include "engine/Types.h"
#include "engine/Widgets.h"

namespace quibbet::kit {

/// Counts whole seconds from ticks. The fraction is not reset between questions unless the game says so.
class SecondClock {
public:
    /// Adds one tick; true when it completes a whole second (the fraction then starts again at 0).
    bool tick(float dt) {
        fraction_ += dt;
        if (fraction_ >= 1) {
            fraction_ = 0;
            return true;
        }
        return false;
    }
    float fraction() const { return fraction_; }
    void reset() { fraction_ = 0; }

private:
    float fraction_ = 0;
};

/// The bar that fills the top bar from the left in T seconds and then stands at 100.
class TimeBar {
public:
    static constexpr int kBlinkTag = 11;
    static constexpr float kBlinkStep = 0.225f;
    static constexpr float kWarnAbove = 80;
    static constexpr eng::Color3B kWarnColour{226, 43, 41};

    /// Builds the bar on `parent` at z: "particle.png", dark primary colour, percentage 0.
    void create(eng::Node* parent, int z);
    eng::ProgressBar* bar() const { return bar_; }
    bool exists() const { return bar_ != nullptr; }

    /// One tick's worth for a limit of T seconds. A limit of 0 or less does not move the bar.
    void advance(float seconds);
    float percentage() const;
    bool full() const { return percentage() == 100.0f; }
    void setPercentage(float p);

    /// The warning: one more forever-blink between the warning colour and the dark primary colour (and
    /// the beep, when sound is on) for a bar above `above` % (80 unless the game says) and at most 100 %.
    /// With `stopOthersFirst` every effect stops before the beep, whether sound is on or not. Returns
    /// whether it warned.
    bool warn(bool beep, bool stopOthersFirst = false, float above = kWarnAbove);
    /// Ends every blink and gives the bar `colour` (its own dark primary colour unless the game says).
    void stopBlink();
    void stopBlink(eng::Color3B colour);

    /// A blink that never ends on `bar`: a tint to `first`, then one to `second`, a step each, tagged as
    /// the warning's blink.
    static void blink(eng::ProgressBar* bar, eng::Color3B first, eng::Color3B second);
    /// The memory games' names for the two above: a forever-blink between `a` and `b` on this bar, and
    /// stopping everything it runs with `colour` given back.
    void doBlinkAnimationforTimer(eng::Color3B a, eng::Color3B b) { blink(bar_, a, b); }
    void StopBlinkAnimationforTimer(eng::Color3B colour) { stopBlink(colour); }

private:
    eng::ProgressBar* bar_ = nullptr; // a child of its parent
};

} // namespace quibbet::kit
