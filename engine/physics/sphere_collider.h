#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center` (local space). A non-uniform scale uses its
// largest axis, so the sphere stays a sphere.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);

protected:
    void buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const override;

private:
    float radius_ = 0.5f;
    Vector3 center_{0, 0, 0};
};

}  // namespace engine
