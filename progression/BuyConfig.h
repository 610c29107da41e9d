#pragma once
// The packs of the resource shop: amounts per resource, the cell captions
// and the resources' icons, all set in the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "progression/initBuyCellItem.h"

struct BuyConfigInstance {
    std::vector<int> counts;
    std::vector<std::string> texts;
    std::shared_ptr<engine::Sprite> sprite;
    int len = 0;
};

class BuyConfig : public engine::Behaviour {
public:
    std::vector<int> TCounts_0;
    std::vector<int> TCounts_1;
    std::vector<int> TCounts_2;
    // Cell captions, entry i for cell i of every type.
    std::vector<std::string> TTexts;
    // Entry t: the icon of type t.
    std::vector<std::shared_ptr<engine::Sprite>> TSprites;

    // An empty record for a type outside Tili, Coin and Revive.
    BuyConfigInstance GetConfig(initBuyCellItem::BuyType type) const;
};
