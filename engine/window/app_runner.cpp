#include "engine/window/app_runner.h"

#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/player_prefs.h"
#include "engine/window/frontend.h"

namespace engine::window {
namespace {

constexpr int kHeadlessFrames = 600;
// An exit waits this many frames of game time at most for the saves already
// due (a won level is saved 0.2 s after the win).
constexpr int kDueSaveFrames = 60;

volatile sig_atomic_t gStopSignal = 0;

void onStopSignal(int signal) {
    gStopSignal = signal;
}

// SIGTERM and SIGINT end the loop like a closed window, for the whole run.
class StopSignals {
public:
    StopSignals() {
        gStopSignal = 0;
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGTERM, &sa, &term_);
        sigaction(SIGINT, &sa, &interrupt_);
    }
    ~StopSignals() {
        sigaction(SIGTERM, &term_, nullptr);
        sigaction(SIGINT, &interrupt_, nullptr);
    }
    static bool raised() { return gStopSignal != 0; }
    // The shell's code for a process ended by the signal.
    static int exitCode() { return gStopSignal ? 128 + gStopSignal : 0; }

private:
    struct sigaction term_ {};
    struct sigaction interrupt_ {};
};

// Every exit lets the saves already due happen first: frames of 1/60 s,
// drawn nowhere, for at most one second of game time.
void finishDueSaves(World& world) {
    int frames = 0;
    for (; frames < kDueSaveFrames && PlayerPrefs::SavesDue() > 0; ++frames) world.Step(1, 1.0 / 60.0);
    if (PlayerPrefs::SavesDue() > 0)
        log::warning("Exit: " + std::to_string(PlayerPrefs::SavesDue()) + " save(s) still waiting after " +
                     std::to_string(frames) + " frames; leaving without them");
}

int finish(const AppOptions& o, Frontend* frontend, int frames) {
    int code = 0;
    if (!o.screenshot.empty()) {
        if (!frontend || !frontend->SaveScreenshot(o.screenshot)) code = 1;
    }
    log::info("Ran " + std::to_string(frames) + " frames" +
              (frontend && frontend->windowed() ? "" : " headless"));
    return code;
}

int runHeadless(const AppOptions& o) {
    std::unique_ptr<Frontend> frontend;
    if (!o.screenshot.empty()) {
        FrontendOptions fo;
        fo.target = FrontendOptions::Target::Offscreen;
        fo.width = o.width;
        fo.height = o.height;
        frontend = Frontend::Open(fo);
        if (!frontend) log::error("Screenshot: no offscreen OpenGL; frames run undrawn");
    }
    // Deterministic: exactly 60 frames a second whatever the machine does.
    ManualClock clock;
    setClock(&clock);
    World& world = World::Get();
    if (o.start) o.start();
    int frames = o.frames.value_or(kHeadlessFrames), ran = 0;
    for (; ran < frames && !StopSignals::raised(); ++ran) {
        world.Step(1, 1.0 / 60.0);
        if (o.done && o.done()) {
            ++ran;
            break;
        }
    }
    int code = finish(o, frontend.get(), ran);
    finishDueSaves(world);
    world.Shutdown();
    frontend.reset();
    setClock(nullptr);
    return code;
}

int runWindowed(const AppOptions& o) {
    FrontendOptions fo;
    fo.width = o.width;
    fo.height = o.height;
    fo.title = o.title;
    fo.deviceInput = o.deviceInput;
    fo.sound = o.sound;
    std::unique_ptr<Frontend> frontend = Frontend::Open(fo);
    if (!frontend) {
        log::warning("Window: none could open; running headless");
        return runHeadless(o);
    }
    World& world = World::Get();
    if (o.start) o.start();
    const auto frameTime = std::chrono::microseconds(16667);
    auto next = std::chrono::steady_clock::now();
    int ran = 0;
    while (!StopSignals::raised() && frontend->PumpEvents()) {
        if (o.frames && ran >= *o.frames) break;
        world.RunFrame();
        ++ran;
        frontend->Present();
        if (o.done && o.done()) break;
        // Without vsync (a virtual display) keep to 60 frames a second; a
        // late frame does not make the next ones hurry.
        next += frameTime;
        auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    int code = finish(o, frontend.get(), ran);
    finishDueSaves(world);
    world.Shutdown();
    frontend.reset();
    return code;
}

}  // namespace

int RunApp(const AppOptions& o) {
    StopSignals signals;
    const int code = o.headless ? runHeadless(o) : runWindowed(o);
    return StopSignals::raised() ? StopSignals::exitCode() : code;
}

}  // namespace engine::window
