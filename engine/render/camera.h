#pragma once
// A perspective camera. Its local +Z looks into the scene, +X is screen
// right and +Y screen up. Screen points are pixels with the origin at the
// bottom-left of the screen (y up), z the depth in world units along the
// camera's forward axis; viewport points are the same in 0..1 of the
// camera's rect.
//
// The viewport rect is normalised (0..1 of the screen) and kept as set, even
// past the screen's edges (the follow camera jitters it a little outside for
// a shake); projections use it as given.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
  public:
    Camera() : Behaviour(false) {}
    ~Camera() override;

    // The first live camera whose object is tagged "MainCamera" (in the order
    // they went live), or null.
    static Camera* main();
    // Live cameras, lowest depth first (ties in the order they went live).
    static std::vector<Camera*> allCameras();

    // Vertical field of view in degrees, clamped to 1..179.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const Color& backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& c) { background_ = c; }
    // Draw order between cameras: higher draws later, on top.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }

    const Rect& rect() const { return rect_; }
    void setRect(const Rect& r) { rect_ = r; }
    // The rect in screen pixels, from Screen::width() / height().
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect (1 when the rect is empty).
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // position.z is the depth in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the camera's position through the screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // For the backend, in OpenGL conventions (camera looks down -Z in view
    // space, clip z in -1..1).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

  protected:
    void onLiveChanged(bool live) override;

  private:
    float fieldOfView_ = 60.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.f};
    float depth_ = 0.f;
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
