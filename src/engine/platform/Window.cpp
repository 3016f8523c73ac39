// The SDL2 window and its GL ES 2 context, and the event pump that turns mouse, finger, key and wheel events
// into the director's design-space touches, keys and wheel.

#include "engine/Window.h"
#include "engine/Platform.h"

#include "engine/Director.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace eng {

namespace {

class SdlWindow final : public Window {
public:
    ~SdlWindow() override {
        if (context_)
            SDL_GL_DeleteContext(context_);
        if (window_)
            SDL_DestroyWindow(window_);
        // The video subsystem stays up for the rest of the process: the GL driver it loaded is then never
        // unloaded and loaded again with each window (slow, and what it allocated would be lost for good).
    }

    // False (with the reason on standard error) when there is no display or no GL ES 2.
    bool create(const char* title, int width, int height, bool hidden) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            eng::warn("no display: %s", SDL_GetError());
            return false;
        }
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        // Hold the GL library for the process, so that closing the last window does not unload the driver.
        static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
        (void)glLoaded;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!window_) {
            eng::warn("cannot open a window: %s", SDL_GetError());
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            eng::warn("no OpenGL ES 2 context: %s", SDL_GetError());
            return false;
        }
        SDL_GL_MakeCurrent(window_, context_);
        if (!hidden && SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1); // adaptive, else plain vsync
        return true;
    }

    void makeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }
    void swap() override { SDL_GL_SwapWindow(window_); }

    Size pixelSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {float(w), float(h)};
    }

    void setResizable(bool resizable) override { SDL_SetWindowResizable(window_, resizable ? SDL_TRUE : SDL_FALSE); }

    bool pumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handle(e);
        return !closed_;
    }

private:
    // Window coordinates (top-left origin) to design units, stretched to the whole window.
    Vec2 design(float x, float y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w <= 0 || h <= 0)
            return {};
        const Size d = Director::kDesignSize;
        return {x / float(w) * d.width, (1 - y / float(h)) * d.height};
    }

    void lifecycle(bool background) {
        if (background == background_)
            return;
        background_ = background;
        if (onLifecycle)
            onLifecycle(background);
    }

    static KeyCode keyOf(SDL_Keycode k) {
        switch (k) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        default:
            return KeyCode::Other;
        }
    }

    void handle(const SDL_Event& e) {
        using Phase = Director::TouchPhase;
        Director& d = Director::get();
        const Size d2 = Director::kDesignSize;
        switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                lifecycle(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                lifecycle(false);
            if (focusIsForeground && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                lifecycle(true);
            if (focusIsForeground && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                lifecycle(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            lifecycle(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle(false);
            break;
        // The mouse is finger 0; mouse events that SDL makes up from touches are skipped.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = true;
                d.queueTouch(Phase::Began, design(float(e.button.x), float(e.button.y)), 0);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                d.queueTouch(Phase::Moved, design(float(e.motion.x), float(e.motion.y)), 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = false;
                d.queueTouch(Phase::Ended, design(float(e.button.x), float(e.button.y)), 0);
            }
            break;
        // The wheel, and two fingers scrolling on a touchpad, which SDL hands over as the wheel too. The
        // precise amounts carry a touchpad's fractions of a notch. A "flipped" direction means the system
        // has already turned the amounts round for its natural scrolling setting; they are passed on as
        // given, so that the content moves the way the user has chosen.
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID && (e.wheel.preciseX != 0 || e.wheel.preciseY != 0))
                d.queueWheel(design(float(e.wheel.mouseX), float(e.wheel.mouseY)),
                             {e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers on a touchpad are not fingers on the screen: the pad moves the pointer and scrolls
            // through the mouse and wheel events above, and its contacts must not reach a game as touches.
            if (const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(e.tfinger.touchId);
                type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
                break;
            const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began
                                : e.type == SDL_FINGERUP ? Phase::Ended
                                                         : Phase::Moved;
            // Finger positions are 0..1 over the window, from the top.
            const Vec2 p{e.tfinger.x * d2.width, (1 - e.tfinger.y) * d2.height};
            d.queueTouch(phase, p, int(e.tfinger.fingerId & 0x7fffffff) + 1);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat)
                d.queueKey(keyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        default:
            break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool closed_ = false, mouseDown_ = false, background_ = false;
};

std::unique_ptr<Window> make(const char* title, int width, int height, bool hidden) {
    auto w = std::make_unique<SdlWindow>();
    if (!w->create(title, width, height, hidden))
        return nullptr;
    return w;
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    return make(title.c_str(), width, height, false);
}

std::unique_ptr<Window> Window::offscreen(int width, int height) { return make("", width, height, true); }

Size Window::displaySize() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {};
    SDL_Rect r{};
    const bool ok = SDL_GetNumVideoDisplays() > 0 && SDL_GetDisplayUsableBounds(0, &r) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok ? Size{float(r.w), float(r.h)} : Size{};
}

} // namespace eng
