// The whole game headless: the real scene, the bot playing level after level
// through the scripted pointer. Frames a second on one core (goal: 35,000 or
// more), and the bot's results over 20 and over 300 levels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/autoplayer.h"
#include "data/framework_prefabs.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"

using namespace engine;

namespace {

void BM_BotLevels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    ManualClock clock;
    setClock(&clock);
    log::setQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / "zandorin-bench-autoplay";
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    int64_t frames = 0;
    int won = 0, stuck = 0, played = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        paths::setDataDir(dir);
        World& w = World::Get();
        w.Shutdown();
        Random::InitState(7);
        RegisterFrameworkPrefabs();
        scene::RegisterGameScene();
        w.LoadSceneNow(scene::kGameSceneName);
        app::Autoplayer bot;
        bot.onStuck = [] {
            if (LevelManager* lm = LevelManager::Instance()) lm->Restart();
        };
        bot.Install();
        state.ResumeTiming();
        // A cap so a stuck bot ends the benchmark instead of hanging it.
        for (int f = 0; f < levels * 60 * 600 && bot.levelsPlayed() < levels; ++f) {
            w.Step(1);
            ++frames;
        }
        state.PauseTiming();
        for (const app::LevelResult& r : bot.results()) {
            won += r.outcome == app::Outcome::Won;
            stuck += r.outcome == app::Outcome::Stuck;
            gameSeconds += r.seconds;
        }
        played += bot.levelsPlayed();
        bot.Uninstall();
        w.Shutdown();
        state.ResumeTiming();
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["levels"] = played;
    state.counters["won"] = won;
    state.counters["lost"] = played - won - stuck;
    state.counters["stuck"] = stuck;
    state.counters["mean_level_s"] = played ? gameSeconds / played : 0;
    std::filesystem::remove_all(dir);
    setClock(nullptr);
}
BENCHMARK(BM_BotLevels)->Arg(20)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
