#pragma once
// Averages the frame rate of a run: counts frames from being enabled to being
// disabled.
#include "engine/core/datetime.h"
#include "engine/core/engine.h"

class FrameRateCollecte : public engine::Behaviour {
public:
    engine::DateTime cashTime;
    double frameCount = 0;
    // Milliseconds from enabling to disabling.
    double totalTime = 0;

    // Frames per millisecond; 0 until the probe was enabled and disabled.
    float getRate() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
