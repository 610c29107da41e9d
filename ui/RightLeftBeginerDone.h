#pragma once
// The one-tap tutorial hint: the first touch or click closes it for good.
#include "engine/core/engine.h"

class RightLeftBeginerDone : public engine::Behaviour {
public:
    void Update() override;
    void OnClick();
};
