#pragma once
// A body moved by the physics world. Each fixed step it falls under gravity,
// loses speed to drag (v *= 1 / (1 + drag * dt); a negative drag counts as
// 0), meets its contacts, and its pose is written back to its Transform.
// Moving the Transform between steps teleports the body; a velocity set
// between steps is the one the next step starts from. A kinematic body is
// not moved by the world: it follows its Transform and stops dead where it
// was when it became kinematic.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

namespace physics_detail {
struct Group;
class PhysicsSystem;
}  // namespace physics_detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = drag; }

    Vector3 velocity() const;
    void setVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;  // radians a second
    void setAngularVelocity(const Vector3& velocity);

    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);

    // The body's pose; setting it teleports the body and its Transform.
    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);

    // Applied at the next step (Force, Acceleration) or at once (Impulse,
    // VelocityChange).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

protected:
    void onLiveChanged(bool live) override;

private:
    friend class physics_detail::PhysicsSystem;
    physics_detail::Group* group_ = nullptr;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    // Acceleration waiting for the next step.
    Vector3 pendingAcceleration_{0, 0, 0};
    // Velocity at the start of the last step, for the collisions it found.
    Vector3 stepStartVelocity_{0, 0, 0};
    bool kinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine
