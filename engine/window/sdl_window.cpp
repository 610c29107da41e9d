/*
 * Opens an SDL window with a GL context and turns SDL events into engine input, focus messages and
 * screen sizes. PumpEvents drains the queue through HandleEvent, which scales pointer positions to
 * drawable pixels for Input, passes focus changes to World through setFocus and keeps Screen at
 * the drawable size. A close request only sets a flag, which PumpEvents reports to its caller; the
 * window itself lives until the object is destroyed.
 */
#include "engine/window/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine::window {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::warning(std::string("Window: no video (") + SDL_GetError() + ")");
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn in the renderer's own target; the window only shows them.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    int w = std::max(1, o.width), h = std::max(1, o.height);
    SDL_Rect usable;
    if (o.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
        (h > usable.h || w > usable.w)) {
        // One factor for both sides keeps the shape. With 1920x1040 usable, 720x1280 gets the
        // smaller of 2.67 and 0.8125 and opens at 585x1040.
        float s = std::min(static_cast<float>(usable.w) / w, static_cast<float>(usable.h) / h);
        w = std::max(1, static_cast<int>(w * s));
        h = std::max(1, static_cast<int>(h * s));
    }
    // From here an early return lets the destructor release whatever was made so far; it checks
    // both handles for null.
    auto win = std::unique_ptr<SdlWindow>(new SdlWindow());
    win->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win->window_) {
        log::warning(std::string("Window: cannot open (") + SDL_GetError() + ")");
        return nullptr;
    }
    win->context_ = SDL_GL_CreateContext(win->window_);
    if (!win->context_) {
        log::warning(std::string("Window: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GL_MakeCurrent(win->window_, static_cast<SDL_GLContext>(win->context_));
    if (o.vsync) SDL_GL_SetSwapInterval(1);
    // Sets the Screen now, so the first frame has the right size without waiting for a resize
    // event.
    win->updateScreenSize();
    // Starting from the real state lets setFocus tell a change from a repeat: a window opened
    // without focus reports the first gain, one opened with it does not.
    win->focused_ = (SDL_GetWindowFlags(win->window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
    log::info("Window: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " on " +
              SDL_GetCurrentVideoDriver());
    return win;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays up for the rest of the process: quitting it closes the
    // display and unloads Mesa's driver, whose by-design allocations could
    // then no longer be told apart from real leaks at exit.
}

void SdlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

// On a high-DPI display this can be larger than the window size, which SDL gives in points.
void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::updateScreenSize() {
    int w = 0, h = 0;
    DrawableSize(w, h);
    Screen::SetResolution(w, h);
}

void SdlWindow::setFocus(bool focused) {
    // A repeated focus event must not send scripts a second pause or resume.
    if (focused == focused_) return;
    focused_ = focused;
    // On a phone, leaving the app takes the focus away and then pauses it;
    // coming back resumes it and then gives the focus back.
    World& world = World::Get();
    if (!focused) {
        world.SendApplicationFocus(false);
        world.SendApplicationPause(true);
    } else {
        world.SendApplicationPause(false);
        world.SendApplicationFocus(true);
    }
}

bool SdlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // closed_ is never cleared, so after a close request every later call returns false as well.
    // Events queued behind the request are still handled.
    return !closed_;
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
    // Window points to drawable pixels, y flipped so that 0 is the bottom row.
    int winW = 1, winH = 1, drawW = 1, drawH = 1;
    // Both sizes are asked for on each event, so the scale follows a resize or a move to another
    // display. The divisors are kept at 1 or more in case a size comes back as zero.
    SDL_GetWindowSize(window_, &winW, &winH);
    DrawableSize(drawW, drawH);
    const float sx = static_cast<float>(drawW) / std::max(1, winW),
                sy = static_cast<float>(drawH) / std::max(1, winH);
    // With a 720x1280 window drawn at 1440x2560, the point (100, 200) becomes (200, 2159): 2560 -
    // 1 - 400.
    auto pixel = [&](float x, float y) { return Vector2(x * sx, static_cast<float>(drawH) - 1.f - y * sy); };
    // The engine's numbers are 0 left, 1 right, 2 middle, while SDL counts the middle button
    // before the right one. Other buttons come out as 0.
    auto button = [](Uint8 b) { return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0; };

    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Events of other SDL windows in the process arrive in the same queue and must not
            // close or resize this one.
            if (e.window.windowID != SDL_GetWindowID(window_)) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    closed_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // One resize can send both events; setting the same size twice does no harm
                    // here.
                    updateScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setFocus(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; their mouse echo is skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            PointerEvent p;
            p.type = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Press : PointerEvent::Type::Release;
            p.position = pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            p.button = button(e.button.button);
            Input::feedPointer(p);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerEvent p;
            p.type = PointerEvent::Type::Move;
            p.position = pixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::feedPointer(p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerEvent p;
            p.type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Press
                     : e.type == SDL_FINGERUP ? PointerEvent::Type::Release
                                              : PointerEvent::Type::Move;
            // SDL gives touches as fractions of the window, so they become window points first: x
            // 0.5 in a 720 wide window is 360, then scaled like a mouse position.
            p.position = pixel(e.tfinger.x * winW, e.tfinger.y * winH);
            // SDL's finger id is 64 bits wide; the mask keeps the low 31, so the int is never
            // negative.
            p.finger = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
            Input::feedPointer(p);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::window
