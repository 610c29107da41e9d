#pragma once
// A coin pickup on a layer: holds `count` coins, loses one per touch, shrinks
// at each touch and grows back.
#include "engine/core/engine.h"

class coin : public engine::Behaviour {
public:
    int count = 1;

    void Update() override;
    // Takes one coin off; the pickup goes with its last coin.
    void getOneCoin();
};
