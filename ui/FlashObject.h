#pragma once
// Blinks an object: it toggles the object's visibility a number of times at
// a fixed interval, then leaves it as it was.
#include "engine/core/engine.h"

class FlashObject : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;
    int times = 6;
    float interTime = 0.3f;

    void Flash();
    void Update() override;

private:
    int left_ = 0;
    float wait_ = 0;
};
