#pragma once
// The sign-in's daily roll-over: the first start on a calendar day counts one
// more sign-in day and clears the fail and revive counters.
#include "engine/core/engine.h"

class M_7dayShowCheck : public engine::Behaviour {
public:
    void Start() override;
};
