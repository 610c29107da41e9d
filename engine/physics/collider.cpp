/*
 * Tells the physics system when a collider goes live, leaves, or changes its trigger flag or
 * shape, and finds the body or object behind a collider. Going live uses get(); the other notices
 * use existing() and are dropped when it returns null.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::PhysicsSystem;

Collider::~Collider() {
    if (PhysicsSystem* s = PhysicsSystem::existing(); s && state_) s->colliderLive(this, false);
}

void Collider::onLiveChanged(bool live) {
    if (live)
        PhysicsSystem::get().colliderLive(this, true);
    else if (PhysicsSystem* s = PhysicsSystem::existing())
        s->colliderLive(this, false);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (PhysicsSystem* s = PhysicsSystem::existing(); s && state_) s->colliderKindChanged(this);
}

void Collider::shapeChanged() {
    if (PhysicsSystem* s = PhysicsSystem::existing(); s && state_) s->colliderShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A grouped collider takes its group's answer, even a null one. The walk up the parents serves
    // colliders without a group and passes over bodies that are not live.
    if (state_ && state_->group) return state_->group->rigidbody;
    for (Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->isLive()) return rb;
    return nullptr;
}

GameObject* Collision::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
