// The director: the scene stack with its deferred changes, the fixed step, the tickers (nodes with
// actions or schedules) and the dispatch of touches and keys to the running scene's listeners.

#include "engine/Director.h"

#include "engine/Action.h"
#include "engine/Http.h"
#include "engine/Node_Schedule.h"
#include "engine/RenderQueue.h"
#include "engine/Settings.h"

#include <algorithm>

namespace eng {

Director& Director::get() {
    static Director* d = new Director; // lives for the process: nodes may die after static destruction starts
    return *d;
}

// Queues and claims go first, so no listener is told of a cancelled touch. The stack is emptied
// before the scenes exit, top first, so runningScene() is null for code that runs during their
// exit.
void Director::reset() {
    changes_.clear();
    claims_.clear();
    touches_.clear();
    keys_.clear();
    wheels_.clear();
    auto old = std::move(stack_);
    stack_.clear();
    // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        exit(it->get());
    old.clear();
    outgoing_.reset();
    // Other owners may keep these nodes alive; with the flag left set, keepFinishing() would turn
    // them away later.
    for (auto& n : finishing_)
        n->finishing_ = false;
    finishing_.clear();
    hooks_.clear();
    steps_ = 0;
    units_ = 0;
    animating_ = true;
    frameSize_ = {640, 1136};
}

// --- Scenes ----------------------------------------------------------------------------------------------

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

// Does nothing for a scene that has already entered, so applyChanges() can call it on the whole
// stack and only newcomers enter.
void Director::enter(Scene* s) {
    if (s && !s->scene_)
        s->setSceneRecursive(s, true);
}

// The tree leaves the scene first and is cleaned up after. A second call finds scene_ null and
// does nothing.
void Director::exit(Scene* s) {
    if (s && s->scene_) {
        s->setSceneRecursive(nullptr, false);
        s->cleanup();
    }
}

namespace {
// Counts how deep we are inside step() or runScene(), which may nest. replaceStack() reads the
// count to decide whether it may act at once. Copying is barred because each copy would count down
// once more.
struct Busy {
    explicit Busy(int& depth) : depth_(depth) { ++depth_; }
    ~Busy() { --depth_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    int& depth_;
};
} // namespace

// Switches at once, without the queue. The new stack is in place before the old scenes exit, so
// code called meanwhile sees the new running scene. If the scene was already in the stack it is
// not exited, and enter() leaves it as it is.
void Director::runScene(const Ptr<Scene>& scene) {
    // Changes asked for so far (by the new scene's constructor too) still apply at the end of the step.
    Busy busy(busy_);
    auto old = std::move(stack_);
    stack_.clear();
    stack_.push_back(scene);
    // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        if (*it != scene)
            exit(it->get());
    // Comes after the exits, so listeners in scenes that have left are not called; cancelClaims()
    // skips owners without a scene.
    cancelClaims();
    enter(scene.get());
}

// The scene functions from here to popScene() only record the wish, so the tree that asks for a
// change is not torn down while its own callback runs. step() applies the list near its end.
void Director::replaceScene(Ptr<Scene> scene) { changes_.push_back({Change::Replace, std::move(scene)}); }

void Director::replaceSceneSlideIn(Ptr<Scene> scene, float seconds) {
    changes_.push_back({Change::Replace, std::move(scene), seconds});
}

void Director::pushScene(Ptr<Scene> scene) { changes_.push_back({Change::Push, std::move(scene)}); }

void Director::popScene() { changes_.push_back({Change::Pop, nullptr}); }

// Acts at once only outside a step and with nothing queued. Otherwise it would exit scenes whose
// code is still running, or overtake changes asked for earlier.
void Director::replaceStack(Ptr<Scene> scene) {
    if (busy_ == 0 && changes_.empty() && scene)
        runScene(scene);
    else
        changes_.push_back({Change::Stack, std::move(scene)});
}

void Director::applyChanges() {
    if (changes_.empty())
        return;
    // Taken out of the member first, so that changes requested while scenes exit or enter are left
    // for the next step.
    auto changes = std::move(changes_);
    changes_.clear();
    // Work out the final stack first, so that a scene replaced within the same step never enters.
    std::vector<Ptr<Scene>> stack = stack_;
    // The last effective change decides whether there is a slide. From the stack A, B, a replace
    // by C and a push of D give A, C, D: B exits, C and D enter, and nothing slides.
    float slide = 0;
    for (auto& c : changes) {
        switch (c.kind) {
        case Change::Replace:
            if (!c.scene)
                break;
            if (!stack.empty())
                stack.pop_back();
            stack.push_back(c.scene);
            slide = c.slide;
            break;
        case Change::Push:
            if (c.scene)
                stack.push_back(c.scene);
            slide = 0;
            break;
        case Change::Pop:
            // The bottom scene is not popped, so a pop cannot leave the stack empty.
            if (stack.size() > 1)
                stack.pop_back();
            slide = 0;
            break;
        case Change::Stack:
            if (!c.scene)
                break;
            stack.clear();
            stack.push_back(c.scene);
            slide = 0;
            break;
        }
    }
    // This reference keeps the old top alive through its exit, for the comparison and for a slide.
    Ptr<Scene> oldTop = stack_.empty() ? nullptr : stack_.back();
    auto old = std::move(stack_);
    stack_ = std::move(stack);
    // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        if (std::find(stack_.begin(), stack_.end(), *it) == stack_.end())
            exit(it->get());
    // A scene that was pushed over stays in the stack, so its listeners do hear onCancelled; those
    // of scenes that have exited do not.
    if (oldTop.get() != runningScene())
        cancelClaims();
    // A positive slide means a replace has just put a scene on the stack, so back() is valid. The
    // old scene is kept from here only to be drawn until the slide is over.
    if (slide > 0 && oldTop && oldTop != stack_.back()) {
        outgoing_ = oldTop;
        slideTime_ = 0;
        slideLength_ = slide;
    } else {
        outgoing_.reset();
    }
    for (auto& s : stack_)
        enter(s.get());
}

// --- Tickers ---------------------------------------------------------------------------------------------

void Director::addTicker(Node* node) {
    // The node remembers its slot so that removeTicker() needs no search. The list holds plain
    // pointers and does not keep nodes alive.
    node->tickerSlot_ = int(tickers_.size());
    tickers_.push_back(node);
}

// Holds a counted reference to a node that is leaving the tree while its actions still run. The
// flag prevents a second entry, and updateTickers() clears both when the actions are over.
void Director::keepFinishing(Node* node) {
    if (node->finishing_)
        return;
    node->finishing_ = true;
    finishing_.push_back(node);
}

// Leaves a null instead of closing the gap, because updateTickers() may be walking the list by
// index and the other nodes' slots must stay right. The gap is closed at the end of that walk.
void Director::removeTicker(Node* node) {
    if (node->tickerSlot_ >= 0 && size_t(node->tickerSlot_) < tickers_.size())
        tickers_[node->tickerSlot_] = nullptr;
    node->tickerSlot_ = -1;
    tickersHaveHoles_ = true;
}

void Director::updateTickers() {
    Scene* running = runningScene();
    // The count is fixed here, so nodes added by callbacks go behind it and first tick in the next
    // step.
    size_t n = tickers_.size();
    // Actions first, then schedules, each over the nodes that had them when the step began.
    for (size_t i = 0; i < n; ++i) {
        Node* node = tickers_[i];
        // Nodes in scenes below the top stand still. A node taken out by remove-self has no scene
        // and still runs its actions, though not its schedules.
        bool inPlay = node && (node->scene_ == running || (node->finishing_ && !node->scene_));
        if (!inPlay || node->paused_ || node->actions_.empty())
            continue;
        // A callback may drop the last other reference to the node; this one keeps it valid to the
        // end of the pass.
        Ptr<Node> keep = node;
        node->updateActions(kStep);
    }
    for (size_t i = 0; i < n; ++i) {
        Node* node = tickers_[i];
        if (!node || node->scene_ != running || node->paused_ || node->schedules_.empty())
            continue;
        Ptr<Node> keep = node;
        size_t count = node->schedules_.size();
        // Works on a copy, since callbacks may add or remove schedules. The shared pointers keep a
        // removed schedule's data valid, and up to 8 entries need no allocation. Schedules added
        // meanwhile wait for the next step.
        std::shared_ptr<Node::Schedule> local[8];
        std::vector<std::shared_ptr<Node::Schedule>> heap;
        std::shared_ptr<Node::Schedule>* list = local;
        if (count > 8) {
            heap = node->schedules_;
            list = heap.data();
        } else {
            std::copy(node->schedules_.begin(), node->schedules_.end(), local);
        }
        for (size_t k = 0; k < count; ++k) {
            Node::Schedule& s = *list[k];
            // A schedule cancelled by an earlier callback of this step is still in the copy and
            // must be skipped here.
            if (s.cancelled)
                continue;
            if (s.once) {
                s.pending += kUnitsPerStep;
                if (s.pending >= s.units) {
                    // The function is moved out and the schedule removed before the call, so the
                    // callback may schedule the same key again without having its new entry
                    // removed afterwards.
                    auto fn = std::move(s.fn);
                    node->unschedule(s.key);
                    if (fn)
                        fn(s.interval);
                }
                continue;
            }
            // An interval of 0 means one call per step, with nothing to accumulate.
            if (s.units == 0) {
                s.fn(kStep);
                continue;
            }
            // Time is counted in whole units, so the remainder carries over without drift. If a
            // step were 25 units and the interval 10, there would be two calls now and 5 units
            // kept.
            s.pending += kUnitsPerStep;
            // Catch up one call per elapsed interval, stopping as soon as the node is paused or leaves.
            while (s.pending >= s.units) {
                if (s.cancelled || node->paused_ || node->scene_ != running) {
                    s.pending %= s.units; // the rest of the burst fell into the pause
                    break;
                }
                s.pending -= s.units;
                s.fn(s.interval);
            }
        }
    }
    // Nodes taken out by remove-self are let go once their actions are over (or they joined a tree again).
    if (!finishing_.empty()) {
        std::erase_if(finishing_, [](const Ptr<Node>& n) {
            // A node that has joined a tree again is held by its parent and ticks with its scene,
            // so the extra reference is no longer needed.
            bool over = n->actions_.empty() || n->scene_;
            if (over)
                n->finishing_ = false;
            return over;
        });
    }
    // Drop the holes left by nodes that died or stopped ticking.
    if (tickersHaveHoles_) {
        // Closes the gaps in place and keeps the order: A, null, B becomes A, B, with B's slot now
        // 1. Idle nodes get slot -1, which marks them as not in the list.
        size_t w = 0;
        for (Node* node : tickers_) {
            if (!node)
                continue;
            if (node->actions_.empty() && node->schedules_.empty()) {
                node->tickerSlot_ = -1;
                continue;
            }
            node->tickerSlot_ = int(w);
            tickers_[w++] = node;
        }
        tickers_.resize(w);
        tickersHaveHoles_ = false;
    } else if ((steps_ & 63) == 0) {
        // A node whose lists have run empty leaves no hole by itself, so every 64th step without
        // holes asks for a sweep in the next one.
        tickersHaveHoles_ = true; // now and then, forget nodes whose work is over
    }
}

// --- Input -----------------------------------------------------------------------------------------------

void Director::queueTouch(TouchPhase phase, Vec2 location, int id) { touches_.push_back({phase, location, id}); }

// Input is only recorded here; the listeners run inside step(), in dispatchInput().
void Director::queueKey(KeyCode key, bool pressed) { keys_.push_back({key, pressed}); }

void Director::queueWheel(Vec2 location, Vec2 amount) { wheels_.push_back({location, amount}); }

namespace {
enum class Listening { Touches, Keys, Wheel };

bool listens(const Node* node, Listening what) {
    switch (what) {
    case Listening::Touches:
        return !node->touchListeners().empty();
    case Listening::Keys:
        return !node->keyListeners().empty();
    case Listening::Wheel:
        return !node->wheelListeners().empty();
    }
    return false;
}

// Listener owners of the running scene in drawing order (the last drawn is the top-most).
void collectInDrawOrder(Node* node, std::vector<Node*>& out, Listening what) {
    const auto& kids = node->sortedChildren();
    size_t i = 0;
    // Children with negative z are drawn behind their parent, so they come before it and the rest
    // after. With children at -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
        collectInDrawOrder(kids[i].get(), out, what);
    if (listens(node, what))
        out.push_back(node);
    for (; i < kids.size(); ++i)
        collectInDrawOrder(kids[i].get(), out, what);
}
} // namespace

// Empties the member before calling out, so a handler that leads back here finds nothing to cancel
// twice. A listener is told only if it still belongs to the same owner and that owner is in a
// scene.
void Director::cancelClaims() {
    auto claims = std::move(claims_);
    claims_.clear();
    for (auto& c : claims) {
        TouchListener* tl = c.listener.get();
        if (tl->owner() == c.owner.get() && c.owner->scene_ && tl->onCancelled)
            tl->onCancelled(touch_);
    }
}

void Director::dispatchTouch(TouchPhase phase, const Touch& touch) {
    Scene* running = runningScene();
    if (!running)
        return;
    if (phase == TouchPhase::Began) {
        // There is one set of claims for all touches, so a new touch ends whatever an earlier one
        // still held.
        cancelClaims();
        std::vector<Node*> owners;
        collectInDrawOrder(running, owners, Listening::Touches);
        // Handlers may remove nodes from the tree; these references keep the remaining pointers
        // valid.
        std::vector<Ptr<Node>> keep(owners.begin(), owners.end());
        // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
        for (auto ot = owners.rbegin(); ot != owners.rend(); ++ot) {
            Node* owner = *ot;
            // Checked for each owner in turn, because the handler of a node above may have paused
            // or removed this one.
            if (owner->paused_ || owner->scene_ != running)
                continue;
            // A copy, so handlers may add or remove listeners. The last in the list is asked
            // first.
            auto listeners = owner->touchListeners();
            bool swallowed = false;
            // NOLINTNEXTLINE(modernize-loop-convert): as above
            for (auto lt = listeners.rbegin(); lt != listeners.rend(); ++lt) {
                auto& listener = *lt;
                TouchListener* tl = listener.get();
                if (!tl->enabled || tl->owner() != owner || !tl->onBegan)
                    continue;
                // Returning true claims the touch: only claimants get its later moves and its end.
                // Without swallow the nodes below are asked too, so several may claim the same
                // touch.
                if (tl->onBegan(touch)) {
                    claims_.push_back({listener, owner});
                    if (tl->swallow) {
                        swallowed = true;
                        break;
                    }
                }
            }
            if (swallowed)
                break;
        }
        return;
    }
    auto claims = claims_;
    // Cleared before the handlers run, so one that switches scenes does not also bring onCancelled
    // to listeners of a touch that has already ended.
    if (phase != TouchPhase::Moved)
        claims_.clear();
    for (auto& c : claims) {
        TouchListener* tl = c.listener.get();
        if (tl->owner() != c.owner.get() || c.owner->scene_ != running)
            continue;
        if (c.owner->paused_)
            continue;
        auto& fn = phase == TouchPhase::Moved   ? tl->onMoved
                   : phase == TouchPhase::Ended ? tl->onEnded
                                                : tl->onCancelled;
        if (fn)
            fn(touch);
    }
}

void Director::dispatchInput() {
    // Each queue is taken out before its handlers run, so input queued by a handler waits for the
    // next step.
    auto touches = std::move(touches_);
    touches_.clear();
    for (auto& t : touches) {
        if (t.phase == TouchPhase::Began) {
            touch_.id = t.id;
            // All three points start out equal, so the first move is measured from where the touch
            // began.
            touch_.start = touch_.previous = touch_.location = t.location;
        } else {
            touch_.previous = touch_.location;
            touch_.location = t.location;
        }
        dispatchTouch(t.phase, touch_);
    }
    auto keys = std::move(keys_);
    keys_.clear();
    for (auto& k : keys) {
        // Looked up again for each key, since the handler of the previous one may have switched
        // scenes.
        Scene* running = runningScene();
        if (!running)
            break;
        std::vector<Node*> owners;
        collectInDrawOrder(running, owners, Listening::Keys);
        std::vector<Ptr<Node>> keep(owners.begin(), owners.end());
        // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
        for (auto ot = owners.rbegin(); ot != owners.rend(); ++ot) {
            Node* owner = *ot;
            if (owner->paused_ || owner->scene_ != running)
                continue;
            // Keys have no claim or swallow: every enabled listener of the running scene's
            // unpaused nodes hears them, top-most node first.
            auto listeners = owner->keyListeners();
            for (auto& l : listeners) {
                if (!l->enabled || l->owner() != owner)
                    continue;
                auto& fn = k.pressed ? l->onPressed : l->onReleased;
                if (fn)
                    fn(k.key);
            }
        }
    }
    auto wheels = std::move(wheels_);
    wheels_.clear();
    for (auto& w : wheels)
        dispatchWheel(w);
}

void Director::dispatchWheel(const Wheel& wheel) {
    Scene* running = runningScene();
    if (!running)
        return;
    std::vector<Node*> owners;
    collectInDrawOrder(running, owners, Listening::Wheel);
    std::vector<Ptr<Node>> keep(owners.begin(), owners.end());
    // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
    for (auto ot = owners.rbegin(); ot != owners.rend(); ++ot) {
        Node* owner = *ot;
        if (owner->paused_ || owner->scene_ != running)
            continue;
        auto listeners = owner->wheelListeners();
        // NOLINTNEXTLINE(modernize-loop-convert): as above
        for (auto lt = listeners.rbegin(); lt != listeners.rend(); ++lt) {
            WheelListener* wl = lt->get();
            // The first handler to return true uses up the wheel movement; nodes below it are not
            // asked.
            if (wl->enabled && wl->owner() == owner && wl->onWheel && wl->onWheel(wheel))
                return;
        }
    }
}

// --- Step and draw ---------------------------------------------------------------------------------------

void Director::step() {
    // While animation is off the whole step is skipped, and queued input and scene changes wait
    // for it to resume.
    if (!animating_)
        return;
    Busy busy(busy_);
    ++steps_;
    units_ += kUnitsPerStep;
    http::deliver();
    dispatchInput();
    updateTickers();
    // Comes after replies, input and tickers, so a scene requested by one of them enters in this
    // same step and gets its first tick in the next.
    applyChanges();
    if (outgoing_) {
        slideTime_ += kStep;
        // The tolerance ends the slide on the intended step even if the summed steps fall a hair
        // short of its length.
        if (slideTime_ >= slideLength_ - 1e-7)
            outgoing_.reset();
    }
    for (auto& h : hooks_)
        h();
    settings::flush(); // at most one write a step, and only when something changed
}

void Director::draw(RenderQueue& queue) {
    queue.clear();
    queue.setPixelScale(frameSize_.width / kDesignSize.width, frameSize_.height / kDesignSize.height);
    Scene* running = runningScene();
    if (!running)
        return;
    Affine base = Affine::identity();
    if (outgoing_) {
        // Both scenes move left, edge to edge. With a design width of 640, f = 0.25 puts the old
        // one at -160 and the new one at 480.
        float f = float(std::clamp(slideTime_ / slideLength_, 0.0, 1.0));
        outgoing_->visit(queue, Affine::translation(-kDesignSize.width * f, 0), 255, Color3B::WHITE, false, false);
        base = Affine::translation(kDesignSize.width * (1 - f), 0);
    }
    running->visit(queue, base, 255, Color3B::WHITE, false, false);
}

} // namespace eng
