/*
 * Checks the engine's math helpers against hand-worked numbers: Euler angles, random ranges,
 * scalar helpers, curves, gradients and colour parsing. Each test calls the helpers directly, with
 * no world or fixture, and builds its own inputs. Rotations are compared through a shared helper,
 * since several angle triples can describe one rotation. The random test seeds the generator
 * first, so its long sampling loops follow a repeatable sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// A quaternion and its negation are the same rotation, so the sign of the dot product is dropped
// before comparing with 1. The dot is the cosine of half the angle between them, so 1e-4 lets
// through about 1.6 degrees.
void expectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.f, 1e-4f);
}

TEST(Euler, AxesFollowTheConvention) {
    // +90 about Y turns forward to right; about X turns forward down; about Z turns right up.
    Vector3 f = Euler(0, 90, 0) * vec3::forward;
    EXPECT_NEAR(f.x, 1, 1e-5);
    Vector3 d = Euler(90, 0, 0) * vec3::forward;
    EXPECT_NEAR(d.y, -1, 1e-5);
    Vector3 u = Euler(0, 0, 90) * vec3::right;
    EXPECT_NEAR(u.y, 1, 1e-5);
    // Z first, then X, then Y.
    expectSameRotation(Euler(10, 20, 30),
                       AngleAxis(20, vec3::up) * AngleAxis(10, vec3::right) * AngleAxis(30, vec3::forward));
}

TEST(Euler, RoundTripsThroughQuaternions) {
    // Covers negative pitch written as 300 (-60), both sides near the poles (89 and 271), and a
    // yaw just short of a full turn.
    const Vector3 cases[] = {{0, 0, 0},  {10, 20, 30}, {45, 270, 0}, {300, 15, 200},
                             {89, 0, 0}, {0, 359, 0},  {271, 10, 5}, {30, 180, 90}};
    for (const Vector3& e : cases) {
        Quaternion q = Euler(e);
        Vector3 back = EulerAngles(q);
        // The angles may come back as a different triple, so the rotation is rebuilt and compared
        // instead of the numbers.
        expectSameRotation(Euler(back), q);
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.f);
            EXPECT_LT(v, 360.f);
        }
    }
    Vector3 plain = EulerAngles(Euler(10, 20, 30));
    EXPECT_NEAR(plain.x, 10, 1e-3);
    EXPECT_NEAR(plain.y, 20, 1e-3);
    EXPECT_NEAR(plain.z, 30, 1e-3);
    EXPECT_NEAR(EulerAngles(Euler(0, -90, 0)).y, 270, 1e-3);
}

TEST(RandomRanges, EndsOfTheRanges) {
    Random::InitState(42);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        // The int overload leaves out its upper end: Range(0, 3) gives 0, 1 or 2, and both outer
        // values must turn up.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawTop |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawTop);
    // An empty int range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    // Both float ends are reachable: the generator's extremes map to them.
    bool zero = false, one = false;
    // An exact 0 or 1 is rare, hence the large cap; the loop stops once both have been seen.
    for (int i = 0; i < 30000000 && !(zero && one); ++i) {
        float v = Random::value();
        zero |= v == 0.f;
        one |= v == 1.f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST(Mathf, Helpers) {
    // Lerp limits its factor to 1, so 2 gives 10, while the unclamped form carries on to 0 + 10 *
    // 2 = 20.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.f, 0.f, 1.f), 1);
    // The sum rounds to the next float above 1, so a plain == would fail here.
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_GT(Mathf::Epsilon, 0.f);
    // Halving to zero holds for the smallest subnormal float; FLT_EPSILON would fail this check.
    EXPECT_EQ(Mathf::Epsilon / 2, 0.f);
    // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

// A counter animating to INT_MAX coins reads floats just past the end of int.
TEST(Mathf, FloatsBeyondIntStopAtItsEnds) {
    // INT_MAX has no exact float; the nearest is 2147483648, one past it. Casting an out-of-range
    // float or NaN to int is undefined in C++, so the limits must be applied before the cast.
    const struct {
        float v;
        int round, floor, ceil;
    } cases[] = {{2147483648.f, INT_MAX, INT_MAX, INT_MAX},
                 {-2147483648.f, INT_MIN, INT_MIN, INT_MIN},
                 {-3e38f, INT_MIN, INT_MIN, INT_MIN},
                 {std::numeric_limits<float>::infinity(), INT_MAX, INT_MAX, INT_MAX},
                 {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
                 {-1.5f, -2, -2, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.v), c.round) << c.v;
        EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor) << c.v;
        EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil) << c.v;
    }
}

TEST(Curves, AnimationCurveAndGradient) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 1, 10);
    EXPECT_NEAR(lin.Evaluate(0.5f), 5, 1e-4);
    // Outside its keys the curve holds the end values: 0 before the first, 10 after the last.
    EXPECT_NEAR(lin.Evaluate(-1), 0, 1e-6);
    EXPECT_NEAR(lin.Evaluate(2), 10, 1e-6);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-4);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    Gradient g;
    // Colour and alpha keys are separate lists, each key a value followed by its time.
    g.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5);
}

TEST(ColorText, HtmlParsing) {
    Color c;
    EXPECT_TRUE(Color::TryParseHtml("#ff000080", c));
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_NEAR(c.a, 128 / 255.f, 1e-6);
    // The hash is optional, and six digits must reset alpha to 1, since c still holds 128/255 from
    // the parse above.
    EXPECT_TRUE(Color::TryParseHtml("00FF00", c));
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_FALSE(Color::TryParseHtml("#12345", c));
    EXPECT_FALSE(Color::TryParseHtml("#gg0000", c));
}

}  // namespace
