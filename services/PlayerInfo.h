#pragma once
// One level's play record, kept in memory only.
#include <string>

#include "engine/core/datetime.h"

class PlayerInfo {
public:
    std::string DeviceID;
    std::string DeviceName;
    std::string DeviceType;
    std::string deviceModel;
    int level = 0;
    // "yyyy-MM-dd   HH:mm:ss"
    std::string fStartTime;
    std::string fEndTime;
    // Start of the current playing stretch.
    engine::DateTime preStartTime;
    // Total playing time, summed at every pause.
    engine::TimeSpan dTime;
    int n_reviveCount = 0;
};
