#pragma once
// One row of the gift table.
#include "progression/GiftItem.h"
#include "progression/GiftShopMoney.h"

class GiftItemConfigInstanceCSV {
public:
    // Index into the purchase counts (BaseManager::shopDatas).
    int nID = 0;
    // The shop list the row belongs to.
    int nType = 0;
    GiftItem item;
    // Above 0: hidden once bought this many times.
    int limit = 0;
    int dayLimit = 0;
    GiftShopMoney money;
    // Above 0: the cell's background picture (UIManager::UIIMGS).
    int img = 0;
    int version = 0;
};
