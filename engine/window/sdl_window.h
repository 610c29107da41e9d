#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, portrait 720x1280
// by default (shrunk to fit a smaller display, keeping the shape), and
// resizable: the Screen size follows the drawable size, and the canvas
// scalers follow the Screen.
//
// Its events become the engine's: pointer presses, moves and releases (and
// touches) feed the Device pointer source in y-up pixels; losing focus sends
// OnApplicationFocus(false) then OnApplicationPause(true) to every script,
// regaining it OnApplicationPause(false) then OnApplicationFocus(true);
// closing the window ends PumpEvents' run.
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine::window {

class SdlWindow {
public:
    struct Options {
        int width = 720;
        int height = 1280;
        std::string title = "Zandorin";
        bool vsync = true;
        bool fitToDisplay = true;
    };
    // Null (with a log line saying why) when there is no display or no GL 3.3.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event. False once the window was asked to close.
    bool PumpEvents();
    // One event, as PumpEvents handles it.
    void HandleEvent(const SDL_Event& e);
    bool closeRequested() const { return closed_; }
    bool focused() const { return focused_; }

    void MakeCurrent();
    void SwapBuffers();
    // The size GL draws at (pixels), which is what the Screen reports.
    void DrawableSize(int& width, int& height) const;
    SDL_Window* sdl() const { return window_; }
    // The X11 window id (0 on other video drivers), for tools that drive it.
    unsigned long x11Window() const;

private:
    SdlWindow() = default;
    void updateScreenSize();
    void setFocus(bool focused);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closed_ = false;
    bool focused_ = true;
};

}  // namespace engine::window
