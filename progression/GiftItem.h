#pragma once
// An item bundle: what a gift-table row (or a sign-in day) hands out, as
// counts by item type in the order they were added.
#include <utility>
#include <vector>

class CSV;

enum class GiftItemType {
    invalide = 0,
    Removead = 1,
    Coin = 2,
    Crown = 3,
    Spirit = 4,
    Revive = 5,
    InfiniteSpirit = 6,
    InfiniteRevive = 7,
    Skin = 8,
};

class GiftItem {
public:
    using Entry = std::pair<GiftItemType, int>;

    // Only types present are held; a second add of a type adds to its count.
    std::vector<Entry> _typecounts;
    // The table's "time"; kept with the bundle.
    int _Times = 0;

    void Add(GiftItemType type, int count);
    // 0 when the bundle holds no such type.
    int Count(GiftItemType type) const;
    bool Has(GiftItemType type) const;
    int size() const { return static_cast<int>(_typecounts.size()); }
    bool empty() const { return _typecounts.empty(); }

    // Adds the bundle columns of a table row to item (noad, coin, crown,
    // spirit, revive, infiniteSpirit, infiniteRevive, skin, in that order);
    // 0 or empty adds nothing.
    static void loadItemData(int row, GiftItem& item, const CSV& table);
};
