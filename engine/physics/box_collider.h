#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A box of `size` around `center`, both in local space.
class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void setSize(const Vector3& size);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);

protected:
    void buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const override;

private:
    Vector3 size_{1, 1, 1};
    Vector3 center_{0, 0, 0};
};

}  // namespace engine
