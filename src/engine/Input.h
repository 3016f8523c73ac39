#pragma once
/// Single-touch, key and wheel listeners. A listener belongs to a node and hears input while that node is in the
/// running scene and not paused. The top-most node (in drawing order) is asked first.

#include "engine/Ref.h"
#include "engine/Types.h"

#include <functional>

namespace eng {

class Node;

struct Touch {
    int id = 0;
    Vec2 location; // design units, y up
    Vec2 previous; // the location at the previous event of this touch
    Vec2 start;    // where the touch began
    Vec2 delta() const { return location - previous; }
};

class TouchListener : public RefCounted {
public:
    /// Return true to claim the touch; only a claimed touch brings moved, ended or cancelled.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// A claiming listener that swallows keeps the touch from the listeners below it.
    bool swallow = false;
    bool enabled = true;

    static Ptr<TouchListener> create() { return make<TouchListener>(); }
    Node* owner() const { return owner_; }

private:
    friend class Node;
    Node* owner_ = nullptr;
};

enum class KeyCode { Back, Enter, Space, Left, Right, Up, Down, Other };

class KeyListener : public RefCounted {
public:
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
    bool enabled = true;

    static Ptr<KeyListener> create() { return make<KeyListener>(); }
    Node* owner() const { return owner_; }

private:
    friend class Node;
    Node* owner_ = nullptr;
};

/// A turn of the mouse wheel or a scroll with two fingers on a touchpad, over `location` (design units, y up).
/// `amount` is in notches of a wheel, fractional from a touchpad or a smooth wheel: y > 0 scrolls toward the
/// top of what is under the pointer, x > 0 to the right, with the system's scroll direction setting applied.
struct Wheel {
    Vec2 location;
    Vec2 amount;
};

/// Hears the wheel. Never a touch: nothing that only listens for touches notices it.
class WheelListener : public RefCounted {
public:
    /// Return true when the wheel was used here; it then goes to no listener below.
    std::function<bool(const Wheel&)> onWheel;
    bool enabled = true;

    static Ptr<WheelListener> create() { return make<WheelListener>(); }
    Node* owner() const { return owner_; }

private:
    friend class Node;
    Node* owner_ = nullptr;
};

} // namespace eng
