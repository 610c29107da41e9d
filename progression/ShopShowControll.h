#pragma once
// Opens the gift shop panel on a list.
#include "engine/core/engine.h"

class ShopShowControll : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shopObj;
    engine::Ref<engine::GameObject> giftBt;

    // Opens the shop on the rows of shop type value.
    void ShowShop(int value);
    // The panel without its list.
    void ShowGift();
};
