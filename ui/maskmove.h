#pragma once
// Slides an object toward an end point, lets it rest there and jumps it back
// to the start: a sweep that repeats for as long as it is enabled.
#include "engine/core/engine.h"

class maskmove : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> maskobj;
    // Local units per second.
    float speedTime = 0;
    engine::Vector3 startPos{0, 0, 0};
    engine::Vector3 endPos{0, 0, 0};
    // Seconds of rest at endPos.
    float delayTime = 1;
    float updateTime = 0;

    void Update() override;
};
