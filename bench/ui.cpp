// UI cost: the layout pass and the hit test of one pointer event over a
// screen of 500 elements (panels of grid cells with labels, as the skin
// pages are).
#include "engine/ui/ui.h"

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

RectTransform* makeRect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

// 1 canvas, 10 panels, each a grid of 16 buttons with a label: 1 + 10 * (1 + 1 + 16 * 3) = 501 rects.
void buildScreen() {
    Screen::SetResolution(720, 1280);
    GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<CanvasScaler>()->setReferenceResolution({720, 1280});
    canvasObject->AddComponent<Canvas>();
    Transform* root = canvasObject->transform();
    for (int p = 0; p < 10; ++p) {
        RectTransform* panel = makeRect("panel", root, {0, 0}, {700, 1200});
        panel->gameObject()->AddComponent<Image>();
        RectTransform* grid = makeRect("grid", panel, {0, 0}, {680, 1180});
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->setCellSize({150, 150});
        layout->setSpacing({10, 10});
        for (int c = 0; c < 16; ++c) {
            RectTransform* cell = makeRect("cell", grid, {0, 0}, {150, 150});
            cell->gameObject()->AddComponent<Image>();
            cell->gameObject()->AddComponent<Button>()->onClick().AddListener([] {});
            RectTransform* icon = makeRect("icon", cell, {0, 10}, {100, 100});
            icon->gameObject()->AddComponent<Image>()->setRaycastTarget(false);
            RectTransform* label = makeRect("label", cell, {0, -55}, {140, 30});
            label->gameObject()->AddComponent<Text>()->setText("<color=#ffffffff>12</color> coins");
        }
    }
}

struct UIBench {
    ManualClock clock;
    UIBench() {
        setClock(&clock);
        log::setQuiet(true);
        World::Get().Shutdown();
        buildScreen();
        World::Get().Step(2);
    }
    ~UIBench() {
        World::Get().Shutdown();
        setClock(nullptr);
    }
};

// The steady state: layout finds nothing to move; then one hit test.
void BM_Layout500AndHitTest(benchmark::State& state) {
    UIBench b;
    float x = 100;
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(EventSystem::RaycastTop({x, 700}));
        x = x > 600 ? 100 : x + 37;
    }
}
BENCHMARK(BM_Layout500AndHitTest)->Unit(benchmark::kMicrosecond);

// Every rect moves: the screen changes size between passes.
void BM_Relayout500AfterResizeAndHitTest(benchmark::State& state) {
    UIBench b;
    bool tall = false;
    for (auto _ : state) {
        tall = !tall;
        Screen::SetResolution(720, tall ? 1600 : 1280);
        Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(EventSystem::RaycastTop({360, 700}));
    }
    Screen::SetResolution(720, 1280);
}
BENCHMARK(BM_Relayout500AfterResizeAndHitTest)->Unit(benchmark::kMicrosecond);

// A whole frame with a tap on a cell (press one frame, release the next).
void BM_Frame500WithTap(benchmark::State& state) {
    UIBench b;
    bool pressed = false;
    for (auto _ : state) {
        pressed = !pressed;
        if (pressed)
            Input::press(300, 700);
        else
            Input::release(300, 700);
        World::Get().Step(1);
    }
}
BENCHMARK(BM_Frame500WithTap)->Unit(benchmark::kMicrosecond);

}  // namespace
