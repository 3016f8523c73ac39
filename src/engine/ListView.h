#pragma once
/// A vertical scrolling list: items stacked from the top, clipped to the list's box, dragged by a finger,
/// bouncing back past its ends, with a thin scroll bar; and, when given a wheel step, scrolled by the mouse
/// wheel over it. Items are plain nodes; their content height is their row height, and a change of it is
/// picked up at the next frame.

#include "engine/Input.h"
#include "engine/Node.h"

namespace eng {

class ListView : public Node {
public:
    ListView();
    static Ptr<ListView> create() { return make<ListView>(); }

    void pushBackItem(Ptr<Node> item);
    void removeAllItems();
    const std::vector<Ptr<Node>>& items() const { return items_; }
    void setItemMargin(float m) { margin_ = m; }
    void setBounceEnabled(bool v) { bounce_ = v; }
    void setClippingEnabled(bool v) { clipping_ = v; }
    void setTouchEnabled(bool v);
    void setSwallowTouches(bool v);
    void setScrollBarEnabled(bool v) { scrollBar_ = v; }
    /// Design units that one notch of the wheel scrolls, stopping at the ends. 0, the default, leaves the
    /// wheel to whatever lies below.
    void setWheelStep(float units) { wheelStep_ = units; }

    /// How far the content is scrolled down from its top, design units (0 at the top).
    float scrollOffset() const { return offset_; }
    float maxScrollOffset() const;
    /// Puts the content at `offset` at once, within the ends, and stops a fling or a timed scroll.
    void scrollTo(float offset);
    /// Scrolls as little as brings `item` (one of the list's items) wholly into view, its top first when it is
    /// taller than the list.
    void scrollToShow(const Node* item);
    void jumpToTop() { offset_ = 0; }
    void jumpToBottom() { offset_ = maxScrollOffset(); }
    /// Scrolls to the bottom over `seconds`, easing out.
    void scrollToBottom(float seconds);

    void visit(RenderQueue& queue, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
               bool parentCascadesOpacity, bool parentCascadesColor) override;

private:
    void layout();
    void tick(float dt);
    float contentHeight() const;

    Ptr<Node> container_;
    Ptr<TouchListener> listener_;
    std::vector<Ptr<Node>> items_;
    float margin_ = 0, offset_ = 0, velocity_ = 0, wheelStep_ = 0;
    bool bounce_ = true, clipping_ = true, scrollBar_ = true, dragging_ = false;
    float autoFrom_ = 0, autoTime_ = 0, autoLength_ = 0;
    bool autoScrolling_ = false;
};

} // namespace eng
