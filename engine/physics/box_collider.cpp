#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/physics/physics_system.h"

namespace engine {

void BoxCollider::setSize(const Vector3& size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void BoxCollider::buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const {
    Vector3 half = glm::abs(size_ * scale) * 0.5f;
    // A box shrunk to nothing (a coin at the end of its shrink) stays a speck.
    half = glm::max(half, Vector3(1e-4f));
    physics_detail::Piece piece;
    piece.shape = std::make_unique<btBoxShape>(physics_detail::toBt(half));
    piece.offset = physics_detail::toBt(center_ * scale);
    out.push_back(std::move(piece));
}

}  // namespace engine
