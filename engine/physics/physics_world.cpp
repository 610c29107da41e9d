/*
 * Passes ray queries to the one PhysicsSystem, which the first ray or gravity change creates, and
 * reads and writes gravity through a single shared setting. The hit accessors look things up
 * through the collider reference when called.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace engine {

using physics_detail::PhysicsSystem;

Vector3 Physics::gravity() {
    return physics_detail::gravitySetting();
}

void Physics::setGravity(const Vector3& gravity) {
    // The system owns the reset of gravity at shutdown; make sure it exists.
    PhysicsSystem::get();
    physics_detail::gravitySetting() = gravity;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      bool hitTriggers) {
    return PhysicsSystem::get().raycast(origin, direction, maxDistance, hitTriggers, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitTriggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, hitTriggers);
}

// Gives null when the collider reference is empty, as in a RaycastHit that no ray has filled.
Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace engine
