#pragma once
// One seedable generator for the whole game (xorshift128).
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // [a, b): a when a == b; (b, a] when b < a.
    static int Range(int a, int b);
    // [a, b], both ends reachable.
    static float Range(float a, float b);
    // [0, 1], both ends reachable.
    static float value();
    static uint32_t nextUInt();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
