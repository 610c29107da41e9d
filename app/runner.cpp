#include "app/runner.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/window/app_runner.h"

namespace app {
namespace {

// Until the game scene lands, a placeholder scene keeps the loop honest.
void registerScenes() {
    engine::World::Get().RegisterScene({"Game",
                                        [] {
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
    engine::Random::InitState(
        o.seed ? *o.seed
               : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    registerScenes();
    engine::window::AppOptions run;
    run.headless = o.headless || !hasDisplay();
    run.frames = o.frames;
    run.screenshot = o.screenshot;
    // The autoplayer plays through the scripted pointer, not the mouse.
    run.deviceInput = !o.autoplay;
    run.start = [] { engine::World::Get().LoadSceneNow("Game"); };
    return engine::window::RunApp(run);
}

}  // namespace app
