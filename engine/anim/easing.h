#pragma once
// The ease curves of the tweening package, by the names scenes and scripts
// pass in "easetype". Every curve maps 0 to 0 and 1 to 1, except punch, which
// kicks out and settles back to 0.
#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class EaseType {
    linear,
    spring,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

namespace easing {

// The curve at t in [0, 1] (t is clamped).
float Evaluate(EaseType ease, float t);
// Case-insensitive, as the names are typed by hand in scenes.
std::optional<EaseType> FromName(std::string_view name);
std::string_view Name(EaseType ease);
std::span<const EaseType> All();

}  // namespace easing
}  // namespace engine
