#pragma once
// The app's main loop around the world, for a window or for a headless run.
//
//   window:   SDL window, frames on the system clock at up to 60 a second,
//             until the window closes (or `frames` ran, or `done` says so);
//   headless: no window, a manual clock at exactly 1/60 s a frame, the null
//             renderer and sound, unless a screenshot is asked for: then the
//             frames are drawn offscreen (EGL, no display needed).
// With a screenshot path the last frame is written as a PNG before exit.
// A window that cannot open (no display) falls back to headless.
// SIGTERM and SIGINT end the run like a closed window. However it ends, the
// saves already due (PlayerPrefs::DueSave) are let happen first, within one
// second of game time, after the screenshot.
#include <functional>
#include <optional>
#include <string>

namespace engine::window {

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;  // headless default: 600
    std::string screenshot;
    int width = 720;
    int height = 1280;
    std::string title = "Zandorin";
    // The window's pointer feeds the game (off for the autoplayer's script).
    bool deviceInput = true;
    bool sound = true;
    // After the frontend is up and before the first frame: load the scene.
    std::function<void()> start;
    // After each frame; true ends the run.
    std::function<bool()> done;
};

// Runs until the end; the process exit code (0, or 1 when a screenshot
// could not be written, or 128 + the signal that stopped the run).
int RunApp(const AppOptions& options);

}  // namespace engine::window
