#include "app/runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/engine.h"

namespace app {
namespace {

// Until the game scene lands, a placeholder scene keeps the loop honest.
void registerScenes() {
    engine::World::Get().RegisterScene({"Game", [] {
                                            auto* cam = engine::GameObject::Create("Main Camera");
                                            cam->setTag("MainCamera");
                                            cam->transform()->setPosition({0, 4, -10});
                                        },
                                        {},
                                        {}});
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int Run(const Options& o) {
    if (!o.dataDir.empty()) engine::paths::setDataDir(o.dataDir);
    engine::Random::InitState(o.seed ? *o.seed
                                     : static_cast<uint32_t>(
                                           std::chrono::steady_clock::now().time_since_epoch().count()));
    registerScenes();
    bool headless = o.headless || !hasDisplay();
    engine::World& world = engine::World::Get();

    if (headless) {
        // Deterministic: a manual clock at exactly 60 frames a second.
        engine::ManualClock clock;
        engine::setClock(&clock);
        world.LoadSceneNow("Game");
        int frames = o.frames.value_or(600);
        world.Step(frames, 1.0 / 60.0);
        std::printf("ran %d frames headless\n", frames);
        world.Shutdown();
        engine::setClock(nullptr);
        return 0;
    }

    world.LoadSceneNow("Game");
    int frames = o.frames.value_or(600);
    const auto frameTime = std::chrono::microseconds(16667);
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        world.RunFrame();
        next += frameTime;
        std::this_thread::sleep_until(next);
    }
    world.Shutdown();
    return 0;
}

}  // namespace app
