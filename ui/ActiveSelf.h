#pragma once
// Bound to buttons that reveal a hidden target: shows its own object.
#include "engine/core/engine.h"

class ActiveSelf : public engine::Behaviour {
public:
    void OnClick() { gameObject()->SetActive(true); }
};
