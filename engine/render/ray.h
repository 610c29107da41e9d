#pragma once
// A half line, as the camera casts it through a screen point. Header only so
// physics can take the same type without linking render.
#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
