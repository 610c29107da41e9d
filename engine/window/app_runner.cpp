#include "engine/window/app_runner.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/window/frontend.h"

namespace engine::window {
namespace {

constexpr int kHeadlessFrames = 600;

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
    for (; ran < frames; ++ran) {
        world.Step(1, 1.0 / 60.0);
        if (o.done && o.done()) {
            ++ran;
            break;
        }
    }
    int code = finish(o, frontend.get(), ran);
    world.Shutdown();
    frontend.reset();
    setClock(nullptr);
    return code;
}

}  // namespace

int RunApp(const AppOptions& o) {
    if (o.headless) return runHeadless(o);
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
    while (frontend->PumpEvents()) {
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
    world.Shutdown();
    frontend.reset();
    return code;
}

}  // namespace engine::window
