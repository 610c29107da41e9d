#pragma once
// The offline coin boost panel's payout: 50 coins an hour of absence, at most
// eight hours. The ball controller switches this component off when it
// wakes, so only the panel's button acts.
#include "engine/core/engine.h"

class Coin_Boost : public engine::Behaviour {
public:
    // Hours of absence to pay for (set on the scene object).
    int diffHours = 0;

    static constexpr int kMaxHours = 8;
    static constexpr int kCoinsPerHour = 50;

    Coin_Boost();
    void OffUICoinBoost();
};
