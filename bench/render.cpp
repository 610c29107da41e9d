// Frame time of the drawn game at 720x1280, drawn offscreen by Mesa's
// software renderer with 4 threads: a plain tower of 60 ring layers of 12
// sectors with a pillar, a ball and 50 UI elements, and the real game scene
// with a level of about 60 layers and its HUD.
// Goal: a median frame of 16.7 ms or less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl_common.h"
#include "engine/render/gl_render_backend.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/imgui_gl_renderer.h"
#include "engine/ui/ui.h"
#include "engine/window/frontend.h"
#include "engine/window/png_file.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"

namespace {

// The stored level whose tower holds about 60 layers (see bench_gameplay).
constexpr int kSixtyLayerLevel = 190;

using namespace engine;

constexpr int kLayers = 60;
constexpr int kSectors = 12;
// The sectors are 0.25 thick, which leaves a gap of 0.55 between layers.
constexpr float kSpacing = 0.8f;

// One 30-degree sector of a ring layer: flat faces with their own vertices
// so the edges stay hard. Clockwise front faces.
std::shared_ptr<Mesh> sectorMesh(float inner, float outer, float thickness, float degrees, int steps) {
    // Each step adds four quads (top, bottom, outer, inner) and the two ends add one each: 4 steps
    // give 18 quads, 72 vertices and 36 triangles.
    std::vector<Vector3> v;
    std::vector<int> t;
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {  // clockwise seen from outside
        // i is the index of the quad's first new vertex. Both triangles share the diagonal from a
        // to c: the second quad gets 4, 5, 6 and 4, 6, 7.
        int i = static_cast<int>(v.size());
        v.insert(v.end(), {a, b, c, d});
        t.insert(t.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    };
    // 0 degrees points along +z and the angle grows towards +x.
    auto at = [&](float r, float deg, float y) {
        float a = deg * Mathf::Deg2Rad;
        return Vector3(r * std::sin(a), y, r * std::cos(a));
    };
    const float top = thickness * 0.5f, bottom = -top;
    for (int s = 0; s < steps; ++s) {
        float a0 = degrees * s / steps, a1 = degrees * (s + 1) / steps;
        quad(at(inner, a0, top), at(outer, a0, top), at(outer, a1, top), at(inner, a1, top));
        // The bottom visits a1 before a0, the reverse of the top, because it is seen from below
        // and must still be clockwise from there.
        quad(at(inner, a1, bottom), at(outer, a1, bottom), at(outer, a0, bottom), at(inner, a0, bottom));
        quad(at(outer, a0, bottom), at(outer, a1, bottom), at(outer, a1, top), at(outer, a0, top));
        quad(at(inner, a1, bottom), at(inner, a0, bottom), at(inner, a0, top), at(inner, a1, top));
    }
    // These caps close the two cut ends. They face opposite ways, so one goes from inner to outer
    // and the other from outer to inner.
    quad(at(inner, 0, bottom), at(outer, 0, bottom), at(outer, 0, top), at(inner, 0, top));
    quad(at(outer, degrees, bottom), at(inner, degrees, bottom), at(inner, degrees, top),
         at(outer, degrees, top));
    auto m = std::make_shared<Mesh>("sector");
    m->setVertices(std::move(v));
    m->setTriangles(std::move(t));
    // Normals and bounds are computed from the stored data, so both calls come after the vertices
    // and triangles are set.
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// Only the side wall, without caps, standing on y = 0 and rising to height. Each quad has its own
// four vertices, so the facets are shaded flat.
std::shared_ptr<Mesh> cylinderMesh(float radius, float height, int steps) {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int s = 0; s < steps; ++s) {
        float a0 = 2 * Mathf::PI * s / steps, a1 = 2 * Mathf::PI * (s + 1) / steps;
        Vector3 p0(radius * std::sin(a0), 0, radius * std::cos(a0)),
            p1(radius * std::sin(a1), 0, radius * std::cos(a1));
        int i = static_cast<int>(v.size());
        v.insert(v.end(), {p0, p1, p1 + Vector3(0, height, 0), p0 + Vector3(0, height, 0)});
        t.insert(t.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    auto m = std::make_shared<Mesh>("pillar");
    m->setVertices(std::move(v));
    m->setTriangles(std::move(t));
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// A grid of rings + 1 rows by segments + 1 columns, whose last column repeats the positions of the
// first to close the seam. For 12 rings and 16 segments that is 221 vertices and 1152 indices.
// Quads share vertices here, unlike the other two meshes, so the normals come out smooth.
std::shared_ptr<Mesh> sphereMesh(float radius, int rings, int segments) {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            // th runs from 0 at the top pole to PI at the bottom one; ph goes once round the y
            // axis.
            float th = Mathf::PI * r / rings, ph = 2 * Mathf::PI * s / segments;
            v.emplace_back(radius * std::sin(th) * std::sin(ph), radius * std::cos(th),
                           radius * std::sin(th) * std::cos(ph));
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // b lies directly below a, one row further on: with 16 segments, r = 1 and s = 2 give
            // a = 19 and b = 36. In the first and last rows one of the two triangles has no area,
            // because a whole row of vertices meets at the pole.
            int a = r * (segments + 1) + s, b = a + segments + 1;
            t.insert(t.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    auto m = std::make_shared<Mesh>("ball");
    m->setVertices(std::move(v));
    m->setTriangles(std::move(t));
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// The stand-in game scene; returns the tower root that turns each frame.
Transform* buildScene() {
    auto sky = Material::Create(shaders::SkyGradient, "sky");
    sky->SetColor("_Color1", Color(0.98f, 0.62f, 0.42f));
    sky->SetColor("_Color2", Color(0.30f, 0.45f, 0.85f));
    sky->SetFloat("_Exponent", 1.5f);
    RenderSettings::setSkybox(sky);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->setTag("MainCamera");
    // The camera is at y = 51, 3.8 above the top layer at 47.2.
    camera->transform()->setPosition({0, kLayers * kSpacing + 3.f, -8.f});
    camera->transform()->setEulerAngles({25, 0, 0});
    camera->AddComponent<Camera>();

    // One mesh serves all 720 sectors. Its 30 degrees must stay equal to 360 / kSectors, or the
    // rings would show gaps or overlaps.
    auto sector = sectorMesh(0.7f, 2.1f, 0.25f, 30.f, 4);
    auto layer = Material::Create(shaders::Standard, "layer");
    layer->setColor(Color(0.35f, 0.75f, 0.95f));
    auto hazard = Material::Create(shaders::Standard, "hazard");
    hazard->setColor(Color(0.9f, 0.2f, 0.25f));
    GameObject* tower = GameObject::Create("Tower");
    for (int l = 0; l < kLayers; ++l) {
        GameObject* ring = GameObject::Create("Layer" + std::to_string(l), tower->transform());
        ring->transform()->setLocalPosition({0, l * kSpacing, 0});
        ring->transform()->setLocalEulerAngles({0, l * 17.f, 0});
        for (int s = 0; s < kSectors; ++s) {
            GameObject* piece = GameObject::Create("Sector", ring->transform());
            // The mesh covers 0 to 30 degrees, so each piece is only turned into its place in the
            // ring.
            piece->transform()->setLocalEulerAngles({0, s * 30.f, 0});
            piece->AddComponent<MeshFilter>()->setSharedMesh(sector);
            // The hazards shift by one sector from layer to layer: layer 0 has them at 0, 5 and
            // 10, layer 1 at 4 and 9. In all, 144 of the 720 sectors use the second material.
            piece->AddComponent<MeshRenderer>()->setSharedMaterial((s + l) % 5 == 0 ? hazard : layer);
        }
    }
    GameObject* pillar = GameObject::Create("Pillar", tower->transform());
    pillar->transform()->setLocalPosition({0, -2, 0});
    // The pillar is 50 high and starts at y = -2, so it ends at 48, just above the top layer.
    pillar->AddComponent<MeshFilter>()->setSharedMesh(cylinderMesh(0.7f, kLayers * kSpacing + 2.f, 32));
    pillar->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Create(shaders::Standard, "pillar"));

    GameObject* ball = GameObject::Create("Ball");
    // The centre is at y = 47.7 and the radius is 0.25, so the ball hovers 0.125 above the top
    // layer's surface, midway between the inner and outer radius on the camera's side. It is not a
    // child of the tower and stays put while that turns.
    ball->transform()->setPosition({0, kLayers * kSpacing - 0.3f, -1.4f});
    ball->AddComponent<MeshFilter>()->setSharedMesh(sphereMesh(0.25f, 12, 16));
    auto ballMat = Material::Create(shaders::Standard, "ball");
    ballMat->setColor(Color(1, 0.8f, 0.1f));
    ball->AddComponent<MeshRenderer>()->setSharedMaterial(ballMat);

    // 50 UI elements: a HUD of panels, icons and labels.
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<CanvasScaler>()->setReferenceResolution({720, 1280});
    canvasGo->AddComponent<Canvas>();
    auto place = [&](const std::string& name, Vector2 pos, Vector2 size) {
        // The cast holds because the object is created with a RectTransform as its transform.
        auto* rt = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>(name, canvasGo->transform())->transform());
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt->gameObject();
    };
    for (int i = 0; i < 30; ++i) {
        // Three rows of ten: i = 13 is column 3 of row 1, at x = -102, y = 490.
        auto* img = place("img", {-300.f + (i % 10) * 66.f, 560.f - (i / 10) * 70.f}, {60, 60})
                        ->AddComponent<Image>();
        img->setColor(Color(0.2f + 0.02f * i, 0.5f, 0.8f, 0.85f));
        // Every third image, ten in all, is drawn as a partly filled one, so the HUD has both
        // kinds.
        if (i % 3 == 0) {
            img->setType(Image::Type::Filled);
            img->setFillAmount(0.7f);
        }
    }
    for (int i = 0; i < 20; ++i) {
        // Five rows of four: i = 6 is column 2 of row 1, at x = 85, y = -360.
        auto* text = place("txt", {-255.f + (i % 4) * 170.f, -300.f - (i / 4) * 60.f}, {160, 50})
                         ->AddComponent<Text>();
        text->setText(i % 2 ? "LEVEL " + std::to_string(i + 1) : "Score 12345");
        text->setFontSize(28);
        text->setColor(Color::white());
        text->setAlignment(TextAnchor::MiddleCenter);
    }
    return tower->transform();
}

// One offscreen frontend and the world on a manual clock for a benchmark.
class OffscreenStage {
public:
    explicit OffscreenStage(benchmark::State& state) {
        // The last argument 0 keeps a thread count already set in the environment.
        setenv("LP_NUM_THREADS", "4", 0);  // before Mesa starts
        log::setQuiet(true);
        setClock(&clock_);
        World::Get().Shutdown();
        window::FrontendOptions o;
        o.target = window::FrontendOptions::Target::Offscreen;
        frontend_ = window::Frontend::Open(o);
        // SkipWithError does not leave the caller's function, so each benchmark must check ready()
        // and return before it calls measure.
        if (!frontend_) state.SkipWithError("no offscreen OpenGL");
    }
    ~OffscreenStage() {
        // The world goes first, while the frontend that draws it still exists. The clock is a
        // member of this object, so the engine must let go of it before the destructor ends.
        World::Get().Shutdown();
        frontend_.reset();
        setClock(nullptr);
    }
    bool ready() const { return frontend_ != nullptr; }

    // Warms up (uploads, the font atlas, the shaders' first use), then times
    // one frame per iteration after `beforeFrame`, to the end of its drawing.
    template <class F>
    void measure(benchmark::State& state, F&& beforeFrame) {
        for (int i = 0; i < 5; ++i) World::Get().Step(1);
        // Waits for the drawing of the warm-up frames, so that none of it is counted in the first
        // sample.
        glFinish();
        std::vector<double> ms;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            // Inside the timed span: the cost of turning the tower is part of the frame.
            beforeFrame();
            World::Get().Step(1);
            glFinish();  // llvmpipe draws on its own threads: count the frame to its end
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // Sorting happens after the loop and is not timed. With 120 samples the median is ms[60],
        // the upper of the two middle values, which a few slow frames hardly move.
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
        // These counts describe the last frame drawn, not an average over the run.
        const auto& stats = frontend_->renderer()->lastStats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["mesh_instances"] = stats.meshInstances;
        state.counters["ui_draw_calls"] = frontend_->ui()->lastDrawCalls();
        if (const char* shot = std::getenv("ZANDORIN_BENCH_SCREENSHOT")) frontend_->SaveScreenshot(shot);
    }

private:
    ManualClock clock_;
    std::unique_ptr<window::Frontend> frontend_;
};

void BM_TowerFrame(benchmark::State& state) {
    OffscreenStage stage(state);
    if (!stage.ready()) return;
    Transform* tower = buildScene();
    stage.measure(state, [tower] { tower->Rotate(Vector3(0, 1.5f, 0)); });
}
// Real time is used because the drawing runs on other threads, which the main thread's CPU time
// would miss. The 120 frames turn the tower by 180 degrees.
BENCHMARK(BM_TowerFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

// The game itself: the real scene with a level of about 60 layers under way
// and its HUD, the tower turning every frame.
void BM_GameSceneFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "zandorin-bench-render";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // An empty data directory is set before any preference is written, so stored progress neither
    // affects the run nor is overwritten by it.
    paths::setDataDir(data);
    {
        // The inner block ends the stage, and with it the world, before the data directory is
        // deleted below.
        OffscreenStage stage(state);
        if (!stage.ready()) return;
        Random::InitState(7);
        // The level and go2Next must both be set before the scene loads, since the starting run
        // takes them from there.
        PlayerPrefs::SetInt("currentLevel", kSixtyLayerLevel);
        // As after a win: the load starts the run at once and builds the level.
        LevelManager::go2Next = true;
        scene::RegisterGameScene();
        World::Get().LoadSceneNow(scene::kGameSceneName);
        BaseManager* tower = BaseManager::Instance();
        stage.measure(state, [tower] {
            // The tower is turned through the game's own angle, not its transform. The null check
            // keeps the benchmark running if the scene has no BaseManager.
            if (tower) tower->currentAngle += 1.5f;
        });
        // Read after measure, because the level is built in the first frame, which is one of the
        // warm-up steps.
        state.counters["layers"] = tower ? static_cast<double>(tower->platforms.size()) : 0;
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

}  // namespace
