#pragma once
/// Actions change a node over time. They run on their node in the order started, a step each frame, and
/// never inside the call that starts them. Durations are seconds.

#include "engine/Ref.h"
#include "engine/Types.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace eng {

class Node;

class Action : public RefCounted {
public:
    /// Binds the action to its node and takes start values; called at its first step (or when a sequence
    /// reaches it).
    virtual void start(Node* target);
    /// Advances by dt seconds.
    virtual void step(float dt) = 0;
    /// Sets the state for time fraction t (0..1, possibly beyond under an easing).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    /// Called when the action ends or is stopped.
    virtual void stop();
    /// Seconds the action lasts; 0 for instant actions, negative for endless ones.
    virtual float duration() const { return 0; }

    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    bool started() const { return started_; }
    bool stopped() const { return stopped_; }

protected:
    Node* target_ = nullptr;

private:
    friend class Node;
    int tag_ = -1;
    bool started_ = false;
    bool stopped_ = false;
};

/// An action with a fixed duration; subclass and override `update` for a custom one.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }
    /// The overshoot past the end after the last step, for repeats.
    double excess() const;

protected:
    float duration_;
    double elapsed_ = 0;
};

/// An action that happens in one go at its first step.
class InstantAction : public Action {
public:
    void step(float) override;
    void update(float t) override;
    bool isDone() const override { return done_; }
    void start(Node* target) override;

protected:
    virtual void perform() = 0;
    bool done_ = false;
};

class Sequence : public IntervalAction {
public:
    explicit Sequence(std::vector<Ptr<Action>> actions);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<Ptr<Action>> actions_;
    std::vector<float> starts_; // start of each child as a fraction of the whole
    std::vector<bool> begun_, finished_;
    int current_ = -1;
};

class Together : public IntervalAction {
public:
    explicit Together(std::vector<Ptr<Action>> actions);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<Ptr<Action>> actions_;
};

class Repeat : public IntervalAction {
public:
    Repeat(Ptr<Action> inner, int times);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Ptr<Action> inner_;
    int times_, done_ = 0;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(Ptr<Action> inner) : inner_(std::move(inner)) {}
    void start(Node* target) override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    void stop() override;
    float duration() const override { return -1; }

private:
    Ptr<Action> inner_;
};

/// Wraps an interval action and reshapes its time.
class Ease : public IntervalAction {
public:
    Ease(Ptr<Action> inner, std::function<float(float)> curve);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Ptr<Action> inner_;
    std::function<float(float)> curve_;
};

// --- Easing curves (t from 0 to 1) ------------------------------------------------------------------------
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float sineInOut(float t);

// --- Building timelines ------------------------------------------------------------------------------------
Ptr<Action> delay(float seconds);
Ptr<Action> call(std::function<void()> fn);
Ptr<Action> sequence(std::vector<Ptr<Action>> actions);
template <class... A> Ptr<Action> sequence(Ptr<Action> first, A... rest) {
    return sequence(std::vector<Ptr<Action>>{std::move(first), Ptr<Action>(std::move(rest))...});
}
Ptr<Action> together(std::vector<Ptr<Action>> actions);
template <class... A> Ptr<Action> together(Ptr<Action> first, A... rest) {
    return together(std::vector<Ptr<Action>>{std::move(first), Ptr<Action>(std::move(rest))...});
}
Ptr<Action> repeat(Ptr<Action> action, int times);
Ptr<Action> repeatForever(Ptr<Action> action);
Ptr<Action> moveTo(float seconds, Vec2 to);
Ptr<Action> moveBy(float seconds, Vec2 by);
Ptr<Action> jumpTo(float seconds, Vec2 to, float height, int jumps);
Ptr<Action> jumpBy(float seconds, Vec2 by, float height, int jumps);
Ptr<Action> scaleTo(float seconds, float s);
Ptr<Action> scaleTo(float seconds, float sx, float sy);
Ptr<Action> scaleBy(float seconds, float sx, float sy);
Ptr<Action> rotateTo(float seconds, float degreesClockwise);
/// Turns by an amount; several turns running at once on a node add up.
Ptr<Action> rotateBy(float seconds, float degreesClockwise);
/// Turns about the vertical axis to an angle (see Node::setTurn).
Ptr<Action> turnTo(float seconds, float degrees);
Ptr<Action> fadeTo(float seconds, uint8_t opacity);
Ptr<Action> fadeIn(float seconds);
Ptr<Action> fadeOut(float seconds);
Ptr<Action> tintTo(float seconds, Color3B color);
Ptr<Action> blink(float seconds, int times);
Ptr<Action> show();
Ptr<Action> hide();
/// Detaches the node from its parent; the rest of the sequence still runs.
Ptr<Action> removeSelf();
Ptr<Action> easeElasticIn(Ptr<Action> action, float period = 0.3f);
Ptr<Action> easeElasticOut(Ptr<Action> action, float period = 0.3f);
/// t to the power of `rate`.
Ptr<Action> easeIn(Ptr<Action> action, float rate);
Ptr<Action> easeOut(Ptr<Action> action, float rate);
Ptr<Action> easeSineInOut(Ptr<Action> action);
/// Runs an action on another node (for timelines that move several nodes).
Ptr<Action> on(Node* target, Ptr<Action> action);

} // namespace eng
