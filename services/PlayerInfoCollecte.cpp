/*
 * Keeps at most one play record, which setStart() replaces and the pause and resume calls update;
 * without a record those calls do nothing.
 */
#include "services/PlayerInfoCollecte.h"

#include "engine/core/launch_state.h"
#include "engine/platform/system_info.h"
#include "gameplay/BaseManager.h"

std::optional<PlayerInfo> PlayerInfoCollecte::info;

// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept = engine::launch::Keep(PlayerInfoCollecte::info);

void PlayerInfoCollecte::setStart(engine::DateTime time, int level) {
    // Dropped before the mode check, so kDigMode does not go on adding time to the previous
    // level's record.
    info.reset();
    if (BaseManager::gametype == BaseManager::kDigMode) return;
    PlayerInfo record;
    record.DeviceID = engine::SystemInfo::deviceUniqueIdentifier();
    record.DeviceName = engine::SystemInfo::deviceName();
    record.DeviceType = engine::SystemInfo::deviceTypeName();
    record.deviceModel = engine::SystemInfo::deviceModel();
    record.level = level;
    record.fStartTime = time.ToString(kStartTimeFormat);
    record.preStartTime = time;
    info = std::move(record);
}

// Start at 0 s, pause at 30, resume at 60, pause at 80 gives 30 + 20 = 50 s. preStartTime is not
// moved here, so setActive() must come between two pauses.
void PlayerInfoCollecte::setPause(PlayerInfoCollecte*, engine::DateTime time) {
    if (info) info->dTime = info->dTime + (time - info->preStartTime);
}

void PlayerInfoCollecte::setActive(PlayerInfoCollecte*, engine::DateTime time) {
    if (info) info->preStartTime = time;
}
