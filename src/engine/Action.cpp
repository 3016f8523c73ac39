// Actions: timing of interval and instant actions, sequences that tolerate eased time running past the
// end and back, and the stock actions the games use.

#include "engine/Action.h"

#include "engine/Director.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
// The tolerance is shared by step() and isDone(); both must use the same one, or an action could
// end without its final update(1).
constexpr double kEpsilon = 1e-7; // time sums of 1/60 s must land on whole durations
constexpr float kPi = std::numbers::pi_v<float>;
} // namespace

// Keeps a plain pointer and no reference to the node. Overrides call this first, because their
// update() reads target_.
void Action::start(Node* target) { target_ = target; }
void Action::stop() {}

// --- Interval and instant --------------------------------------------------------------------------------

void IntervalAction::start(Node* target) {
    Action::start(target);
    // Starting again from zero is what lets Repeat and RepeatForever run the same object many
    // times.
    elapsed_ = 0;
}

// Adds dt to elapsed_ without a cap, so that excess() can tell how far the last step went too far,
// while update() sees at most 1. For a duration of 0.5, an elapsed time of 0.51 gives update(1)
// and an excess of 0.01.
void IntervalAction::step(float dt) {
    elapsed_ += dt;
    // A zero or negative duration has no fraction to compute; it goes straight to the end state,
    // and isDone() agrees at once.
    if (duration_ <= 0) {
        update(1);
        return;
    }
    double t = elapsed_ / duration_;
    // Snaps to exactly 1, since Sequence, Ease, Jump and Blink do their closing work only on t >=
    // 1.
    if (elapsed_ >= duration_ - kEpsilon)
        t = 1;
    update(float(std::min(1.0, t)));
}

bool IntervalAction::isDone() const { return duration_ <= 0 || elapsed_ >= duration_ - kEpsilon; }

// Held at 0 because the tolerance lets an action finish a hair before its full duration.
double IntervalAction::excess() const { return std::max(0.0, elapsed_ - duration_); }

void InstantAction::start(Node* target) {
    Action::start(target);
    done_ = false;
}

void InstantAction::step(float) { update(1); }

// Ignores the time fraction and performs once per start(). The flag goes up before perform(), so a
// callback that leads back here does not perform twice.
void InstantAction::update(float) {
    if (done_)
        return;
    done_ = true;
    perform();
}

namespace {

class Delay final : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
};

class Call final : public InstantAction {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void perform() override {
        if (fn_)
            fn_();
    }

private:
    std::function<void()> fn_;
};

class Visibility final : public InstantAction {
public:
    explicit Visibility(bool v) : visible_(v) {}

protected:
    void perform() override {
        if (target_)
            target_->setVisible(visible_);
    }

private:
    bool visible_;
};

class RemoveSelf final : public InstantAction {
protected:
    void perform() override {
        // Detach without stopping: the rest of the sequence that runs this still runs, off the tree.
        if (target_) {
            // Must come before the removal: it takes a counted reference, so the node outlives the
            // one its parent lets go, and it marks the node so that Director::updateTickers()
            // keeps stepping its actions outside a scene.
            Director::get().keepFinishing(target_);
            target_->removeFromParent(false);
        }
    }
};

} // namespace

// --- Sequence --------------------------------------------------------------------------------------------

namespace {
// Negative durations, which mark endless actions, count as 0 here and in the start times below.
float totalDuration(const std::vector<Ptr<Action>>& v) {
    float d = 0;
    for (auto& a : v)
        d += std::max(0.0f, a->duration());
    return d;
}
} // namespace

// The total is taken before the list is moved, as the base is initialised first. Each start is a
// fraction of the total: children of 1, 0 and 3 seconds give starts 0, 0.25 and 0.25.
Sequence::Sequence(std::vector<Ptr<Action>> actions)
    : IntervalAction(totalDuration(actions)), actions_(std::move(actions)) {
    float at = 0;
    for (auto& a : actions_) {
        // When the whole sequence takes no time, all starts are 0, so update() picks the last
        // child and runs the earlier ones on the way.
        starts_.push_back(duration_ > 0 ? at / duration_ : 0);
        at += std::max(0.0f, a->duration());
    }
}

// The children are not started here. Each starts when update() reaches it, so it reads the node's
// position, scale or colour as its predecessors left them.
void Sequence::start(Node* target) {
    IntervalAction::start(target);
    begun_.assign(actions_.size(), false);
    finished_.assign(actions_.size(), false);
    current_ = -1;
}

void Sequence::update(float t) {
    if (actions_.empty())
        return;
    Node* target = target_;
    // The child whose span holds t; zero-length children at t belong to it too, so leading and trailing
    // calls fire. Eased time may run past 1 or back below a child's start.
    int n = int(actions_.size());
    int k = 0;
    // Takes the last child that has started, so ties go to the later one. With starts 0, 0.25 and
    // 0.25, t = 0.25 picks the third, and the loop below fires the zero-length second on the way.
    // The small tolerance absorbs rounding in the fractions.
    for (int i = 0; i < n; ++i)
        if (starts_[i] <= t + 1e-6f)
            k = i;
    if (t >= 1)
        k = n - 1;
    // Starts a child on its first use and then sets its state. A child without length gets
    // update(1) once per run of the sequence, even if eased time crosses it again.
    auto run = [&](int i, float local) {
        Action* a = actions_[i].get();
        if (!begun_[i]) {
            begun_[i] = true;
            a->start(target);
        }
        bool instant = a->duration() <= 0;
        if (instant) {
            if (!finished_[i]) {
                finished_[i] = true;
                a->update(1);
            }
            return;
        }
        a->update(local);
    };
    // Converts the sequence's fraction to the child's own. With 1, 0 and 3 seconds, t = 0.625 is
    // second 2.5, so the last child gets (0.625 - 0.25) / 0.75 = 0.5. The result is not clamped,
    // so an easing's overshoot reaches the child.
    auto localTime = [&](int i) {
        float d = actions_[i]->duration();
        if (d <= 0 || duration_ <= 0)
            return 1.0f;
        float span = d / duration_;
        return (t - starts_[i]) / span;
    };
    // Bring everything before k to its end, in order (again, if eased time ran back into it).
    for (int i = std::max(0, current_); i < k; ++i) {
        // One long step may pass several children. Each is still started and brought to exactly 1
        // before the next reads its start values.
        run(i, 1);
        // A child that eased time ran back into was stopped the first time; finished_ prevents a
        // second stop.
        if (actions_[i]->duration() > 0 && !finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    // Goes from the latest child down, so where several change the same property, the earliest of
    // them writes last.
    if (k < current_) {
        // Time ran backwards into an earlier child: let the later ones show their start again.
        for (int i = current_; i > k; --i)
            if (actions_[i]->duration() > 0 && begun_[i])
                actions_[i]->update(0);
    }
    current_ = k;
    run(k, localTime(k));
    if (t >= 1 && actions_[k]->duration() > 0 && !finished_[k]) {
        finished_[k] = true;
        actions_[k]->stop();
    }
}

// Stops only a child caught midway. Children not yet reached were never started, and finished ones
// have had their stop().
void Sequence::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (begun_[i] && !finished_[i] && actions_[i]->duration() > 0)
            actions_[i]->stop();
}

// --- Together --------------------------------------------------------------------------------------------

Together::Together(std::vector<Ptr<Action>> actions)
    : IntervalAction([&] {
          // Lasts as long as its longest child. Counting from 0 leaves out negative durations, and
          // the lambda reads the list before it is moved into actions_.
          float d = 0;
          for (auto& a : actions)
              d = std::max(d, a->duration());
          return d;
      }()),
      actions_(std::move(actions)) {}

// All children start before one of them updates, so each reads the node's state as it was before
// the group changed it.
void Together::start(Node* target) {
    IntervalAction::start(target);
    for (auto& a : actions_)
        a->start(target);
}

void Together::update(float t) {
    for (auto& a : actions_) {
        float d = a->duration();
        // Rescales to the child's length. For children of 1 and 4 seconds, t = 0.5 is second 2:
        // the first is held at 1 and the second gets 0.5.
        float local = (d <= 0 || duration_ <= 0) ? 1 : std::min(1.0f, t * duration_ / d);
        // A zero-length child waits for time to move, so an update(0) does not set off its call.
        if (d <= 0 && t <= 0)
            continue;
        a->update(local);
    }
}

void Together::stop() {
    for (auto& a : actions_)
        a->stop();
}

// --- Repeats ---------------------------------------------------------------------------------------------

Repeat::Repeat(Ptr<Action> inner, int times)
    : IntervalAction(std::max(0.0f, inner->duration()) * float(std::max(1, times))), inner_(std::move(inner)),
      times_(std::max(1, times)) {}

void Repeat::start(Node* target) {
    IntervalAction::start(target);
    done_ = 0;
    inner_->start(target);
}

// Scaled time counts passes: with 3 repeats, t = 0.5 gives 1.5, so one pass is finished and the
// second stands at 0.5. The loop closes several passes if one step spans them, and runs all of
// them at once when the inner action has no length.
void Repeat::update(float t) {
    float scaled = t * float(times_);
    while (done_ < times_ && scaled >= float(done_ + 1) - 1e-6f) {
        inner_->update(1);
        inner_->stop();
        ++done_;
        // Each new pass takes fresh start values, so a repeated moveBy goes on from where the last
        // pass ended.
        if (done_ < times_)
            inner_->start(target_);
    }
    if (done_ < times_)
        inner_->update(scaled - float(done_));
}

void Repeat::stop() {
    if (done_ < times_)
        inner_->stop();
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

// Steps the inner action directly, as there is no total length to take a fraction of. Overshoot is
// passed to the next pass to keep the rhythm: if a 0.04 s action ends at 0.05 s, the next pass
// begins 0.01 s in.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (inner_->isDone()) {
        double over = 0;
        if (auto* iv = dynamic_cast<IntervalAction*>(inner_.get()))
            over = iv->excess();
        inner_->stop();
        inner_->start(target_);
        if (over > 0)
            inner_->step(float(over));
    }
}

void RepeatForever::stop() { inner_->stop(); }

// --- Easing ----------------------------------------------------------------------------------------------

Ease::Ease(Ptr<Action> inner, std::function<float(float)> curve)
    : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

void Ease::start(Node* target) {
    IntervalAction::start(target);
    inner_->start(target);
}

// The end is passed as exactly 1 whatever the curve returns there, so the inner action can finish.
// In between, the curve may give values below 0 or above 1, and these go through unclamped.
void Ease::update(float t) { inner_->update(t >= 1 ? 1 : curve_(t)); }

void Ease::stop() { inner_->stop(); }

float elasticIn(float t, float period) {
    if (t <= 0 || t >= 1)
        return t;
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
}

// Swings past the target and settles. With period 0.3, t = 0.1 gives 0.5 * sin(30 degrees) + 1 =
// 1.25. The ends return t itself because the formula only comes near 0 and 1 there.
float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1)
        return t;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}

float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// --- Stock actions ---------------------------------------------------------------------------------------

namespace {

// Both forms reduce to a start point and an offset taken at start(). The position is computed
// afresh from these, so overshoot and backward time work, but two such moves running at once
// overwrite each other.
class MoveTo final : public IntervalAction {
public:
    MoveTo(float d, Vec2 v, bool relative) : IntervalAction(d), value_(v), relative_(relative) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->position();
        delta_ = relative_ ? value_ : value_ - from_;
    }
    void update(float t) override {
        if (target_)
            target_->setPosition(from_ + delta_ * t);
    }

private:
    Vec2 value_, from_, delta_;
    bool relative_;
};

class Jump final : public IntervalAction {
public:
    Jump(float d, Vec2 v, float h, int jumps, bool relative)
        : IntervalAction(d), value_(v), height_(h), jumps_(std::max(1, jumps)), relative_(relative) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->position();
        delta_ = relative_ ? value_ : value_ - from_;
    }
    void update(float t) override {
        if (!target_)
            return;
        float frac = std::fmod(t * float(jumps_), 1.0f);
        // Past the end under an easing, the arc is left out and the node follows the straight line
        // only.
        if (t >= 1)
            frac = 0;
        // A parabola that is 0 at both ends of a jump and height_ in its middle. With 2 jumps, t =
        // 0.25 gives frac 0.5, the top of the first.
        float y = height_ * 4 * frac * (1 - frac);
        target_->setPosition(from_ + delta_ * t + Vec2{0, y});
    }

private:
    Vec2 value_, from_, delta_;
    float height_;
    int jumps_;
    bool relative_;
};

class ScaleTo final : public IntervalAction {
public:
    ScaleTo(float d, float sx, float sy, bool relative) : IntervalAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        fx_ = t->scaleX();
        fy_ = t->scaleY();
        // Relative values multiply the scale found at start: a factor of 2 on a node at 0.5 ends
        // at 1.
        tx_ = relative_ ? fx_ * sx_ : sx_;
        ty_ = relative_ ? fy_ * sy_ : sy_;
    }
    void update(float t) override {
        if (target_)
            target_->setScale(fx_ + (tx_ - fx_) * t, fy_ + (ty_ - fy_) * t);
    }

private:
    float sx_, sy_, fx_ = 1, fy_ = 1, tx_ = 1, ty_ = 1;
    bool relative_;
};

class RotateTo final : public IntervalAction {
public:
    RotateTo(float d, float deg, bool turn) : IntervalAction(d), to_(deg), turn_(turn) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = turn_ ? t->turn() : t->rotation();
        // A turn covers the plain difference, so from 0 to 270 it passes through all 270 degrees.
        if (turn_) {
            delta_ = to_ - from_;
            return;
        }
        // The short way round, as a dial would turn, from wherever the node stands now.
        float diff = std::fmod(to_ - from_, 360.0f);
        // From 350 to 10 the difference is -340, which becomes +20, so the node ends at 370, the
        // same direction as 10.
        if (diff > 180)
            diff -= 360;
        if (diff < -180)
            diff += 360;
        delta_ = diff;
    }
    void update(float t) override {
        if (!target_)
            return;
        if (turn_)
            target_->setTurn(from_ + delta_ * t);
        else
            target_->setRotation(from_ + delta_ * t);
    }

private:
    float to_, from_ = 0, delta_ = 0;
    bool turn_;
};

/// Adds its turn to whatever the rotation is, so that turns running together add up.
class RotateBy final : public IntervalAction {
public:
    RotateBy(float d, float deg) : IntervalAction(d), by_(deg) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        last_ = 0;
    }
    void update(float t) override {
        if (!target_)
            return;
        // Adds only the share since the last update: a turn of 90 going from t = 0.25 to 0.5 adds
        // 22.5 degrees. Time running back subtracts again.
        target_->setRotation(target_->rotation() + by_ * (t - last_));
        last_ = t;
    }

private:
    float by_, last_ = 0;
};

class FadeTo final : public IntervalAction {
public:
    FadeTo(float d, uint8_t o) : IntervalAction(d), to_(o) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->opacity();
    }
    void update(float t) override {
        // Clamped before the cast, since an easing can overshoot and a float outside 0 to 255 has
        // no defined conversion to uint8_t.
        if (target_)
            target_->setOpacity(uint8_t(std::clamp(from_ + (float(to_) - from_) * t, 0.0f, 255.0f)));
    }

private:
    uint8_t to_;
    float from_ = 255;
};

class TintTo final : public IntervalAction {
public:
    TintTo(float d, Color3B c) : IntervalAction(d), to_(c) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        from_ = t->color();
    }
    void update(float t) override {
        if (!target_)
            return;
        auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::clamp(a + (float(b) - a) * t, 0.0f, 255.0f)); };
        target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

private:
    Color3B to_, from_;
};

class Blink final : public IntervalAction {
public:
    Blink(float d, int times) : IntervalAction(d), times_(std::max(1, times)) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        wasVisible_ = t->isVisible();
    }
    void update(float t) override {
        if (!target_)
            return;
        if (t >= 1) {
            target_->setVisible(wasVisible_);
            return;
        }
        float slice = 1.0f / float(times_);
        // Each blink hides the node first and then shows it. With 2 blinks a slice is 0.5, so the
        // node is hidden up to t = 0.25 and shown until 0.5.
        target_->setVisible(std::fmod(t, slice) > slice / 2);
    }
    // Restores visibility when the blink is cut short in a hidden half.
    void stop() override {
        if (target_)
            target_->setVisible(wasVisible_);
    }

private:
    int times_;
    bool wasVisible_ = true;
};

// Lets a timeline on one node drive another. It reports the inner action's duration so that a
// sequence can place it, and holds the other node weakly: once that node is gone, the time still
// passes but nothing is changed.
class OnTarget final : public IntervalAction {
public:
    OnTarget(Node* other, Ptr<Action> inner)
        : IntervalAction(inner->duration()), other_(other), inner_(std::move(inner)) {}
    void start(Node* t) override {
        IntervalAction::start(t);
        if (Node* o = other_.get())
            inner_->start(o);
    }
    void update(float t) override {
        if (other_.get())
            inner_->update(t);
    }
    void stop() override {
        if (other_.get())
            inner_->stop();
    }

private:
    Weak<Node> other_;
    Ptr<Action> inner_;
};

} // namespace

Ptr<Action> delay(float s) { return make<Delay>(s); }
Ptr<Action> call(std::function<void()> fn) { return make<Call>(std::move(fn)); }
Ptr<Action> sequence(std::vector<Ptr<Action>> actions) { return make<Sequence>(std::move(actions)); }
Ptr<Action> together(std::vector<Ptr<Action>> actions) { return make<Together>(std::move(actions)); }
Ptr<Action> repeat(Ptr<Action> a, int times) { return make<Repeat>(std::move(a), times); }
Ptr<Action> repeatForever(Ptr<Action> a) { return make<RepeatForever>(std::move(a)); }
Ptr<Action> moveTo(float s, Vec2 to) { return make<MoveTo>(s, to, false); }
Ptr<Action> moveBy(float s, Vec2 by) { return make<MoveTo>(s, by, true); }
Ptr<Action> jumpTo(float s, Vec2 to, float h, int j) { return make<Jump>(s, to, h, j, false); }
Ptr<Action> jumpBy(float s, Vec2 by, float h, int j) { return make<Jump>(s, by, h, j, true); }
Ptr<Action> scaleTo(float s, float k) { return make<ScaleTo>(s, k, k, false); }
Ptr<Action> scaleTo(float s, float sx, float sy) { return make<ScaleTo>(s, sx, sy, false); }
Ptr<Action> scaleBy(float s, float sx, float sy) { return make<ScaleTo>(s, sx, sy, true); }
Ptr<Action> rotateTo(float s, float deg) { return make<RotateTo>(s, deg, false); }
Ptr<Action> rotateBy(float s, float deg) { return make<RotateBy>(s, deg); }
Ptr<Action> turnTo(float s, float deg) { return make<RotateTo>(s, deg, true); }
Ptr<Action> fadeTo(float s, uint8_t o) { return make<FadeTo>(s, o); }
// Starts from the opacity the node has, so a node meant to appear must be set to 0 beforehand.
Ptr<Action> fadeIn(float s) { return make<FadeTo>(s, 255); }
Ptr<Action> fadeOut(float s) { return make<FadeTo>(s, 0); }
Ptr<Action> tintTo(float s, Color3B c) { return make<TintTo>(s, c); }
Ptr<Action> blink(float s, int times) { return make<Blink>(s, times); }
Ptr<Action> show() { return make<Visibility>(true); }
Ptr<Action> hide() { return make<Visibility>(false); }
Ptr<Action> removeSelf() { return make<RemoveSelf>(); }
Ptr<Action> easeElasticIn(Ptr<Action> a, float p) {
    return make<Ease>(std::move(a), [p](float t) { return elasticIn(t, p); });
}
Ptr<Action> easeElasticOut(Ptr<Action> a, float p) {
    return make<Ease>(std::move(a), [p](float t) { return elasticOut(t, p); });
}
Ptr<Action> easeIn(Ptr<Action> a, float rate) {
    return make<Ease>(std::move(a), [rate](float t) { return std::pow(t, rate); });
}
// The inverse power of easeIn: with rate 2, t = 0.5 gives about 0.71 here and 0.25 there. The rate
// must not be 0.
Ptr<Action> easeOut(Ptr<Action> a, float rate) {
    return make<Ease>(std::move(a), [rate](float t) { return std::pow(t, 1 / rate); });
}
Ptr<Action> easeSineInOut(Ptr<Action> a) { return make<Ease>(std::move(a), sineInOut); }
Ptr<Action> on(Node* target, Ptr<Action> a) { return make<OnTarget>(target, std::move(a)); }

} // namespace eng
