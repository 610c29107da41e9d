#pragma once
// One pack of the resource shop: shows its amount and grants it on a click.
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

class initBuyCellItem : public engine::Behaviour {
public:
    enum class BuyType { Tili = 0, Coin = 1, Revive = 2 };

    int _Count = 0;
    BuyType _bt = BuyType::Tili;
    // The resource shop panel (with its TiliAddChild).
    engine::Ref<engine::GameObject> shop;

    void setValue(BuyType bT, int TiliCount, const std::string& buyText,
                  std::shared_ptr<engine::Sprite> sprite);
    // Grants the amount, closes the shop and plays the reward sound.
    void buy();
    void closeShop();
};
