#include "app/runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/autoplayer.h"
#include "data/framework_prefabs.h"
#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "engine/net/web_request.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/window/app_runner.h"
#include "scene/game_scene.h"

namespace app {
namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// A bot that never finishes a level must not run for ever: about ten
// minutes of game time a level.
constexpr int kFramesPerLevelCap = 60 * 600;

}  // namespace

int Run(const Options& o) {
    if (!o.dataDir.empty()) engine::paths::setDataDir(o.dataDir);
    engine::Random::InitState(
        o.seed ? *o.seed
               : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Settings::Load(o.settings);
    engine::WebRequest::setTimeout(engine::Settings::GetNumber(engine::Settings::kWebTimeoutSeconds, 10));
    if (!o.lang.empty()) engine::Application::setLanguageOverride(o.lang);
    if (o.offline) engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);

    RegisterFrameworkPrefabs();
    scene::RegisterGameScene();

    engine::window::AppOptions run;
    run.headless = o.headless || !hasDisplay();
    run.screenshot = o.screenshot;
    run.frames = o.frames;
    // The autoplayer plays through the scripted pointer, not the mouse.
    run.deviceInput = !o.autoplay;

    auto bot = std::make_shared<Autoplayer>();
    const int levels = o.levels.value_or(0);
    if (o.autoplay) {
        bot->onLevel = [](const LevelResult& r) {
            std::printf("level %d  %s  %.1f s  coins %d\n", r.level, r.won ? "won " : "lost", r.seconds,
                        r.coins);
            std::fflush(stdout);
        };
        if (levels > 0 && !run.frames) run.frames = engine::SatMul(levels, kFramesPerLevelCap);
        if (levels > 0) run.done = [bot, levels] { return bot->levelsPlayed() >= levels; };
    }
    run.start = [bot, autoplay = o.autoplay] {
        engine::World::Get().LoadSceneNow(scene::kGameSceneName);
        if (autoplay) bot->Install();
    };
    const int rc = engine::window::RunApp(run);
    if (o.autoplay && levels > 0) {
        int won = 0;
        double time = 0;
        for (const LevelResult& r : bot->results()) {
            won += r.won;
            time += r.seconds;
        }
        const int played = bot->levelsPlayed();
        std::printf("played %d, won %d, lost %d, mean %.1f s a level\n", played, won, played - won,
                    played ? time / played : 0.0);
        if (played < levels) {
            std::fprintf(stderr, "zandorin: the autoplayer finished %d of %d levels\n", played, levels);
            return rc ? rc : 1;
        }
    }
    return rc;
}

}  // namespace app
