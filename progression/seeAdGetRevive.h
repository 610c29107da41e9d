#pragma once
// The revive menu's watch-a-video button: a free revive, refused with the
// red no-network tip while offline.
#include "engine/core/engine.h"

class seeAdGetRevive : public engine::Behaviour {
public:
    seeAdGetRevive();
    void Start() override;
    void onClick();
    void startADS();
};
