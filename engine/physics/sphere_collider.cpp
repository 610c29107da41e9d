/*
 * Turns centre, radius and scale into one Bullet sphere piece; each setter stores its value and
 * then calls shapeChanged().
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void SphereCollider::buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const {
    // Absolute values make a mirrored axis count by its size: scale (-3, 1, 2) with radius 0.5
    // gives a sphere of radius 1.5.
    float largest = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
    physics_detail::Piece piece;
    // A zero radius would give Bullet a degenerate shape; keep a speck.
    piece.shape = std::make_unique<btSphereShape>(std::max(std::max(radius_, 0.f) * largest, 1e-4f));
    piece.offset = physics_detail::toBt(center_ * scale);
    out.push_back(std::move(piece));
}

}  // namespace engine
