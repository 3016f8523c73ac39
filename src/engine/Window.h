#pragma once
/// The platform window with its GL ES 2 context, and an offscreen context for screenshots and tests.
/// Events are turned into the director's touches (the mouse is one finger), keys (Escape and Backspace
/// are the back key) and wheel (the mouse wheel and a touchpad's two-finger scroll).

#include "engine/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Window {
public:
    virtual ~Window() = default;
    /// A visible window of the given pixel size; null (with one line on standard error) when no display.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    /// A hidden window for drawing offscreen (works with SDL_VIDEODRIVER=offscreen); null when no GL.
    static std::unique_ptr<Window> offscreen(int width, int height);
    /// The usable area of the main display (without panels), in window units; (0, 0) when there is none.
    static Size displaySize();

    virtual void makeCurrent() = 0;
    virtual void swap() = 0;
    /// Pixel size of the drawable.
    virtual Size pixelSize() const = 0;
    /// Hands pending events to the director (design-space touches, keys) and the app's lifecycle.
    /// False once the user closed the window.
    virtual bool pumpEvents() = 0;
    /// Whether the user may change the window's size (a visible window may, until told otherwise).
    virtual void setResizable(bool resizable) = 0;

    /// Called from pumpEvents when the app goes to the background (true: minimised, hidden by the system)
    /// and when it comes back (false). Each change is reported once.
    std::function<void(bool background)> onLifecycle;
    /// When set, losing the keyboard focus also counts as going to the background, and regaining it as
    /// coming back: a desktop's closest thing to a phone app leaving the screen.
    bool focusIsForeground = false;
};

} // namespace eng
