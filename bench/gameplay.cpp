// Cost of building a level in the real game scene: CreateLevel of a level of
// about 60 layers, with every layer, pickup, pillar piece and decoration it
// makes (goal: 1 ms or less); and the whole next-level load after a win
// (goal: 5 ms or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"

using namespace engine;

namespace {

constexpr size_t kLayers = 60;

struct Stage {
    ManualClock clock;
    std::filesystem::path data;
    Stage() {
        setClock(&clock);
        log::setQuiet(true);
        data = std::filesystem::temp_directory_path() / "zandorin-bench-gameplay";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        paths::setDataDir(data);
        if (const char* res = std::getenv("ZANDORIN_RESOURCES")) paths::setResourceDir(res);
        Random::InitState(7);
        World::Get().Shutdown();
        scene::RegisterGameScene();
        World::Get().LoadSceneNow(scene::kGameSceneName);
        World::Get().Step(2);
    }
    ~Stage() {
        World::Get().Shutdown();
        setClock(nullptr);
        std::filesystem::remove_all(data);
    }
    // Builds level `level` from a clean tower and answers its layer count.
    size_t build(int level) {
        BaseManager* tower = BaseManager::Instance();
        tower->deletePlatforms();
        World::Get().Step(1);
        BaseManager::currentLevel = level;
        PlayerPrefs::SetInt("currentLevel", level);
        tower->currentYOffset = -15;
        tower->CreateLevel();
        return tower->platforms.size();
    }
};

// The first level whose tower holds at least kLayers layers.
int levelOfSixtyLayers(Stage& s) {
    for (int level = 0; level < 300; ++level)
        if (s.build(level) >= kLayers) return level;
    return 299;
}

void BM_CreateLevel60Layers(benchmark::State& state) {
    Stage s;
    const int level = levelOfSixtyLayers(s);
    size_t layers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BaseManager* tower = BaseManager::Instance();
        tower->deletePlatforms();
        World::Get().Step(1);
        tower->currentYOffset = -15;
        Random::InitState(7);
        state.ResumeTiming();
        tower->CreateLevel();
        layers = tower->platforms.size();
    }
    state.counters["level"] = level;
    state.counters["layers"] = static_cast<double>(layers);
}
BENCHMARK(BM_CreateLevel60Layers)->Unit(benchmark::kMicrosecond);

// The next level as a player meets it after a win: the scene torn down, the
// whole game scene built again with every screen, panel and cell, and its
// first frame, in which the run starts at once and the level is built.
void BM_NextLevelLoad(benchmark::State& state) {
    Stage s;
    constexpr int kLevel = 10;
    BaseManager::currentLevel = kLevel;
    PlayerPrefs::SetInt("currentLevel", kLevel);
    std::vector<double> ms;
    size_t layers = 0;
    for (auto _ : state) {
        Random::InitState(7);
        const auto start = std::chrono::steady_clock::now();
        LevelManager::go2Next = true;
        World::Get().LoadSceneNow(scene::kGameSceneName);
        World::Get().Step(1);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        layers = BaseManager::Instance() ? BaseManager::Instance()->platforms.size() : 0;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["layers"] = static_cast<double>(layers);
    state.counters["objects"] = static_cast<double>(World::Get().objectCount());
}
BENCHMARK(BM_NextLevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace
