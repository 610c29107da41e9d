#pragma once
// How a surface answers a contact. A material is shared by reference: a
// change (the ball's bounciness, set every frame) counts from the next
// contact point on for every collider that uses it.
#include <string>

namespace engine {

// When two colliders combine differently, the later mode in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

class PhysicMaterial {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string materialName) : name(std::move(materialName)) {}

    std::string name;
    float bounciness = 0.f;
    float friction = 0.6f;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
};

}  // namespace engine
