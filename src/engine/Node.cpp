// The scene tree's node: transforms, children kept in z order, and the bookkeeping that lets the director
// step actions and schedules and find listeners.

#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Node_Schedule.h"
#include "engine/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// Keeps the scene tree: ownership of children, transforms, drawing order, and the lists of
// actions, schedules and listeners. Children are held by counted pointers, while parent_ and
// scene_ are bare pointers back, so whatever detaches a node must clear them. Adding and removing
// pass the change of scene down through setSceneRecursive, which calls onEnter and onExit. Setters
// only mark the matrix or the child order stale; localTransform and sortedChildren rebuild it when
// asked. Starting an action or a schedule registers the node with the director, and updateActions
// steps the actions.
Rect transformRect(const Rect& r, const Affine& m) {
    // Rotation can carry any corner to any extreme, so all four are mapped. The result is the
    // upright box around the turned shape: a unit square turned by 45 degrees gives a box about
    // 1.41 on a side.
    Vec2 p[4] = {m.apply({r.minX(), r.minY()}), m.apply({r.maxX(), r.minY()}), m.apply({r.maxX(), r.maxY()}),
                 m.apply({r.minX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
int64_t gLiveNodes = 0;
}

int64_t Node::liveCount() { return gLiveNodes; }

Node::Node() : orderOfArrival_(Director::get().nextArrival()) { ++gLiveNodes; }

Node::~Node() {
    --gLiveNodes;
    // Actions, schedules and listeners are shared and may outlive the node, so each is told that
    // the node is gone instead of keeping a dangling pointer.
    for (auto& a : actions_)
        a->target_ = nullptr;
    for (auto& s : schedules_)
        s->cancelled = true;
    if (tickerSlot_ >= 0)
        Director::get().removeTicker(this);
    // Children die with the list already empty, so that what they own may still ask this node about its
    // children while it is being destroyed.
    auto kids = std::move(children_);
    children_.clear();
    // A child also held elsewhere survives its parent, so its bare parent_ must be cleared before
    // the references are dropped.
    for (auto& c : kids)
        c->parent_ = nullptr;
    kids.clear();
    for (auto& l : touchListeners_)
        l->owner_ = nullptr;
    for (auto& l : keyListeners_)
        l->owner_ = nullptr;
    for (auto& l : wheelListeners_)
        l->owner_ = nullptr;
}

// --- Tree ------------------------------------------------------------------------------------------------

void Node::addChild(const Ptr<Node>& child, int z, int tag) {
    if (!child || child.get() == this)
        return;
    // A child that already has a parent is moved. Passing false keeps its actions and schedules
    // alive across the move.
    if (child->parent_)
        child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    // With kNoTag the child keeps the tag it already had.
    if (tag != kNoTag)
        child->tag_ = tag;
    // A fresh number puts a re-added child after its siblings of equal z, whatever its place was
    // before.
    child->orderOfArrival_ = Director::get().nextArrival();
    children_.push_back(child);
    childrenSorted_ = false;
    // Entering comes last, so that onEnter finds the child already linked to its parent and listed
    // among its children.
    if (scene_)
        child->setSceneRecursive(scene_, true);
}

void Node::removeFromParent(bool cleanupToo) {
    if (parent_)
        parent_->removeChild(this, cleanupToo);
}

void Node::removeChild(Node* child, bool cleanupToo) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    Ptr<Node> keep = *it; // the child may be destroyed only after it has been detached cleanly
    // The child leaves the scene and is cleaned up while parent_ is still set, so its onExit can
    // still reach the parent.
    if (scene_)
        child->setSceneRecursive(nullptr, false);
    if (cleanupToo)
        child->cleanup();
    child->parent_ = nullptr;
    // The position is looked up again because onExit or a stopped action may have added or removed
    // siblings, which invalidates the iterator found above.
    children_.erase(std::find(children_.begin(), children_.end(), keep));
}

void Node::removeChildByTag(int tag, bool cleanupToo) {
    if (Node* c = childByTag(tag))
        removeChild(c, cleanupToo);
}

void Node::removeAllChildren(bool cleanupToo) {
    // The list is taken away before any handler runs. An onExit that asks for this node's children
    // sees none of the old ones, and a child it adds here is not swept away.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        if (scene_)
            c->setSceneRecursive(nullptr, false);
        if (cleanupToo)
            c->cleanup();
        c->parent_ = nullptr;
    }
}

// Looks at direct children only. Where several share a tag, the first in the list's current order
// wins, and sortedChildren can change that order.
Node* Node::childByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag)
            return c.get();
    return nullptr;
}

void Node::setSceneRecursive(Scene* s, bool entering) {
    if (!entering) {
        // Children leave before their parent, mirroring how they entered.
        // NOLINTNEXTLINE(modernize-loop-convert): an exit handler may add or remove children
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->setSceneRecursive(s, false);
        // scene_ is cleared only after onExit, so the handler can still use the scene it is
        // leaving.
        onExit();
        scene_ = nullptr;
        return;
    }
    scene_ = s;
    onEnter();
    // A child added during onEnter enters through addChild already; walk a snapshot.
    auto snapshot = children_;
    // A child may have been removed by its parent's or a sibling's onEnter, or have entered
    // already; either is passed over, so onEnter does not run twice for one entry.
    for (auto& c : snapshot)
        if (c->parent_ == this && c->scene_ != s)
            c->setSceneRecursive(s, true);
}

// Stops work in the whole subtree but leaves the tree, the scene and the listeners as they are.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (auto& c : children_)
        c->cleanup();
}

// --- Transform -------------------------------------------------------------------------------------------

const Affine& Node::localTransform() const {
    if (!transformDirty_)
        return local_;
    float sx = scaleX_, sy = scaleY_;
    if (turn_ != 0) {
        // A turn of 60 degrees halves the width, and 120 gives -0.5, a mirrored half. The float
        // cosine of 90 degrees is not exactly 0, hence the threshold; an exact 0 makes the matrix
        // impossible to invert, which hitTest reads as a miss.
        float c = std::cos(turn_ * std::numbers::pi_v<float> / 180.0f);
        sx *= std::fabs(c) < 1e-6f ? 0.0f : c; // edge-on at 90 degrees: nothing to see or touch
    }
    float rad = -rotation_ * std::numbers::pi_v<float> / 180.0f; // clockwise on a y-up screen
    float cr = std::cos(rad), sr = std::sin(rad);
    Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // p' = T(pos [+ ap]) * R * S * T(-ap) * p
    Affine m{cr * sx, sr * sx, -sr * sy, cr * sy, 0, 0};
    Vec2 base = ignoreAnchor_ ? position_ + ap : position_;
    // The translation is still 0 here, so this is the scaled and rotated way from the anchor to
    // the lower-left corner. With size 100 by 50, anchor 0.5, scale 2 and position (200, 100), ap
    // is (50, 25), off is (-100, -50) and the corner lands at (100, 50). With ignoreAnchor_ the
    // base is (250, 125) and the corner (150, 75).
    Vec2 off = m.apply(-ap);
    m.tx = base.x + off.x;
    m.ty = base.y + off.y;
    local_ = m;
    transformDirty_ = false;
    return local_;
}

Affine Node::worldTransform() const {
    Affine m = localTransform();
    // The parent's matrix goes on the left, so a point passes through the nearest parent first and
    // the root last. Only local matrices are cached; this product is formed anew on each call.
    for (Node* p = parent_; p; p = p->parent_)
        m = p->localTransform() * m;
    return m;
}

Rect Node::boundingBox() const {
    return transformRect({0, 0, contentSize_.width, contentSize_.height}, localTransform());
}

bool Node::tryConvertToNodeSpace(Vec2 world, Vec2& local) const {
    Affine inv;
    if (!worldTransform().invert(inv))
        return false;
    local = inv.apply(world);
    return true;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    Vec2 local;
    // A collapsed node yields the origin, which looks like a real answer; callers that must tell
    // the two apart use tryConvertToNodeSpace.
    return tryConvertToNodeSpace(world, local) ? local : Vec2{};
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return worldTransform().apply(local); }

bool Node::hitTest(Vec2 world) const {
    Vec2 local;
    if (!tryConvertToNodeSpace(world, local))
        return false;
    return Rect{0, 0, contentSize_.width, contentSize_.height}.contains(local);
}

// --- Order and look --------------------------------------------------------------------------------------

void Node::setZOrder(int z) {
    // An unchanged z needs no new sort. A changed one keeps its arrival number, so ties are still
    // broken by the order of adding.
    if (z == z_)
        return;
    z_ = z;
    if (parent_)
        parent_->childrenSorted_ = false;
}

const std::vector<Ptr<Node>>& Node::sortedChildren() const {
    if (!childrenSorted_) {
        // Sorts the real list in place, though the method is const: references from children() see
        // the new order, and iterators into it then point at other children.
        auto& v = const_cast<std::vector<Ptr<Node>>&>(children_);
        std::stable_sort(v.begin(), v.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
            return a->z_ != b->z_ ? a->z_ < b->z_ : a->orderOfArrival_ < b->orderOfArrival_;
        });
        childrenSorted_ = true;
    }
    return children_;
}

uint8_t Node::displayedOpacity() const {
    int o = opacity_;
    // The climb ends at the first ancestor that does not cascade, even if others above it do.
    // Opacity 200 under a cascading parent of 128 gives 200 * 128 / 255 = 100; the int keeps the
    // product from overflowing a byte.
    for (Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        o = o * p->opacity_ / 255;
    return uint8_t(o);
}

Color3B Node::displayedColor() const {
    int r = color_.r, g = color_.g, b = color_.b;
    for (Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {uint8_t(r), uint8_t(g), uint8_t(b)};
}

// --- Actions ---------------------------------------------------------------------------------------------

Action* Node::runAction(const Ptr<Action>& action) {
    if (!action)
        return nullptr;
    // Only the target is set here; start() is left to updateActions, so the action first reads the
    // node's state at that update.
    action->target_ = this;
    action->stopped_ = false;
    actions_.push_back(action);
    registerTicker();
    return action.get();
}

void Node::stopAllActions() {
    // The list is emptied first, so an action started from within some stop() goes into the new
    // list and keeps running.
    auto old = std::move(actions_);
    actions_.clear();
    for (auto& a : old)
        if (!a->stopped_) {
            a->stopped_ = true;
            // An action that never had its start() called gets no stop() either.
            if (a->started_)
                a->stop();
        }
}

void Node::stopAction(Action* action) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it)
        if (it->get() == action) {
            // The list may hold the last reference, so the action is kept alive until its stop()
            // has returned.
            Ptr<Action> keep = *it;
            actions_.erase(it);
            keep->stopped_ = true;
            if (keep->started_)
                keep->stop();
            return;
        }
}

void Node::stopActionByTag(int tag) {
    if (Action* a = actionByTag(tag))
        stopAction(a);
}

void Node::stopAllActionsByTag(int tag) {
    // Each search starts afresh, because stop() may have changed the list.
    while (Action* a = actionByTag(tag))
        stopAction(a);
}

Action* Node::actionByTag(int tag) const {
    for (auto& a : actions_)
        if (a->tag_ == tag && !a->stopped_)
            return a.get();
    return nullptr;
}

size_t Node::runningActionCount() const {
    return size_t(std::count_if(actions_.begin(), actions_.end(), [](auto& a) { return !a->stopped_; }));
}

void Node::updateActions(float dt) {
    if (actions_.empty())
        return;
    // Actions started during this update wait for the next one; stopped ones are skipped.
    size_t n = actions_.size();
    // Up to 16 actions are copied to the stack, which spares a heap allocation. The copies are
    // counted references, so an action stopped midway stays alive until the loop is done with it.
    Ptr<Action> scratch[16];
    std::vector<Ptr<Action>> heap;
    Ptr<Action>* list = scratch;
    if (n > 16) {
        heap.assign(actions_.begin(), actions_.end());
        list = heap.data();
    } else {
        for (size_t i = 0; i < n; ++i)
            scratch[i] = actions_[i];
    }
    for (size_t i = 0; i < n; ++i) {
        Action* a = list[i].get();
        // Tested before each action, since the one before may have paused or detached the node.
        // finishing_ lets a detached node carry on.
        if (paused_ || (!scene_ && !finishing_))
            break;
        // The target differs when an earlier action has run this one on another node.
        if (a->stopped_ || a->target_ != this)
            continue;
        if (!a->started_) {
            a->started_ = true;
            a->start(this);
        }
        // An action that has just started still gets the full dt in the same update.
        a->step(dt);
        if (!a->stopped_ && a->isDone())
            stopAction(a);
    }
}

// --- Schedules -------------------------------------------------------------------------------------------

void Node::schedule(Tick fn, float interval, const std::string& key) {
    unschedule(key);
    auto s = std::make_shared<Schedule>();
    s->key = key;
    s->fn = std::move(fn);
    s->interval = interval;
    // A positive interval is rounded to whole units but never below 1, because 0 stands for every
    // step. A negative interval also ends up as 0.
    s->units = interval > 0 ? std::max<int64_t>(1, std::llround(double(interval) * Director::kUnitsPerSecond)) : 0;
    schedules_.push_back(std::move(s));
    registerTicker();
}

void Node::scheduleOnce(std::function<void()> fn, float delaySeconds, const std::string& key) {
    unschedule(key);
    auto s = std::make_shared<Schedule>();
    s->key = key;
    s->once = true;
    s->interval = delaySeconds;
    // Here 0 is allowed, as once already limits it to a single call; a negative delay counts as
    // none.
    s->units = std::max<int64_t>(0, std::llround(double(delaySeconds) * Director::kUnitsPerSecond));
    // The wrapper drops dt, so that both kinds of schedule share one function type.
    s->fn = [fn = std::move(fn)](float) { fn(); };
    schedules_.push_back(std::move(s));
    registerTicker();
}

void Node::unschedule(const std::string& key) {
    // Stopping at the first match is enough: both scheduling methods remove the old key before
    // adding, so a key occurs at most once.
    for (auto it = schedules_.begin(); it != schedules_.end(); ++it)
        if ((*it)->key == key) {
            (*it)->cancelled = true;
            schedules_.erase(it);
            return;
        }
}

void Node::unscheduleAll() {
    // The flag tells any other holder of the shared entry that it has been dropped from this list.
    for (auto& s : schedules_)
        s->cancelled = true;
    schedules_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(schedules_.begin(), schedules_.end(), [&](auto& s) { return s->key == key; });
}

void Node::registerTicker() {
    // A slot of 0 or more means the node is already registered, so it is not added twice.
    if (tickerSlot_ < 0)
        Director::get().addTicker(this);
}

// --- Pausing ---------------------------------------------------------------------------------------------

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// --- Input -----------------------------------------------------------------------------------------------

void Node::addTouchListener(Ptr<TouchListener> l) {
    if (!l)
        return;
    // The owner must be set before the move, which leaves l empty. It is a bare pointer, since a
    // counted one would make node and listener keep each other alive.
    l->owner_ = this;
    touchListeners_.push_back(std::move(l));
}

void Node::addKeyListener(Ptr<KeyListener> l) {
    if (!l)
        return;
    l->owner_ = this;
    keyListeners_.push_back(std::move(l));
}

void Node::addWheelListener(Ptr<WheelListener> l) {
    if (!l)
        return;
    l->owner_ = this;
    wheelListeners_.push_back(std::move(l));
}

void Node::removeListeners() {
    // Listeners may be held elsewhere too, so their owner is cleared before the lists let go of
    // them.
    for (auto& l : touchListeners_)
        l->owner_ = nullptr;
    for (auto& l : keyListeners_)
        l->owner_ = nullptr;
    for (auto& l : wheelListeners_)
        l->owner_ = nullptr;
    touchListeners_.clear();
    keyListeners_.clear();
    wheelListeners_.clear();
}

// --- Drawing ---------------------------------------------------------------------------------------------

void Node::visit(RenderQueue& queue, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
                 bool parentCascadesOpacity, bool parentCascadesColor) {
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!visible_)
        return;
    Affine world = parentWorld * localTransform();
    // parentOpacity already includes what the ancestors passed down, so one multiplication per
    // level is enough.
    uint8_t op = parentCascadesOpacity ? uint8_t(opacity_ * parentOpacity / 255) : opacity_;
    Color3B col = color_;
    if (parentCascadesColor)
        col = {uint8_t(col.r * parentColor.r / 255), uint8_t(col.g * parentColor.g / 255),
               uint8_t(col.b * parentColor.b / 255)};
    const auto& kids = sortedChildren();
    // The index runs on through both loops: with children at z -1, 0 and 2, the order is -1, this
    // node, 0, 2.
    size_t i = 0;
    // The children are walked by index: drawing never changes the tree, but keep it robust anyway.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i)
        kids[i]->visit(queue, world, op, col, cascadeOpacity_, cascadeColor_);
    draw(queue, world, Color4B(col, op));
    for (; i < kids.size(); ++i)
        kids[i]->visit(queue, world, op, col, cascadeOpacity_, cascadeColor_);
}

// A plain node draws nothing itself and serves to group, move or fade its children.
void Node::draw(RenderQueue&, const Affine&, Color4B) {}

} // namespace eng
