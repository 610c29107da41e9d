#pragma once
// What a collision callback receives. Seen from the receiving object: the
// collider, body and object named here are the other side's.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    // Points from the other collider towards this one.
    Vector3 normal{0, 0, 0};
    // Negative while the two overlap.
    float separation = 0.f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> collider;
    // The other collider's body; null for a collider without one.
    Ref<Rigidbody> rigidbody;
    // The other side's velocity minus this side's, both as they were before
    // the step that found the contact.
    Vector3 relativeVelocity{0, 0, 0};
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
