/*
 * Draws numbers from one shared state, so results depend on the seed and on the order of calls
 * across the program. The other draws all go through nextUInt, and an integer Range with equal
 * bounds consumes nothing.
 */
#include "engine/core/random.h"

#include "engine/core/launch_state.h"

namespace engine {
namespace {
struct State {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};
State& st() {
    return launch::KeptState<State>();
}
}  // namespace

void Random::InitState(uint32_t seed) {
    State& s = st();
    // Spread the seed over the state (the multiplier is the usual MT one).
    s.x = seed;
    s.y = s.x * 1812433253u + 1;
    s.z = s.y * 1812433253u + 1;
    s.w = s.z * 1812433253u + 1;
    // An all-zero state maps to itself and would yield 0 forever.
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 88675123;
}

uint32_t Random::nextUInt() {
    State& s = st();
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ (t ^ (t >> 8));
    return s.w;
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (a < b) {
        // Widened first because b - a can overflow int: the full int range gives 4294967295, which
        // still fits.
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(nextUInt() % span));
    }
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(a) - b);
    // Range(5, 2) has span 3 and gives 5, 4 or 3.
    return static_cast<int>(a - static_cast<int64_t>(nextUInt() % span));
}

float Random::value() {
    // 23 bits over 2^23 - 1 steps so that both 0 and 1 come out.
    return static_cast<float>(nextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) {
    float t = value();
    float r = a + (b - a) * t;
    if (t >= 1.f) r = b;
    return r;
}

Vector2 Random::insideUnitCircle() {
    float ang = value() * 2.f * Mathf::PI;
    // The root keeps points evenly spread, since area grows with the radius squared.
    float rad = std::sqrt(value());
    return {std::cos(ang) * rad, std::sin(ang) * rad};
}

}  // namespace engine
