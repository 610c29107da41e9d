#pragma once
// The play record of the current level: made when the ball controller starts
// (none in dig mode), its playing time summed over pauses.
#include <optional>

#include "engine/core/datetime.h"
#include "engine/core/engine.h"
#include "services/PlayerInfo.h"

class PlayerInfoCollecte : public engine::Behaviour {
public:
    static constexpr const char* kStartTimeFormat = "yyyy-MM-dd   HH:mm:ss";

    // The current record, replaced at every level start.
    static std::optional<PlayerInfo> info;

    void setStart(engine::DateTime time, int level);
    static void setPause(PlayerInfoCollecte* collector, engine::DateTime time);
    static void setActive(PlayerInfoCollecte* collector, engine::DateTime time);
};
