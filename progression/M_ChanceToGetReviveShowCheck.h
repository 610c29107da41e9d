#pragma once
// Reveals the menu's revive offer (child "AnChanceToGetRevive") once per
// scene load when a video is ready, the player holds few revive coins, has
// reached the offer's level, the sign-in panel (child "7day") is not up, and
// each stored offer time, when present, is at least an hour old.
#include <optional>
#include <string>

#include "engine/core/engine.h"

class M_ChanceToGetReviveShowCheck : public engine::Behaviour {
public:
    static const std::string strLoginSeeAdGetReward;
    static constexpr const char* kSignInOpenTimeKey = "7dayUIOpenTime";
    static constexpr const char* kOfferName = "AnChanceToGetRevive";
    static constexpr const char* kSignInName = "7day";
    // More revive coins than this and the offer stays away.
    static constexpr int kMaxReviveCoins = 22;

    void Start() override;

private:
    // Hours since the stored date text; none when it is not a date.
    static std::optional<double> hoursSince(const std::string& key, const std::string& text);
    static bool fewCoinsAndLevelReached();
};
