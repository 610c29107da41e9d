#pragma once
// Swings its object between two rotations forever.
#include "engine/anim/easing.h"
#include "engine/core/engine.h"

class UIRoateTween : public engine::Behaviour {
public:
    engine::Vector3 from{0, 0, -12};
    engine::Vector3 to{0, 0, 12};
    float circleTime = 0.6f;
    engine::EaseType easetype = engine::EaseType::linear;

    void Start() override;
};
