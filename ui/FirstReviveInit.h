#pragma once
// Two labels of the first revive offer: how far the run got and the price.
#include "engine/core/engine.h"
#include "engine/ui/text.h"

class FirstReviveInit : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_per;
    engine::Ref<engine::Text> m_pay;

    void Init(float per, int pay);
};
