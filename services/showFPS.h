#pragma once
// On-screen frame rate averaged over 0.1 s. The text goes to the scene's label,
// when one is set.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class showFPS : public engine::Behaviour {
public:
    static constexpr int kFontSize = 220;

    float _UpdateInterval = 0.1f;
    float _Accum = 0;
    int _Frames = 0;
    float _Timeleft = 0;
    std::string _Fps;
    engine::Ref<engine::Text> label;

    void Init();

    void Update() override;
    // The draw step.
    void LateUpdate() override;
};
