#pragma once
// An endless attention wobble of an object about the z axis, with an
// optional scale pulse, for as long as the component is enabled.
#include "engine/core/engine.h"

class ShakFocus : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;
    float degree = 25;
    // 1 means no scale pulse.
    float scale = 1;
    float shakTime = 0.5f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void wobble();
};
