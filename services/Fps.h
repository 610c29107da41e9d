#pragma once
// On-screen frame rate and frame time, measured over 2 s. The text goes to
// the scene's label, when one is set.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class Fps : public engine::Behaviour {
public:
    static constexpr int kFontSize = 40;

    float fpsMeasuringDelta = 2.f;
    // The last Fps that started.
    static engine::Ref<Fps> instance;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
    // Milliseconds per frame.
    float m_FrameTime = 0;
    engine::Ref<engine::Text> label;

    // "FPS: 59.98, 16.67 ms"
    std::string text() const;

    void Start() override;
    void Update() override;
    // The draw step.
    void LateUpdate() override;
};
