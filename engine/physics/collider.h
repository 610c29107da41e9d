#pragma once
// The base of every collider. A live collider (its object active in the
// hierarchy, the collider enabled) is in the physics world; disabling it,
// deactivating its object or destroying it takes it out at once, and it then
// gets no further collision or trigger events.
//
// A collider moves with its transform, parents included, and its size follows
// the transform's scale. One on an object with a Rigidbody (or below one)
// belongs to that body; the others are static and are grouped per parent, so
// a turning layer of twelve pieces costs the world one object, while events
// and queries still name each piece's own collider.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physic_material.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct Piece;
struct ColliderState;
class PhysicsSystem;
}  // namespace physics_detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    // The nearest live Rigidbody on this object or one of its parents.
    Rigidbody* attachedRigidbody() const;

    // Null means the default surface (no bounce, friction 0.6, average).
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }

protected:
    Collider() : Behaviour(false) {}
    void onLiveChanged(bool live) override;
    // The shape's own parameters changed (radius, size, points...).
    void shapeChanged();
    // Appends this collider's convex pieces, sized for the given world scale
    // and placed in the collider's local axes.
    virtual void buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const = 0;

private:
    friend class physics_detail::PhysicsSystem;
    physics_detail::ColliderState* state_ = nullptr;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;
};

}  // namespace engine
