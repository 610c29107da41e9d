#pragma once
// Keeps the free-skin tip in step with the offer every frame, since a
// rewarded video can become ready (or stop being ready) at any time.
#include "engine/core/engine.h"

class FreeSkinTip : public engine::Behaviour {
public:
    void Update() override;
};
