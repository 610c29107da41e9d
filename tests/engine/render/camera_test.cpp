// Camera projections, the viewport rect and the main camera.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Checks how a camera maps world points to pixels and back, how its viewport rect and the screen
// size enter that mapping, and which camera counts as the main one. Expected pixels are worked out
// by hand from a 720 x 1280 screen and a camera 50 units in front of the origin. Tests place the
// camera through its object's transform and then compare projected points, rays or matrices within
// a tolerance, which this helper applies to each component separately.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public WorldTest {
  protected:
    // The pixel values expected below depend on this size, so it is set again before each test.
    void SetUp() override { Screen::SetResolution(720, 1280); }
    // At (0, 0, -50) looking along +Z at the tower axis, as the game's camera.
    Camera* makeCamera(const char* name = "Main Camera", const char* tag = "MainCamera") {
        auto* go = GameObject::Create(name);
        go->setTag(tag);
        go->transform()->setPosition({0, 0, -50});
        // Field of view and depth keep their defaults. The tan(30 degrees) used below relies on a
        // default vertical field of view of 60 degrees.
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ViewportEdgeSettersMoveTheMinEdgeAndKeepTheMaxEdge) {
    Camera* cam = makeCamera();
    Rect r = cam->rect();
    EXPECT_EQ(r, (Rect{0, 0, 1, 1}));
    // Moving a min edge changes the size so that the max edge stays put: the width becomes 1 -
    // 0.01 = 0.99 and the height 1 + 0.005 = 1.005. A negative min edge is kept, not clamped.
    r.setXMin(0.01f);
    r.setYMin(-0.005f);
    // r is a copy, so the edits reach the camera only through setRect.
    cam->setRect(r);
    EXPECT_FLOAT_EQ(cam->rect().xMin(), 0.01f);
    EXPECT_FLOAT_EQ(cam->rect().xMax(), 1.f);
    EXPECT_FLOAT_EQ(cam->rect().yMin(), -0.005f);
    EXPECT_FLOAT_EQ(cam->rect().yMax(), 1.f);
    EXPECT_FLOAT_EQ(cam->rect().width, 0.99f);
    EXPECT_FLOAT_EQ(cam->rect().height, 1.005f);

    // Back to 0: the full viewport again.
    r.setXMin(0);
    r.setYMin(0);
    cam->setRect(r);
    EXPECT_EQ(cam->rect(), (Rect{0, 0, 1, 1}));
}

TEST_F(CameraTest, WorldToScreenWithTheFullViewport) {
    Camera* cam = makeCamera();
    // The point straight ahead lands in the screen's centre, at its distance.
    expectNear(cam->WorldToScreenPoint({0, 0, 0}), {360, 640, 50});
    // At the top edge of the view: y = depth x tan(fov / 2).
    float top = 50.f * std::tan(30.f * Mathf::Deg2Rad);
    expectNear(cam->WorldToScreenPoint({0, top, 0}), {360, 1280, 50});
    // Right edge: x = depth x tan(fov / 2) x aspect (720 / 1280).
    expectNear(cam->WorldToScreenPoint({top * 720.f / 1280.f, 0, 0}), {720, 640, 50});
    // Half way down from the centre is -0.5 in normalized coordinates, and (-0.5 + 1) / 2 x 1280 =
    // 320. Screen y grows upwards.
    expectNear(cam->WorldToScreenPoint({0, -top / 2, 0}), {360, 320, 50});
}

TEST_F(CameraTest, WorldToScreenWithAViewport) {
    Camera* cam = makeCamera();
    cam->setRect({0.5f, 0.25f, 0.5f, 0.5f});  // right half, middle half of the height
    EXPECT_FLOAT_EQ(cam->aspect(), 360.f / 640.f);
    // The rect covers x 360 to 720 and y 320 to 960 in pixels, so its centre is (540, 640).
    expectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 640, 50});
    float top = 50.f * std::tan(30.f * Mathf::Deg2Rad);
    expectNear(cam->WorldToScreenPoint({0, top, 0}), {540, 960, 50});
    // The lower left corner of the view lands on the lower left corner of the rect, not of the
    // screen.
    expectNear(cam->WorldToScreenPoint({-top * 360.f / 640.f, -top, 0}), {360, 320, 50});
    // Viewport coordinates are relative to the camera's own rect, so the top edge is 1 although it
    // lies at 960 of 1280 on the screen.
    expectNear(cam->WorldToViewportPoint({0, top, 0}), {0.5f, 1.f, 50});

    // A jittered rect (the shake) shifts the projection with its min edge.
    Rect r{0, 0, 1, 1};
    r.setXMin(0.01f);
    cam->setRect(r);
    Vector3 p = cam->WorldToScreenPoint({0, 0, 0});
    // The centre moves by half the shift: 0.01 + 0.495 = 0.505 of the width, or 363.6 pixels
    // instead of 360.
    EXPECT_NEAR(p.x, (0.01f + 0.99f * 0.5f) * 720.f, 1e-3f);
    EXPECT_NEAR(p.y, 640.f, 1e-3f);
}

TEST_F(CameraTest, ScreenToWorldAndRaysInvertTheProjection) {
    Camera* cam = makeCamera();
    // With a tilted camera and an off-centre rect, a missed rotation or viewport offset in either
    // direction would show in the round trip.
    cam->transform()->setRotation(Euler(10, 20, 0));
    cam->setRect({0.1f, 0.2f, 0.7f, 0.6f});
    const Vector3 points[] = {{0, 0, 0}, {3, -4, 5}, {-7, 2, -20}};
    for (const Vector3& w : points) {
        Vector3 s = cam->WorldToScreenPoint(w);
        expectNear(cam->ScreenToWorldPoint(s), w);
        Ray ray = cam->ScreenPointToRay(s);
        // Measured from the ray's own origin, so the check does not depend on where along the line
        // of sight the ray starts.
        Vector3 toPoint = Normalized(w - ray.origin);
        expectNear(ray.direction, toPoint, 1e-4f);
    }
}

TEST_F(CameraTest, RotationFollowsTheTransform) {
    Camera* cam = makeCamera();
    cam->transform()->setPosition({0, 0, 0});
    cam->transform()->setRotation(Euler(0, 90, 0));  // looks along +X
    expectNear(cam->WorldToScreenPoint({10, 0, 0}), {360, 640, 10});
    // This point lies straight to the side, so its depth is zero apart from rounding.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, 10}).z, 1e-3f);
}

TEST_F(CameraTest, PixelSizeFollowsTheScreen) {
    Camera* cam = makeCamera();
    EXPECT_EQ(cam->pixelWidth(), 720);
    EXPECT_EQ(cam->pixelHeight(), 1280);
    Screen::SetResolution(1080, 1920);
    // The new resolution reaches the camera without a call on it: half of 1080 is 540.
    cam->setRect({0, 0, 0.5f, 1});
    EXPECT_EQ(cam->pixelWidth(), 540);
    EXPECT_EQ(cam->pixelRect(), (Rect{0, 0, 540, 1920}));
    // Zero and negative sizes are raised to 1.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(CameraTest, MatricesAgreeWithWorldToScreen) {
    Camera* cam = makeCamera();
    cam->transform()->setRotation(Euler(-15, 30, 0));
    Vector3 w(4, 6, 8);
    // Vectors are columns, so the view matrix applies first and the projection second.
    Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(w, 1);
    // Dividing by w gives coordinates from -1 to 1 inside the view. Adding 1 and halving turns
    // them into a fraction of the screen.
    Vector3 ndc = Vector3(clip) / clip.w;
    Vector3 s = cam->WorldToScreenPoint(w);
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 720.f, s.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1280.f, s.y, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = makeCamera("UI Camera", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = makeCamera("Main Camera");
    Camera* second = makeCamera("Second");
    EXPECT_EQ(Camera::main(), first);

    // An inactive object and a disabled component both take a camera out of the choice. Once
    // active again, the first camera regains its place ahead of later ones.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first);

    Destroy(first->gameObject());
    // The destroyed object is checked after a frame has passed.
    step();
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera is still listed, while the disabled one is not.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraTest, AllCamerasByDepth) {
    Camera* a = makeCamera("a");
    Camera* b = makeCamera("b");
    Camera* c = makeCamera("c");
    a->setDepth(5);
    c->setDepth(-1);
    // Lowest depth first. The untouched b sorts between -1 and 5, and creation order a, b, c does
    // not decide.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c, b, a}));
}

}  // namespace
