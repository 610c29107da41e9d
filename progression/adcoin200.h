#pragma once
// The 200-coin advert button. It does not count the day's claims itself:
// the limit of three rests on the ADButton beside it, which hides the button
// once three are claimed.
#include "engine/core/engine.h"

class UIManager;

class adcoin200 : public engine::Behaviour {
public:
    // The screen controller that grants the reward.
    engine::Ref<::UIManager> UIManager;

    adcoin200();
    void onClick();
};
