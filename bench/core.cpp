// Frame and scene-reload cost of the engine core.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// Both passes are overridden, so every object costs a script call in the update and another in the
// late update.
struct Spinner : Behaviour {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
    void LateUpdate() override { angle *= 0.999f; }
};

void buildObjects(int n) {
    for (int i = 0; i < n; ++i) GameObject::Create("obj")->AddComponent<Spinner>();
}

void BM_Frame2000Objects(benchmark::State& state) {
    ManualClock clock;
    setClock(&clock);
    log::setQuiet(true);
    World& w = World::Get();
    w.Shutdown();
    buildObjects(2000);
    // First-frame work on the new objects is done here, outside the timed loop.
    w.Step(2);
    for (auto _ : state) w.Step(1);
    w.Shutdown();
    setClock(nullptr);
}
BENCHMARK(BM_Frame2000Objects)->Unit(benchmark::kMicrosecond);

void BM_SceneReload2000Objects(benchmark::State& state) {
    ManualClock clock;
    setClock(&clock);
    log::setQuiet(true);
    World& w = World::Get();
    w.Shutdown();
    w.RegisterScene({"Bench", [] { buildObjects(2000); }, {}, {}});
    // This untimed first load gives every timed one a full scene of 2000 objects to replace, not
    // an empty world.
    w.LoadSceneNow("Bench");
    for (auto _ : state) w.LoadSceneNow("Bench");
    w.Shutdown();
    // The clock is a local, so the engine must drop its pointer before the function returns.
    setClock(nullptr);
}
BENCHMARK(BM_SceneReload2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
