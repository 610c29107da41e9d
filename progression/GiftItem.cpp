/*
 * Keeps item counts in a short list searched from the front, and fills it from table rows. Add
 * merges repeated types, so the first match found by Count or Has is the only one.
 */
#include "progression/GiftItem.h"

#include <string>

#include "data/CSV.h"
#include "framework/Debug.h"

void GiftItem::Add(GiftItemType type, int count) {
    for (Entry& e : _typecounts)
        if (e.first == type) {
            e.second += count;
            return;
        }
    _typecounts.emplace_back(type, count);
}

int GiftItem::Count(GiftItemType type) const {
    for (const Entry& e : _typecounts)
        if (e.first == type) return e.second;
    return 0;
}

// Tells a type held with count 0 from one that is absent, which Count cannot do.
bool GiftItem::Has(GiftItemType type) const {
    for (const Entry& e : _typecounts)
        if (e.first == type) return true;
    return false;
}

void GiftItem::loadItemData(int row, GiftItem& item, const CSV& table) {
    // The order here becomes the order of entries in a fresh bundle.
    static const std::pair<const char*, GiftItemType> kColumns[] = {
        {"noad", GiftItemType::Removead},
        {"coin", GiftItemType::Coin},
        {"crown", GiftItemType::Crown},
        {"spirit", GiftItemType::Spirit},
        {"revive", GiftItemType::Revive},
        {"infiniteSpirit", GiftItemType::InfiniteSpirit},
        {"infiniteRevive", GiftItemType::InfiniteRevive},
        {"skin", GiftItemType::Skin},
    };
    for (const auto& [column, type] : kColumns) {
        const int count = table.getInt(row, column);
        if (count == 0) continue;
        // A bundle gives; a negative cell would take from the player.
        if (count < 0) {
            Debug::LogWarning("[GiftItem] row " + std::to_string(row) + " column " + column +
                              " is negative (" + std::to_string(count) + "): ignored");
            continue;
        }
        // The item is not cleared first: a bundle with 50 coins and a row with 100 ends at 150.
        item.Add(type, count);
    }
}
