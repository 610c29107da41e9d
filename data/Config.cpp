/*
 * Hands out the game's tables, loading each one at its first request and returning the same
 * pointer afterwards. The tables sit in static slots filled through one shared helper, so the
 * Config object itself holds no data. The launch callback empties the slots, after which the next
 * request reads the resource again.
 */
#include "data/Config.h"

#include "engine/core/launch_state.h"

std::unique_ptr<Config> Config::_instance;
std::unique_ptr<CSV> Config::_vardata;
std::unique_ptr<CSV> Config::_skindata;
std::unique_ptr<CSV> Config::_basedata;
std::unique_ptr<CSV> Config::_rewardsdata;
std::unique_ptr<CSV> Config::_helldata;
std::unique_ptr<CSV> Config::_loginrewardsdata;
std::unique_ptr<CSV> Config::_levelrewardsdata;
std::unique_ptr<CSV> Config::_pumpindata;
// A launch has read no table yet.
const bool Config::_launchValuesKept = engine::launch::OnRestore([] {
    // Lists addresses because unique_ptr cannot be copied. Resetting a slot frees its table, so a
    // CSV pointer obtained earlier must not be used after this runs.
    for (auto* slot : {&_vardata, &_skindata, &_basedata, &_rewardsdata, &_helldata, &_loginrewardsdata,
                       &_levelrewardsdata, &_pumpindata})
        slot->reset();
});

Config* Config::Instance() {
    if (!_instance) _instance.reset(new Config());
    return _instance.get();
}

CSV* Config::table(std::unique_ptr<CSV>& slot, const char* resource) {
    if (!slot) {
        // The slot is filled before loading, so a failed load is not tried again at the next
        // request.
        slot = std::make_unique<CSV>();
        // A failed load keeps the empty table: its reads give the fallbacks.
        slot->loadFileFromResources(resource);
    }
    return slot.get();
}

CSV* Config::vardata() {
    return table(_vardata, "variable.csv");
}
CSV* Config::skindata() {
    return table(_skindata, "skin.csv");
}
CSV* Config::basedata() {
    return table(_basedata, "GradeSet.csv");
}
CSV* Config::rewardsdata() {
    return table(_rewardsdata, "RewardSet.csv");
}
CSV* Config::helldata() {
    return table(_helldata, "GradeSetHell.csv");
}
CSV* Config::loginrewardsdata() {
    return table(_loginrewardsdata, "login_rewards.csv");
}
CSV* Config::levelrewardsdata() {
    return table(_levelrewardsdata, "level_rewards.csv");
}
CSV* Config::pumpindata() {
    return table(_pumpindata, "pumpin.csv");
}
