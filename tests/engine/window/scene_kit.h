#pragma once
// Small scenes for the presentation tests: a camera, flat quads, a canvas
// with images and labels, and pixel reads from an offscreen frontend.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl_render_backend.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "engine/window/frontend.h"
#include "tests/support/test_world.h"

namespace windowtest {

using namespace engine;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb rgbOf(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b)};
}

inline ::testing::AssertionResult near(const Rgb& got, const Rgb& want, int tolerance) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r << ", " << want.g
           << ", " << want.b << ") within " << tolerance;
}

// A 2 x 2 square in the XY plane facing -Z (towards a camera looking along +Z).
inline std::shared_ptr<Mesh> squareMesh(float half = 1.f) {
    auto m = std::make_shared<Mesh>("square");
    m->setVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
    m->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->setTriangles({0, 1, 2, 0, 2, 3});
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

inline MeshRenderer* meshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                                std::shared_ptr<Material> mat, const Vector3& position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(position);
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(mat));
    return r;
}

inline std::shared_ptr<Material> colored(const std::string& shader, const Color& c) {
    auto m = Material::Create(shader);
    m->setColor(c);
    return m;
}

// Looks along +Z from z = -10.
inline Camera* mainCamera(CameraClearFlags clear = CameraClearFlags::Skybox) {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->setClearFlags(clear);
    return cam;
}

// A root canvas whose units are screen pixels at the given reference size.
inline Canvas* pixelCanvas(const Vector2& reference) {
    GameObject* go = GameObject::Create<RectTransform>("Canvas");
    go->AddComponent<CanvasScaler>()->setReferenceResolution(reference);
    return go->AddComponent<Canvas>();
}

// A centre-anchored rect at pos (its centre, from the parent's centre).
inline RectTransform* uiRect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

// An offscreen frontend and pixel reads of its last frame.
class FrameTest : public testsupport::WorldTest {
protected:
    std::unique_ptr<window::Frontend> frontend;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    testsupport::LogCapture log;  // no frame may leave a GL error behind

    void openFrontend(int w, int h) {
        window::FrontendOptions o;
        o.target = window::FrontendOptions::Target::Offscreen;
        o.width = w;
        o.height = h;
        frontend = window::Frontend::Open(o);
        ASSERT_TRUE(frontend) << "offscreen OpenGL (EGL on Mesa's surfaceless platform) must work here";
    }
    void SetUp() override { openFrontend(360, 640); }
    void TearDown() override {
        World::Get().Shutdown();
        frontend.reset();
        Screen::SetResolution(720, 1280);
        EXPECT_FALSE(log.contains("GL error"));
    }
    // Runs frames and reads the last one back.
    void frame(int n = 1) {
        step(n);
        ASSERT_TRUE(frontend->ReadPixels(pixels, width, height));
    }
    // x from the left, y from the bottom, as the engine counts screen pixels.
    Rgb at(int x, int y) const {
        size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Pixels inside a box (x, y from the bottom-left) within tolerance of a colour.
    int count(int x0, int y0, int x1, int y1, const Rgb& want, int tolerance) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += static_cast<bool>(near(at(x, y), want, tolerance));
        return n;
    }
};

}  // namespace windowtest
