#pragma once
// The frame clock's state, written only by the World's frame loop.
#include <cstdint>

namespace engine::detail {

struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double startupMono = -1;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

TimeState& timeState();

}  // namespace engine::detail
