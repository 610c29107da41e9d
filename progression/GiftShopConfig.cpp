/*
 * Turns the gift table's text into shop rows, once, when the first caller asks for the holder.
 * Awake only registers the holder; instance() does the reading, so callers should go through it to
 * find the rows loaded.
 */
#include "progression/GiftShopConfig.h"

#include <vector>

#include "data/CSV.h"
#include "framework/Debug.h"

engine::Ref<GiftShopConfig> GiftShopConfig::_instance;

namespace {

// The purchase counts hold this many items (ids 0 to 19).
constexpr int kShopItemIds = 20;

}  // namespace

GiftShopConfig* GiftShopConfig::instance() {
    GiftShopConfig* config = _instance.get();
    // Tests whether the list exists, not whether it has rows, so an empty shop is not read again.
    if (config && !config->_Gifts) config->LoadConfig();
    return config;
}

void GiftShopConfig::Awake() {
    _instance = this;
}

void GiftShopConfig::LoadConfig() {
    // Created before parsing, so a table that cannot be read counts as loaded and its error is
    // logged once, not on every call to instance().
    _Gifts.emplace();
    CSV table("the gift table");
    if (!table.loadDataByte(std::vector<uint8_t>(text.begin(), text.end()))) {
        Debug::LogError("[GiftShopConfig] the gift table cannot be read: the shop stays empty");
        return;
    }
    for (int row = 1; row < table.getCount(); ++row) {
        // A blank line is no item.
        if (table.getString(row, 0).empty()) continue;
        GiftItemConfigInstanceCSV c;
        c.nID = table.getInt(row, "nid");
        GiftItem::loadItemData(row, c.item, table);
        c.item._Times = table.getInt(row, "time");
        c.limit = table.getInt(row, "limit");
        c.dayLimit = table.getInt(row, "daycount");
        c.nType = table.getInt(row, "type");
        c.money.seead = table.getInt(row, "seead");
        c.money.usespirit = table.getInt(row, "usespirit");
        c.money.usecoin = table.getInt(row, "usecoin");
        c.money.usecrown = table.getInt(row, "usecrown");
        c.img = table.getInt(row, "img");
        c.version = table.getInt(row, "version");
        // A negative price would pay the player for buying.
        if (c.money.usespirit < 0 || c.money.usecoin < 0 || c.money.usecrown < 0) {
            Debug::LogWarning("[GiftShopConfig] row " + std::to_string(row) +
                              " has a negative price: skipped");
            continue;
        }
        // Only a warning: the row is still listed.
        if (c.nID < 0 || c.nID >= kShopItemIds)
            Debug::LogWarning("[GiftShopConfig] row " + std::to_string(row) + " has the item id " +
                              std::to_string(c.nID) + " outside 0 to 19: it has no purchase count");
        _Gifts->push_back(std::move(c));
    }
}
