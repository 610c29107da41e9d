// The ease curves: their ends, names and shapes.
#include "engine/anim/easing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

// The ends are compared exactly, because a tween has to land on its target and not merely near it.
// Punch swings around its start and so ends at 0.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExceptPunch) {
    int n = 0;
    for (EaseType e : easing::All()) {
        SCOPED_TRACE(std::string(easing::Name(e)));
        EXPECT_EQ(easing::Evaluate(e, 0.f), 0.f);
        if (e == EaseType::punch)
            EXPECT_EQ(easing::Evaluate(e, 1.f), 0.f);
        else
            EXPECT_EQ(easing::Evaluate(e, 1.f), 1.f);
        // Clamped outside [0, 1].
        EXPECT_EQ(easing::Evaluate(e, -0.5f), 0.f);
        // Compared with the curve's own end and not with 1, so that it holds for punch too.
        EXPECT_EQ(easing::Evaluate(e, 2.f), easing::Evaluate(e, 1.f));
        ++n;
    }
    // Fails when a curve is added or dropped, so that the list and this number change together.
    EXPECT_EQ(n, 33);
}

TEST(Easing, EveryCurveIsContinuous) {
    for (EaseType e : easing::All()) {
        SCOPED_TRACE(std::string(easing::Name(e)));
        float prev = easing::Evaluate(e, 0.f);
        // Steps of 1/10000 turn a jump between two pieces of a curve into a large difference. The
        // limit has to let the steepest smooth part through: the last step of easeInCirc is about
        // sqrt(2/10000) = 0.014.
        for (int i = 1; i <= 10000; ++i) {
            float v = easing::Evaluate(e, i / 10000.f);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_LT(std::fabs(v - prev), 0.02f)  // circ curves are steep at their ends
                << "at " << i / 10000.f;
            prev = v;
        }
    }
}

// Names are matched whole and without regard to case. An unknown or empty name gives no value,
// which leaves the fallback to the caller.
TEST(Easing, NamesRoundTripAndIgnoreCase) {
    for (EaseType e : easing::All()) EXPECT_EQ(easing::FromName(easing::Name(e)), e);
    EXPECT_EQ(easing::FromName("EASEINOUTBOUNCE"), EaseType::easeInOutBounce);
    EXPECT_EQ(easing::FromName("Linear"), EaseType::linear);
    EXPECT_EQ(easing::FromName("pingpong"), std::nullopt);
    EXPECT_EQ(easing::FromName(""), std::nullopt);
}

// The points are chosen to have simple results. Half time gives 2^-5 = 0.03125 for easeInExpo, a
// third gives sin(30 degrees) = 0.5 for easeOutSine, and 1/2.75 is where easeOutBounce first
// touches 1.
TEST(Easing, ValuesMidway) {
    struct Case {
        EaseType ease;
        float t, value;
    } cases[] = {
        {EaseType::linear, 0.25f, 0.25f},
        {EaseType::easeInQuad, 0.5f, 0.25f},
        {EaseType::easeOutQuad, 0.5f, 0.75f},
        {EaseType::easeInCubic, 0.5f, 0.125f},
        {EaseType::easeOutCubic, 0.5f, 0.875f},
        {EaseType::easeInQuart, 0.5f, 0.0625f},
        {EaseType::easeInQuint, 0.5f, 0.03125f},
        {EaseType::easeInSine, 1 / 3.f, 1 - std::cos(3.14159265f / 6)},
        {EaseType::easeOutSine, 1 / 3.f, 0.5f},
        {EaseType::easeInExpo, 0.5f, 0.03125f},
        {EaseType::easeOutExpo, 0.5f, 0.96875f},
        {EaseType::easeOutBounce, 1 / 2.75f, 1.f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(easing::Name(c.ease)));
        EXPECT_NEAR(easing::Evaluate(c.ease, c.t), c.value, 1e-5f);
    }
}

// The two halves of such a curve meet in the middle, where a mistake in scaling either half would
// show.
TEST(Easing, InOutCurvesPassHalfWayAtHalfTime) {
    for (EaseType e :
         {EaseType::easeInOutQuad, EaseType::easeInOutCubic, EaseType::easeInOutQuart,
          EaseType::easeInOutQuint, EaseType::easeInOutSine, EaseType::easeInOutExpo, EaseType::easeInOutCirc,
          EaseType::easeInOutBounce, EaseType::easeInOutBack, EaseType::easeInOutElastic}) {
        SCOPED_TRACE(std::string(easing::Name(e)));
        EXPECT_NEAR(easing::Evaluate(e, 0.5f), 0.5f, 1e-5f);
    }
}

// Code that uses these curves must accept values below 0 and above 1.
TEST(Easing, OvershootingCurvesLeaveTheRange) {
    EXPECT_LT(easing::Evaluate(EaseType::easeInBack, 0.2f), 0.f);
    EXPECT_GT(easing::Evaluate(EaseType::easeOutBack, 0.8f), 1.f);
    EXPECT_GT(easing::Evaluate(EaseType::spring, 0.5f), 1.f);
    // The highest of 99 samples is taken, so the test does not depend on where the overshoot lies.
    float peak = 0;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, easing::Evaluate(EaseType::easeOutElastic, i / 100.f));
    EXPECT_GT(peak, 1.f);
    // Punch kicks out and rings down.
    EXPECT_GT(easing::Evaluate(EaseType::punch, 0.075f), 0.3f);
    EXPECT_LT(std::fabs(easing::Evaluate(EaseType::punch, 0.95f)), 0.01f);
}
