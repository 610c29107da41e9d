/*
 * Picks the amounts for one resource type and returns them as a copy with the shared captions and
 * the type's icon.
 */
#include "progression/BuyConfig.h"

BuyConfigInstance BuyConfig::GetConfig(initBuyCellItem::BuyType type) const {
    BuyConfigInstance out;
    const std::vector<int>* counts = nullptr;
    switch (type) {
        case initBuyCellItem::BuyType::Tili:
            counts = &TCounts_0;
            break;
        case initBuyCellItem::BuyType::Coin:
            counts = &TCounts_1;
            break;
        case initBuyCellItem::BuyType::Revive:
            counts = &TCounts_2;
            break;
        default:
            return out;
    }
    out.counts = *counts;
    out.texts = TTexts;
    const size_t t = static_cast<size_t>(type);
    // The type's numeric value is the icon's index; a list that is too short leaves the sprite
    // null.
    if (t < TSprites.size()) out.sprite = TSprites[t];
    out.len = static_cast<int>(out.counts.size());
    return out;
}
