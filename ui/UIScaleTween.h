#pragma once
// Pulses its object between two scales forever.
#include "engine/anim/easing.h"
#include "engine/core/engine.h"

class UIScaleTween : public engine::Behaviour {
public:
    engine::Vector3 from{1.1f, 1.1f, 1.1f};
    engine::Vector3 to{1, 1, 1};
    float circleTime = 0.1f;
    engine::EaseType easetype = engine::EaseType::linear;

    void Start() override;
};
