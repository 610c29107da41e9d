#pragma once
// A segment between two points, and where it crosses a horizontal plane.
#include <cmath>

#include "engine/core/math.h"

class Line {
public:
    Line() = default;
    Line(const engine::Vector3& v0, const engine::Vector3& v1) : _v0(v0), _v1(v1) {}

    // Points closer than this (squared distance) are the same point.
    static constexpr float kSamePointSq = 1e-10f;
    static bool SamePoint(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::SqrMagnitude(a - b) < kSamePointSq;
    }

    // The crossing with the plane y = Y (the segment given in the plane's own
    // frame). An end on the plane, or both ends on one side, is no crossing.
    bool getColide(float Y, engine::Vector3& point, float& k) const {
        point = engine::Vector3(0, 0, 0);
        k = 0;
        if (std::fabs(_v0.y - Y) < 1e-10f || std::fabs(_v1.y - Y) < 1e-10f) return false;
        if ((_v0.y - Y) * (_v1.y - Y) >= 0) return false;
        k = (Y - _v0.y) / (_v1.y - _v0.y);
        point = engine::Vector3(_v0.x + k * (_v1.x - _v0.x), Y, _v0.z + k * (_v1.z - _v0.z));
        return true;
    }

    engine::Vector3 getAnOtherPoint(const engine::Vector3& p) const { return SamePoint(_v0, p) ? _v1 : _v0; }

    // The end this line shares with the other (its _v1 when _v0 is not shared).
    engine::Vector3 commonVec3(const Line& other) const {
        return SamePoint(_v0, other._v0) || SamePoint(_v0, other._v1) ? _v0 : _v1;
    }

    engine::Vector3 _v0{0, 0, 0};
    engine::Vector3 _v1{0, 0, 0};
};
