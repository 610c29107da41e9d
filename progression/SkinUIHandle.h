#pragma once
// The skin screen's close button: back to the game HUD during a run, and
// the secondary panels closed.
#include "engine/core/engine.h"

class SkinUIHandle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SkinGoRoot;

    void ColseSkinUI();
};
