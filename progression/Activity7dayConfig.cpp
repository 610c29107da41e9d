/*
 * Parses the sign-in table into one bundle per row and hands out the live holder, which Awake
 * registers.
 */
#include "progression/Activity7dayConfig.h"

#include <cstdint>

#include "data/CSV.h"
#include "framework/Debug.h"

engine::Ref<Activity7dayConfig> Activity7dayConfig::_instance;

Activity7dayConfig* Activity7dayConfig::instance() {
    Activity7dayConfig* config = _instance.get();
    // After a failed read the list is still empty, so the next call tries again.
    if (config && config->_7dayConfig.empty()) config->LoadConfig();
    return config;
}

void Activity7dayConfig::Awake() {
    _instance = this;
    LoadConfig();
}

void Activity7dayConfig::LoadConfig() {
    CSV table("the sign-in table");
    if (!table.loadDataByte(std::vector<uint8_t>(text.begin(), text.end()))) {
        Debug::LogError("[Activity7dayConfig] the sign-in table cannot be read: the days show no items");
        return;
    }
    // Row 1 becomes entry 0. A row without items still adds an empty bundle, which keeps later
    // days in place.
    for (int row = 1; row < table.getCount(); ++row) {
        GiftItem item;
        GiftItem::loadItemData(row, item, table);
        _7dayConfig.push_back(std::move(item));
    }
}
