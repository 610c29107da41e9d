/*
 * Turns a progress value into an eased one and maps the curves to and from their names. Evaluate
 * pins both ends and leaves the open range between them to inner, whose formulas need not hit 0
 * and 1 exactly. One table, kNames, serves the name lookups in both directions and the list that
 * All returns, so a new curve needs a row there as well as a case in inner.
 */
#include "engine/anim/easing.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine::easing {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the back curves overshoot: with this value easeInBack dips to about -0.1 near t =
// 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1. As 2.75 squared is 7.5625, the first reaches exactly 1 at
// t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 in between.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The quarter-period shift puts a crest of the sine at t = 1, so the result there is 1. At t = 0
// about -0.0005 is left over, which Evaluate hides by pinning the end.
float inElastic(float t, float period) {
    float s = period / 4;
    t -= 1;
    return -std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

// Mirrors inElastic: exactly 0 at t = 0, and about 1.0005 at t = 1 before pinning.
float outElastic(float t, float period) {
    float s = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// The curve between the exact ends (the callers pin 0 and 1).
float inner(EaseType e, float t) {
    switch (e) {
        case EaseType::linear:
            return t;
        // Overshoots early: at t = 0.5 the value is already about 1.05.
        case EaseType::spring:
            // A damped overshoot that settles on 1.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                   (1 + 1.2f * (1 - t));
        case EaseType::easeInQuad:
            return t * t;
        case EaseType::easeOutQuad:
            return t * (2 - t);
        // In the easeInOut power curves the factor is 2 to the (power - 1), which makes both
        // halves meet at 0.5: here 2 * 0.25, for the cubic 4 * 0.125.
        case EaseType::easeInOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case EaseType::easeInCubic:
            return t * t * t;
        case EaseType::easeOutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case EaseType::easeInOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3.f);
        case EaseType::easeInQuart:
            return std::pow(t, 4.f);
        case EaseType::easeOutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case EaseType::easeInOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - 8 * std::pow(1 - t, 4.f);
        case EaseType::easeInQuint:
            return std::pow(t, 5.f);
        case EaseType::easeOutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case EaseType::easeInOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - 16 * std::pow(1 - t, 5.f);
        case EaseType::easeInSine:
            return 1 - std::cos(t * kPi / 2);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2);
        case EaseType::easeInOutSine:
            return 0.5f * (1 - std::cos(t * kPi));
        // The formula gives about 0.001 at t = 0, and easeOutExpo about 0.999 at t = 1; Evaluate
        // supplies the exact ends.
        case EaseType::easeInExpo:
            return std::pow(2.f, 10 * (t - 1));
        case EaseType::easeOutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case EaseType::easeInOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        // The circular curves need t within [0, 1], or the square root would get a negative
        // number.
        case EaseType::easeInCirc:
            return 1 - std::sqrt(1 - t * t);
        case EaseType::easeOutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case EaseType::easeInOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        // The out curve turned about its centre, so the small bounces come first.
        case EaseType::easeInBounce:
            return 1 - outBounce(1 - t);
        case EaseType::easeOutBounce:
            return outBounce(t);
        case EaseType::easeInOutBounce:
            return t < 0.5f ? 0.5f * (1 - outBounce(1 - 2 * t)) : 0.5f * outBounce(2 * t - 1) + 0.5f;
        case EaseType::easeInBack:
            return t * t * ((kBack + 1) * t - kBack);
        case EaseType::easeOutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case EaseType::easeInOutBack: {
            // The larger overshoot makes up for each half being scaled to half height. The halves
            // still meet at 0.5, where u is 1 in the first and -1 in the second.
            constexpr float s = kBack * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * u * u * ((s + 1) * u - s);
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case EaseType::easeInElastic:
            return inElastic(t, 0.3f);
        case EaseType::easeOutElastic:
            return outElastic(t, 0.3f);
        // Each half runs in half the time, so the period of 0.45 spans 0.225 of the whole curve.
        case EaseType::easeInOutElastic:
            return t < 0.5f ? 0.5f * inElastic(2 * t, 0.45f) : 0.5f * (outElastic(2 * t - 1, 0.45f) + 1);
        // Reaches about 0.59 at t = 0.075 and -0.21 at t = 0.225, each swing weaker than the last.
        case EaseType::punch:
            // A kick that rings down to rest.
            return std::pow(2.f, -10 * t) * std::sin(t * 2 * kPi / 0.3f);
    }
    return t;
}

struct Named {
    EaseType ease;
    std::string_view name;
};

// The row order is also the order in which All lists the curves.
constexpr std::array kNames{
    Named{EaseType::linear, "linear"},
    Named{EaseType::spring, "spring"},
    Named{EaseType::easeInQuad, "easeInQuad"},
    Named{EaseType::easeOutQuad, "easeOutQuad"},
    Named{EaseType::easeInOutQuad, "easeInOutQuad"},
    Named{EaseType::easeInCubic, "easeInCubic"},
    Named{EaseType::easeOutCubic, "easeOutCubic"},
    Named{EaseType::easeInOutCubic, "easeInOutCubic"},
    Named{EaseType::easeInQuart, "easeInQuart"},
    Named{EaseType::easeOutQuart, "easeOutQuart"},
    Named{EaseType::easeInOutQuart, "easeInOutQuart"},
    Named{EaseType::easeInQuint, "easeInQuint"},
    Named{EaseType::easeOutQuint, "easeOutQuint"},
    Named{EaseType::easeInOutQuint, "easeInOutQuint"},
    Named{EaseType::easeInSine, "easeInSine"},
    Named{EaseType::easeOutSine, "easeOutSine"},
    Named{EaseType::easeInOutSine, "easeInOutSine"},
    Named{EaseType::easeInExpo, "easeInExpo"},
    Named{EaseType::easeOutExpo, "easeOutExpo"},
    Named{EaseType::easeInOutExpo, "easeInOutExpo"},
    Named{EaseType::easeInCirc, "easeInCirc"},
    Named{EaseType::easeOutCirc, "easeOutCirc"},
    Named{EaseType::easeInOutCirc, "easeInOutCirc"},
    Named{EaseType::easeInBounce, "easeInBounce"},
    Named{EaseType::easeOutBounce, "easeOutBounce"},
    Named{EaseType::easeInOutBounce, "easeInOutBounce"},
    Named{EaseType::easeInBack, "easeInBack"},
    Named{EaseType::easeOutBack, "easeOutBack"},
    Named{EaseType::easeInOutBack, "easeInOutBack"},
    Named{EaseType::easeInElastic, "easeInElastic"},
    Named{EaseType::easeOutElastic, "easeOutElastic"},
    Named{EaseType::easeInOutElastic, "easeInOutElastic"},
    Named{EaseType::punch, "punch"},
};

// Built at compile time and sized from the table, so the two cannot drift apart. Its static
// storage lets All hand out a span that stays valid.
constexpr std::array<EaseType, kNames.size()> kAll = [] {
    std::array<EaseType, kNames.size()> a{};
    for (size_t i = 0; i < kNames.size(); ++i) a[i] = kNames[i].ease;
    return a;
}();

// The casts matter because tolower is undefined for negative char values. Only ASCII-style single
// bytes are folded, never multi-byte letters.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Between the ends the result may leave [0, 1], as the back, elastic and spring curves do, so
// callers must not rely on that range.
float Evaluate(EaseType ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return ease == EaseType::punch ? 0.f : 1.f;
    return inner(ease, t);
}

std::optional<EaseType> FromName(std::string_view name) {
    for (auto& n : kNames)
        if (equalsIgnoreCase(n.name, name)) return n.ease;
    return std::nullopt;
}

std::string_view Name(EaseType ease) {
    for (auto& n : kNames)
        if (n.ease == ease) return n.name;
    // Reached only by a value without a row in the table.
    return "linear";
}

std::span<const EaseType> All() {
    return kAll;
}

}  // namespace engine::easing
