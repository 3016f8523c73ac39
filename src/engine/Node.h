#pragma once
/// The scene tree's node: a transform, children in z order, actions, schedules and input listeners.
/// Positions are design units with y up; rotations are degrees clockwise; times are seconds.

#include "engine/Ref.h"
#include "engine/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Action;
class Scene;
class RenderQueue;
class TouchListener;
class KeyListener;
class WheelListener;

inline constexpr int kNoTag = -1;

class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    static Ptr<Node> create() { return make<Node>(); }
    /// How many nodes exist right now, in a tree or not.
    static int64_t liveCount();

    // --- Tree -------------------------------------------------------------------------------------------
    void addChild(const Ptr<Node>& child, int z = 0, int tag = kNoTag);
    /// Detaches this node; with `cleanup`, its actions and schedules (and its subtree's) are stopped.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const;
    template <class T> T* childByTag(int tag) const { return dynamic_cast<T*>(childByTag(tag)); }
    /// The scene this node is in while that scene is on the stack; null otherwise.
    Scene* scene() const { return scene_; }
    bool isRunning() const { return scene_ != nullptr; }

    // --- Transform --------------------------------------------------------------------------------------
    void setPosition(Vec2 p) {
        position_ = p;
        dirty();
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 position() const { return position_; }
    void setAnchor(Vec2 a) {
        anchor_ = a;
        dirty();
    }
    Vec2 anchor() const { return anchor_; }
    /// When set, the position places the node's lower-left corner while scale and rotation still pivot
    /// about the anchor (layers work this way).
    void setIgnoreAnchorForPosition(bool v) {
        ignoreAnchor_ = v;
        dirty();
    }
    void setScale(float s) {
        scaleX_ = scaleY_ = s;
        dirty();
    }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        dirty();
    }
    void setScaleX(float s) {
        scaleX_ = s;
        dirty();
    }
    void setScaleY(float s) {
        scaleY_ = s;
        dirty();
    }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// Only meaningful when both scales are equal.
    float scale() const { return scaleX_; }
    void setRotation(float degreesClockwise) {
        rotation_ = degreesClockwise;
        dirty();
    }
    float rotation() const { return rotation_; }
    /// A turn about the vertical axis through the anchor, in degrees: the node is squashed by its cosine and
    /// mirrored past 90 degrees.
    void setTurn(float degrees) {
        turn_ = degrees;
        dirty();
    }
    float turn() const { return turn_; }
    void setContentSize(Size s) {
        contentSize_ = s;
        dirty();
        onContentSizeChanged();
    }
    Size contentSize() const { return contentSize_; }

    /// The transform from this node's space to its parent's.
    const Affine& localTransform() const;
    /// The transform from this node's space to the scene's (design units).
    Affine worldTransform() const;
    /// The content rectangle in the parent's space (also for a hidden node).
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// False when the node is squashed to nothing (a scale of 0 somewhere up the tree).
    bool tryConvertToNodeSpace(Vec2 world, Vec2& local) const;
    /// True when the world point lies on the node's content rectangle, through every ancestor's transform.
    bool hitTest(Vec2 world) const;

    // --- Order, identity, look --------------------------------------------------------------------------
    void setZOrder(int z);
    int zOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    /// Whether this node multiplies its opacity (and its colour) into its children's.
    void setCascadeOpacity(bool v) { cascadeOpacity_ = v; }
    void setCascadeColor(bool v) { cascadeColor_ = v; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    bool cascadesColor() const { return cascadeColor_; }
    /// Opacity and colour as drawn, after what ancestors pass down.
    uint8_t displayedOpacity() const;
    Color3B displayedColor() const;

    // --- Actions ----------------------------------------------------------------------------------------
    /// Starts an action; it takes its first step at the next update, never inside this call.
    Action* runAction(const Ptr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // --- Schedules --------------------------------------------------------------------------------------
    using Tick = std::function<void(float dt)>;
    /// Calls `fn` once for every `interval` seconds of game time that passes, each time with dt == interval;
    /// an interval of 0 means every step with dt = 1/60. A key schedules once; the same key replaces it.
    void schedule(Tick fn, float interval, const std::string& key);
    void scheduleEveryFrame(Tick fn, const std::string& key) { schedule(std::move(fn), 0, key); }
    /// Calls `fn` once after `delay` seconds.
    void scheduleOnce(std::function<void()> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- Pausing ----------------------------------------------------------------------------------------
    /// Holds this node's own actions (also ones started later), schedules and listeners; not its children's.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- Input ------------------------------------------------------------------------------------------
    void addTouchListener(Ptr<TouchListener> l);
    void addKeyListener(Ptr<KeyListener> l);
    void addWheelListener(Ptr<WheelListener> l);
    void removeListeners();
    const std::vector<Ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<Ptr<KeyListener>>& keyListeners() const { return keyListeners_; }
    const std::vector<Ptr<WheelListener>>& wheelListeners() const { return wheelListeners_; }

    // --- Life -------------------------------------------------------------------------------------------
    /// Called when the node joins a scene on the stack, after it is in the tree; children first enter after.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Stops actions and schedules here and below.
    void cleanup();

    // --- Drawing ----------------------------------------------------------------------------------------
    /// Draws the subtree: children of negative z, this node, then the rest.
    virtual void visit(RenderQueue& queue, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
                       bool parentCascadesOpacity, bool parentCascadesColor);
    /// Draws this node alone, with its world transform and colour as drawn.
    virtual void draw(RenderQueue& queue, const Affine& world, Color4B color);
    /// Children in drawing order (stable by z, then by the order added).
    const std::vector<Ptr<Node>>& sortedChildren() const;

    /// Engine-internal bookkeeping, public for the director.
    struct Internal;
    struct Schedule;

protected:
    virtual void onContentSizeChanged() {}
    void dirty() { transformDirty_ = true; }

private:
    friend class Director;
    friend struct Internal;
    void setSceneRecursive(Scene* s, bool entering);
    void registerTicker();
    void updateActions(float dt);

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<Ptr<Node>> children_;
    mutable bool childrenSorted_ = true;
    uint64_t orderOfArrival_ = 0;

    Vec2 position_, anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, turn_ = 0;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    mutable Affine local_;

    int z_ = 0, tag_ = kNoTag;
    std::string name_;
    bool visible_ = true, paused_ = false;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    std::vector<Ptr<Action>> actions_;
    std::vector<std::shared_ptr<Schedule>> schedules_;
    std::vector<Ptr<TouchListener>> touchListeners_;
    std::vector<Ptr<KeyListener>> keyListeners_;
    std::vector<Ptr<WheelListener>> wheelListeners_;
    int tickerSlot_ = -1;
    bool finishing_ = false; // detached by remove-self; its actions still run to their end
};

} // namespace eng
