#pragma once
/// Runs the game: the scene stack, the fixed 1/60 s step and its order (input, actions, schedules, the
/// pending scene change), and drawing. There is one director, on the main thread.

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class RenderQueue;

class Director {
public:
    static Director& get();

    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr Size kDesignSize{640, 1136};
    /// Game time runs in units of 1/60000 s, so that both a step (1000) and a millisecond (60) are whole.
    static constexpr int64_t kUnitsPerSecond = 60000;
    static constexpr int64_t kUnitsPerStep = 1000;

    /// Drops every scene and pending change and forgets all nodes; the state of a fresh process.
    void reset();

    // --- Scenes -----------------------------------------------------------------------------------------
    /// Shows a scene at once, in place of the whole stack.
    void runScene(const Ptr<Scene>& scene);
    /// These take effect at the end of the present step; the last replacement wins.
    void replaceScene(Ptr<Scene> scene);
    /// Replaces with the new scene sliding in from the right over `seconds`.
    void replaceSceneSlideIn(Ptr<Scene> scene, float seconds);
    void pushScene(Ptr<Scene> scene);
    void popScene();
    /// The scene takes the place of the whole stack, the scenes pushed under the running one included.
    /// Between steps it is shown at once, so that the scenes it ends get no further input or time; asked for
    /// during a step or a scene change, it takes effect at the end of the step like the changes above.
    void replaceStack(Ptr<Scene> scene);
    Scene* runningScene() const;
    size_t sceneDepth() const { return stack_.size(); }

    // --- Time -------------------------------------------------------------------------------------------
    /// One step of 1/60 s: input, actions, schedules, the pending scene change.
    void step();
    uint64_t steps() const { return steps_; }
    /// Stops and restarts stepping (the app in the background). While stopped, step() does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // --- Input (handled at the next step) ---------------------------------------------------------------
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    /// A position in design units.
    void queueTouch(TouchPhase phase, Vec2 location, int id = 0);
    void queueKey(KeyCode key, bool pressed);
    /// The wheel over a position in design units; `amount` as in `Wheel`. It goes to the top-most wheel
    /// listener that uses it, and is never a touch.
    void queueWheel(Vec2 location, Vec2 amount);

    // --- Drawing ----------------------------------------------------------------------------------------
    /// Fills the queue with the present frame of the running scene (and an outgoing one while sliding).
    void draw(RenderQueue& queue);
    /// Frame size in pixels; the design space is stretched to it in x and y.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }

    /// Work to run at the end of every step (settings flush, delivery of finished downloads).
    void addStepHook(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }

    // --- Used by nodes ----------------------------------------------------------------------------------
    void addTicker(Node* node);
    /// A node that remove-self took out of the tree: its remaining actions still run, then it is let go.
    void keepFinishing(Node* node);
    void removeTicker(Node* node);
    uint64_t nextArrival() { return ++arrival_; }
    int64_t now() const { return units_; }

private:
    Director() = default;
    struct Change {
        enum Kind { Replace, Push, Pop, Stack } kind;
        Ptr<Scene> scene;
        float slide = 0;
    };
    void dispatchInput();
    void dispatchTouch(TouchPhase phase, const Touch& touch);
    void dispatchWheel(const Wheel& wheel);
    /// Forgets the touch in progress. Its listeners that are still in a scene hear it cancelled, so that none
    /// waits for its end for ever (a menu holds the pressed item until then): the running scene changed under
    /// the finger, or a new touch began before the last one ended.
    void cancelClaims();
    void updateTickers();
    void applyChanges();
    void enter(Scene* s);
    void exit(Scene* s);

    std::vector<Ptr<Scene>> stack_;
    std::vector<Change> changes_;
    Ptr<Scene> outgoing_; // the scene sliding out
    double slideTime_ = 0, slideLength_ = 0;

    std::vector<Node*> tickers_;
    std::vector<Ptr<Node>> finishing_;
    bool tickersHaveHoles_ = false;

    struct QueuedTouch {
        TouchPhase phase;
        Vec2 location;
        int id;
    };
    struct QueuedKey {
        KeyCode key;
        bool pressed;
    };
    std::vector<QueuedTouch> touches_;
    std::vector<QueuedKey> keys_;
    std::vector<Wheel> wheels_;
    struct Claim {
        Ptr<TouchListener> listener;
        Ptr<Node> owner;
    };
    std::vector<Claim> claims_;
    Touch touch_;

    std::vector<std::function<void()>> hooks_;
    uint64_t steps_ = 0, arrival_ = 0;
    int64_t units_ = 0;
    bool animating_ = true;
    int busy_ = 0; // inside a step or a scene change
    Size frameSize_{640, 1136};
};

} // namespace eng
