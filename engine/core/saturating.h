#pragma once
// Whole-number arithmetic that stops at the ends of int instead of wrapping.
// Stored and table values may hold anything up to INT_MIN or INT_MAX, so
// wherever they meet arithmetic the result must stay in range.
#include <climits>

namespace engine {

constexpr int SatAdd(int a, int b) {
    int r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT_MAX : INT_MIN;
    return r;
}

constexpr int SatSub(int a, int b) {
    int r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT_MAX : INT_MIN;
    return r;
}

constexpr int SatMul(int a, int b) {
    int r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
    return r;
}

}  // namespace engine
