/*
 * Converts points between world, viewport and screen space and builds the matrices the GL backend
 * draws with. World and screen conversions are chained through viewport space, so the rect is
 * applied in one pair of methods and the lens in another. The field of view, aspect and rect feed
 * both the point conversions and the matrices, so picking agrees with what is drawn. The camera
 * enters and leaves the RenderServer's list as it goes live or not.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_internal.h"
#include "engine/render/screen.h"

namespace engine {

// Also runs for a camera that already left the list or never joined it, so removal must accept one
// that is not listed.
Camera::~Camera() {
    RenderServer::removeCamera(this);
}

void Camera::onLiveChanged(bool live) {
    if (live)
        RenderServer::addCamera(this);
    else
        RenderServer::removeCamera(this);
}

Camera* Camera::main() {
    for (Camera* c : detail::liveCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return RenderServer::cameras();
}

void Camera::setFieldOfView(float degrees) {
    // At 0 the half-angle tangent would be 0 and the projection would divide by it; at 180 it
    // would run off to infinity.
    fieldOfView_ = Mathf::Clamp(degrees, 1.f, 179.f);
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

// Rounds the width itself, whereas the backend rounds the two edges, so the two can differ by a
// pixel.
int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    Rect p = pixelRect();
    if (p.width == 0 || p.height == 0) return 1.f;
    return p.width / p.height;
}

namespace {
// Keeps a point in the camera's own plane from dividing by zero.
float safeDepth(float z) {
    constexpr float tiny = 1e-7f;
    if (std::fabs(z) >= tiny) return z;
    return z < 0 ? -tiny : tiny;
}
}  // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // Only position and rotation are undone; the transform's scale plays no part.
    Vector3 local = glm::inverse(t->rotation()) * (world - t->position());
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    float z = safeDepth(local.z);
    float nx = local.x / (z * tanHalf * aspect());
    float ny = local.y / (z * tanHalf);
    // The true depth is returned, not the adjusted one, so a point behind the camera keeps its
    // negative z. At 60 degrees and depth 10, a point 5.77 up lands at y = 1, the top edge.
    return {0.5f + 0.5f * nx, 0.5f + 0.5f * ny, local.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // With a rect of x 0.5 and width 0.5 on a 1000 pixel wide screen, viewport x 0.5 gives 750.
    return {(rect_.x + v.x * rect_.width) * w, (rect_.y + v.y * rect_.height) * h, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float vx = rect_.width != 0 ? (s.x / w - rect_.x) / rect_.width : 0.f;
    float vy = rect_.height != 0 ? (s.y / h - rect_.y) / rect_.height : 0.f;
    return {vx, vy, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    Vector3 local((2.f * v.x - 1.f) * tanHalf * aspect() * v.z, (2.f * v.y - 1.f) * tanHalf * v.z, v.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    // Starts on the near plane, as a pick ray should.
    Vector3 onNear = ViewportToWorldPoint({v.x, v.y, near_});
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    Matrix4x4 camToWorld = glm::translate(Matrix4x4(1.f), t->position()) * glm::mat4_cast(t->rotation());
    // Our forward is +Z; OpenGL's view space looks down -Z.
    return glm::scale(Matrix4x4(1.f), Vector3(1, 1, -1)) * glm::inverse(camToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
    return glm::perspective(fieldOfView_ * Mathf::Deg2Rad, aspect(), near_, far_);
}

}  // namespace engine
