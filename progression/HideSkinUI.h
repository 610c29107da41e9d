#pragma once
// A close button inside a panel's frame: it hides the panel two levels up.
#include "engine/core/engine.h"

class HideSkinUI : public engine::Behaviour {
public:
    void OnClick();
};
