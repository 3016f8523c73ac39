// The scrolling list: layout from the top, dragging with a little inertia, a spring back past the ends, and
// steps of the wheel that stop at the ends.

#include "engine/ListView.h"

#include "engine/RenderQueue.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Scrolls a column of rows by one number, `offset_`: 0 puts the first row at the top edge, and
// larger values move the rows up. Dragging, the wheel and `scrollTo` change it directly, while
// `tick` advances the timed scroll, the spring and the fling each frame. Rows take their new
// places when `visit` calls `layout`, just before they are drawn.
constexpr float kSpring = 12;  // how fast an overscroll settles, per second
constexpr float kFriction = 4; // how fast a fling slows, per second
constexpr float kBarWidth = 6;
} // namespace

ListView::ListView() : container_(Node::create()) {
    setAnchor({0, 0});
    addChild(container_);
    listener_ = TouchListener::create();
    listener_->onBegan = [this](const Touch& t) {
        if (!hitTest(t.location))
            return false;
        // Touching the list takes it over: a running fling or timed scroll stops under the finger.
        dragging_ = true;
        autoScrolling_ = false;
        velocity_ = 0;
        return true;
    };
    listener_->onMoved = [this](const Touch& t) {
        Vec2 a = convertToNodeSpace(t.previous), b = convertToNodeSpace(t.location);
        float dy = b.y - a.y; // dragging up scrolls the content down the list
        // Past an end, a drag moves the list at half speed: at offset -10, a further -8 counts as
        // -4 and gives -14. Without bounce the offset is clamped instead.
        float over = offset_ < 0 ? -offset_ : std::max(0.0f, offset_ - maxScrollOffset());
        if (over > 0)
            dy *= bounce_ ? 0.5f : 0.0f;
        offset_ += dy;
        if (!bounce_)
            offset_ = std::clamp(offset_, 0.0f, maxScrollOffset());
        // Treats each move as a sixtieth of a second, so 5 units give a fling of 300 per second.
        velocity_ = dy * 60;
    };
    // Leaves `velocity_` as the last move set it, and `tick` carries the fling on from there.
    auto release = [this](const Touch&) { dragging_ = false; };
    listener_->onEnded = release;
    listener_->onCancelled = release;
    addTouchListener(listener_);
    auto wheel = WheelListener::create();
    wheel->onWheel = [this](const Wheel& w) {
        if (wheelStep_ <= 0 || w.amount.y == 0 || !hitTest(w.location))
            return false;
        // A finger holding the list keeps it where the finger has it: a row pressed stays under the press.
        if (!dragging_)
            scrollTo(offset_ - w.amount.y * wheelStep_); // a turn toward the top brings the first rows back
        // The wheel counts as used even at an end of the list or during a drag, so nothing below
        // scrolls instead.
        return true;
    };
    addWheelListener(wheel);
    scheduleEveryFrame([this](float dt) { tick(dt); }, "list");
}

void ListView::setTouchEnabled(bool v) { listener_->enabled = v; }
void ListView::setSwallowTouches(bool v) { listener_->swallow = v; }

void ListView::pushBackItem(Ptr<Node> item) {
    if (!item)
        return;
    // `layout` sets the position of a row's lower left corner, which needs this anchor.
    item->setAnchor({0, 0});
    container_->addChild(item);
    items_.push_back(std::move(item));
}

void ListView::removeAllItems() {
    container_->removeAllChildren();
    items_.clear();
    offset_ = 0;
}

float ListView::contentHeight() const {
    float h = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        h += items_[i]->contentSize().height + (i ? margin_ : 0);
    return h;
}

// Rows 170 high in a list 100 high can scroll by 70; rows that all fit give 0.
float ListView::maxScrollOffset() const { return std::max(0.0f, contentHeight() - contentSize().height); }

void ListView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxScrollOffset());
    velocity_ = 0;
    autoScrolling_ = false;
}

// With a list 100 high at offset 0, a row 40 high starting at 130 ends at 170, so the list scrolls
// to 70. The top is checked second, so a row taller than the list ends up showing its beginning. A
// row already in view, or not in the list, changes nothing.
void ListView::scrollToShow(const Node* item) {
    float top = 0; // of the item, down from the top of the content
    for (size_t i = 0; i < items_.size(); ++i) {
        top += i ? margin_ : 0;
        const float height = items_[i]->contentSize().height;
        if (items_[i].get() == item) {
            if (top + height > offset_ + contentSize().height)
                scrollTo(top + height - contentSize().height);
            if (top < offset_)
                scrollTo(top);
            return;
        }
        top += height;
    }
}

// Only records the start; `tick` does the moving, and a length of 0 jumps to the end on the next
// tick.
void ListView::scrollToBottom(float seconds) {
    autoFrom_ = offset_;
    autoTime_ = 0;
    autoLength_ = std::max(0.0f, seconds);
    autoScrolling_ = true;
}

void ListView::tick(float dt) {
    float top = maxScrollOffset();
    if (autoScrolling_) {
        autoTime_ += dt;
        float f = autoLength_ <= 0 ? 1 : std::min(1.0f, autoTime_ / autoLength_);
        float eased = 1 - (1 - f) * (1 - f);
        // The end is measured anew each tick, so rows added meanwhile are still reached. The
        // easing slows toward the end: half the time covers three quarters of the way.
        offset_ = autoFrom_ + (top - autoFrom_) * eased;
        if (f >= 1)
            autoScrolling_ = false;
        return;
    }
    if (dragging_)
        return;
    if (offset_ < 0 || offset_ > top) {
        float target = offset_ < 0 ? 0 : top;
        // At 60 frames a second each step closes a fifth of the distance, so -60 becomes -48. The
        // cap of 1 keeps a long frame from overshooting the end.
        offset_ += (target - offset_) * std::min(1.0f, kSpring * dt);
        if (std::fabs(target - offset_) < 0.5f)
            offset_ = target;
        velocity_ = 0;
    } else if (velocity_ != 0) {
        offset_ += velocity_ * dt;
        // The floor of 0 keeps a frame longer than a quarter of a second from reversing the fling.
        velocity_ *= std::max(0.0f, 1 - kFriction * dt);
        if (std::fabs(velocity_) < 5)
            velocity_ = 0;
        if (!bounce_)
            offset_ = std::clamp(offset_, 0.0f, top);
    }
}

void ListView::layout() {
    // Rows run down from the top edge of the list; the container moves with the scroll offset.
    float y = contentSize().height;
    for (size_t i = 0; i < items_.size(); ++i) {
        Node* item = items_[i].get();
        y -= item->contentSize().height + (i ? margin_ : 0);
        item->setPosition(0, y);
    }
    container_->setPosition(0, offset_);
}

void ListView::visit(RenderQueue& q, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
                     bool parentCascadesOpacity, bool parentCascadesColor) {
    if (!isVisible())
        return;
    // Must come before `Node::visit`, or the rows would be drawn at the previous offset.
    layout();
    Affine world = parentWorld * localTransform();
    Size s = contentSize();
    auto rect = [&](float x0, float y0, float x1, float y1, Color4B c) {
        Vec2 p0 = world.apply({x0, y0}), p1 = world.apply({x1, y0}), p2 = world.apply({x1, y1}),
             p3 = world.apply({x0, y1});
        const Vertex v[4] = {{p0.x, p0.y, 0, 1, c.r, c.g, c.b, c.a},
                             {p1.x, p1.y, 1, 1, c.r, c.g, c.b, c.a},
                             {p2.x, p2.y, 1, 0, c.r, c.g, c.b, c.a},
                             {p3.x, p3.y, 0, 0, c.r, c.g, c.b, c.a}};
        q.quad(whiteTexture(), v);
    };
    if (clipping_) {
        // The rectangle drawn between `clipBegin` and `clipContent` is the area the rows are
        // clipped to; `clipEnd` must follow under the same condition.
        q.clipBegin(0, false);
        rect(0, 0, s.width, s.height, {255, 255, 255, 255});
        q.clipContent();
    }
    Node::visit(q, parentWorld, parentOpacity, parentColor, parentCascadesOpacity, parentCascadesColor);
    float total = contentHeight();
    if (scrollBar_ && total > s.height && s.height > 0) {
        // A list 100 high over 400 of rows gets a bar 25 high; at offset 150 of 300 its top is at
        // 62.5. Clamping f keeps the bar inside the list during an overscroll.
        float barH = std::max(20.0f, s.height * s.height / total);
        float f = std::clamp(offset_ / (total - s.height), 0.0f, 1.0f);
        float y1 = s.height - f * (s.height - barH);
        rect(s.width - kBarWidth - 2, y1 - barH, s.width - 2, y1, {0, 0, 0, 90});
    }
    if (clipping_)
        q.clipEnd();
}

} // namespace eng
