#pragma once
// The gift table and the shop cell's template, on the shop panel. The table
// text is read into rows the first time a list is filled.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "progression/GiftItemConfigInstanceCSV.h"

class GiftShopConfig : public engine::Behaviour {
public:
    // The table as CSV text: row 0 the header, then the rows in display order.
    std::string text;
    // Template of one shop cell (carries initGiftItem1).
    std::string _T1_Item;
    // Missing until loaded.
    std::optional<std::vector<GiftItemConfigInstanceCSV>> _Gifts;

    static engine::Ref<GiftShopConfig> _instance;
    // The live table holder, its rows loaded first when missing; null when
    // the scene has none.
    static GiftShopConfig* instance();

    void Awake() override;
    // Reads `text` into `_Gifts`; a table that cannot be read leaves it empty.
    void LoadConfig();
};
