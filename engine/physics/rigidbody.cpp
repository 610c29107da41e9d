/*
 * Gives game code one view of a body whether or not it is in the physics world. While group_ is
 * set, poses and velocities are read from the Bullet body; otherwise they come from the Transform
 * and the stored fields. Changes that affect the world go through PhysicsSystem, and a set group_
 * is taken to mean that the system exists.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"

namespace engine {

using physics_detail::PhysicsSystem;
using physics_detail::toBt;
using physics_detail::toQuat;
using physics_detail::toVec;

Rigidbody::~Rigidbody() {
    // Uses existing() rather than get(), so destroying a body never creates the system.
    if (PhysicsSystem* s = PhysicsSystem::existing(); s && group_) s->bodyLive(this, false);
}

void Rigidbody::onLiveChanged(bool live) {
    if (live)
        PhysicsSystem::get().bodyLive(this, true);
    else if (PhysicsSystem* s = PhysicsSystem::existing())
        s->bodyLive(this, false);
}

void Rigidbody::setMass(float mass) {
    mass_ = mass;
    if (group_) PhysicsSystem::existing()->bodyMassChanged(this);
}

Vector3 Rigidbody::velocity() const {
    if (kinematic_) return Vector3(0, 0, 0);
    return group_ ? toVec(group_->body()->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vector3& velocity) {
    // A kinematic body has no velocity of its own to set.
    if (kinematic_) return;
    velocity_ = velocity;
    // The factor scales each axis: (1, 0, 1) turns a velocity of (1, 2, 3) into (1, 0, 3), while
    // velocity_ keeps the full value.
    if (group_) group_->body()->setLinearVelocity(toBt(velocity) * group_->body()->getLinearFactor());
}

Vector3 Rigidbody::angularVelocity() const {
    if (kinematic_) return Vector3(0, 0, 0);
    return group_ ? toVec(group_->body()->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& velocity) {
    if (kinematic_) return;
    angularVelocity_ = velocity;
    if (group_) group_->body()->setAngularVelocity(toBt(velocity) * group_->body()->getAngularFactor());
}

void Rigidbody::setIsKinematic(bool kinematic) {
    // Without this return, setting the same value again would wipe the velocities of a moving
    // body.
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    velocity_ = Vector3(0, 0, 0);
    angularVelocity_ = Vector3(0, 0, 0);
    if (group_) PhysicsSystem::existing()->bodyKinematicChanged(this);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (!group_) return;
    PhysicsSystem::existing()->bodyMassChanged(this);
    btRigidBody* body = group_->body();
    // Setting a velocity masks only the new value, so speed already held along an axis whose
    // factor is now 0 is removed here.
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
}

Vector3 Rigidbody::position() const {
    return group_ ? toVec(group_->body()->getWorldTransform().getOrigin()) : transform()->position();
}

void Rigidbody::setPosition(const Vector3& position) {
    if (group_)
        PhysicsSystem::existing()->bodyPoseSet(this, position, rotation());
    else
        transform()->setPosition(position);
}

Quaternion Rigidbody::rotation() const {
    return group_ ? toQuat(group_->body()->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::setRotation(const Quaternion& rotation) {
    if (group_)
        PhysicsSystem::existing()->bodyPoseSet(this, position(), rotation);
    else
        transform()->setRotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (kinematic_) return;
    // Keeps the divisions below finite when the mass is zero or negative.
    const float mass = std::max(mass_, 1e-7f);
    switch (mode) {
        case ForceMode::Force:
            // Calls add up until the step: a force of 10 on mass 2 adds 5, and a second one makes
            // it 10.
            pendingAcceleration_ += force / mass;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            setVelocity(velocity() + force / mass);
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + force);
            break;
    }
}

}  // namespace engine
