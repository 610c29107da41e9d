#pragma once
// A cut plane: height Y in a frame turned by `rotation` (the identity for the
// pillar, so the plane is y = Y in world space).
#include "engine/core/math.h"
#include "gameplay/ContactInfo.h"

class M_Plane {
public:
    M_Plane() = default;
    M_Plane(float y, const engine::Quaternion& r) : Y(y), rotation(r) {}

    float Y = 0;
    engine::Quaternion rotation{1, 0, 0, 0};

    // Signed height of a world point above the plane.
    float distance(const engine::Vector3& p) const { return (glm::inverse(rotation) * p).y - Y; }

    // The crossings of the triangle with world corners p0, p1, p2.
    ContactInfo getContactInfo(const engine::Vector3& p0, const engine::Vector3& p1,
                               const engine::Vector3& p2) const;
};
