#pragma once
// The 7-day sign-in table: one bundle per sign-in day (entries 0 to 6 for
// days 1 to 7) and the loop reward after them (entry 7).
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "progression/GiftItem.h"

class Activity7dayConfig : public engine::Behaviour {
public:
    // The table as CSV text: row 0 the header, then days 1 to 7 and the loop reward.
    std::string text;
    std::vector<GiftItem> _7dayConfig;

    static engine::Ref<Activity7dayConfig> _instance;
    // The live table holder, loaded first when its list is empty; null when
    // the scene has none.
    static Activity7dayConfig* instance();

    void Awake() override;
    // Appends a bundle per data row; a table that cannot be read leaves the list as it is.
    void LoadConfig();
};
