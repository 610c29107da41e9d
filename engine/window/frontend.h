#pragma once
// What the player sees and hears, put together: a window (or, with no
// display, an offscreen GL context), the GL scene renderer with the UI drawn
// over it, sound through OpenAL and haptic rumble. While a Frontend lives, the
// render and audio servers use its backends; when it goes, the null ones
// come back, so game code never knows which it runs with.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GlOffscreenContext;
class GlRenderBackend;
class ImGuiGlRenderer;
class OpenAlAudioBackend;
}  // namespace engine

namespace engine::window {

class SdlWindow;
class SdlRumble;

struct FrontendOptions {
    enum class Target { Window, Offscreen };
    Target target = Target::Window;
    int width = 720;  // window size asked for, or the offscreen frame size
    int height = 1280;
    std::string title = "Zandorin";
    bool vsync = true;
    // Window only: SDL's pointer feeds Input (else the script source stays,
    // for the autoplayer).
    bool deviceInput = true;
    // Window only: sound out of the speakers and rumble (offscreen runs stay
    // silent, as headless runs are).
    bool sound = true;
    bool haptics = true;
};

class Frontend {
public:
    // Null (with a log line) when the target cannot be made.
    static std::unique_ptr<Frontend> Open(const FrontendOptions& options);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    bool windowed() const { return window_ != nullptr; }
    // Window events (offscreen: nothing). False once the window was closed.
    bool PumpEvents();
    // Shows the last frame in the window (offscreen: nothing).
    void Present();
    // The last frame, RGBA top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    bool SaveScreenshot(const std::string& path) const;

    GlRenderBackend* renderer() const;
    ImGuiGlRenderer* ui() const { return ui_.get(); }
    SdlWindow* window() const { return window_.get(); }
    bool soundOut() const { return sound_ != nullptr; }

private:
    Frontend() = default;
    bool ownsRenderer() const;
    void makeCurrent();

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlOffscreenContext> offscreen_;
    GlRenderBackend* renderer_ = nullptr;  // owned by the render server while ours
    std::unique_ptr<ImGuiGlRenderer> ui_;
    OpenAlAudioBackend* sound_ = nullptr;  // owned by the audio server while ours
    std::unique_ptr<SdlRumble> rumble_;
};

}  // namespace engine::window
