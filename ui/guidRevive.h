#pragma once
// The button of the first-death guide overlay: a paid revive on the usual
// terms, then the overlay goes for good.
#include "engine/core/engine.h"

class guidRevive : public engine::Behaviour {
public:
    guidRevive();
    void OnClick();
};
