#pragma once
// The scene's physics world as game code sees it: gravity and ray queries.
// The world steps after every FixedUpdate pass (fixed dt) and then delivers
// its collision and trigger events; same inputs give the same results, run
// to run. Everything of a scene leaves the world when the scene is torn down;
// objects kept across loads keep their bodies.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/ray.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;  // the piece hit, never its group
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.f;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class Physics {
public:
    static constexpr Vector3 kDefaultGravity{0.f, -9.81f, 0.f};

    static Vector3 gravity();
    static void setGravity(const Vector3& gravity);

    // The closest collider along the ray within maxDistance. Sees colliders
    // where their transforms are now, even if they moved since the last step.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, bool hitTriggers = true);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        bool hitTriggers = true);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        bool hitTriggers = true) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, hitTriggers);
    }
};

}  // namespace engine
