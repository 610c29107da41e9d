/*
 * Works as a chain of early returns in front of a single SetActive. The saved times are only read
 * here, never written. Start is the one evaluation, so a video that becomes ready later does not
 * bring the offer up until the component starts again.
 */
#include "progression/M_ChanceToGetReviveShowCheck.h"

#include "data/Config.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "services/ApplicationManager.h"

using engine::PlayerPrefs;

const std::string M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward = "LoginSeeAdGetReward_Time";

std::optional<double> M_ChanceToGetReviveShowCheck::hoursSince(const std::string& key,
                                                               const std::string& text) {
    // Text that does not parse yields no value, and both callers treat that as a refusal.
    std::optional<engine::DateTime> when = engine::DateTime::Parse(text);
    if (!when) {
        Debug::LogWarning("[M_ChanceToGetReviveShowCheck] stored " + key + " \"" + text +
                          "\" is not a date; the revive offer stays hidden");
        return std::nullopt;
    }
    return (engine::DateTime::Now() - *when).TotalHours();
}

// The coin limit is inclusive: 22 coins pass, 23 do not. The saved level is raised by one before
// the comparison, so with a configured level of 5 a saved 5 gives 6 and passes, while a saved 4
// gives 5 and fails.
bool M_ChanceToGetReviveShowCheck::fewCoinsAndLevelReached() {
    if (PlayerPrefs::GetInt("revivemoney", 0) > kMaxReviveCoins) return false;
    const int firstLevel = Config::Instance()->vardata()->getInt(Config::ADForReviveLev, "NULL");
    return engine::SatAdd(PlayerPrefs::GetInt("currentLevel", 0), 1) > firstLevel;
}

void M_ChanceToGetReviveShowCheck::Start() {
    if (!ApplicationManager::RewardedVideoReady()) return;

    const std::string opened = PlayerPrefs::GetString(kSignInOpenTimeKey, "");
    if (!opened.empty()) {
        std::optional<double> hours = hoursSince(kSignInOpenTimeKey, opened);
        // Exactly one hour is enough. A stored time in the future gives negative hours and also
        // refuses.
        if (!hours || *hours < 1) return;
    }

    // The sign-in panel is on screen.
    if (engine::Transform* signIn = transform()->Find(kSignInName))
        if (signIn->gameObject()->activeSelf()) return;

    const std::string seen = PlayerPrefs::GetString(strLoginSeeAdGetReward, "");
    if (seen.empty()) {
        if (!fewCoinsAndLevelReached() || !ApplicationManager::RewardedVideoReady()) return;
    } else {
        std::optional<double> hours = hoursSince(strLoginSeeAdGetReward, seen);
        if (!hours || *hours < 1) return;
        if (!ApplicationManager::RewardedVideoReady() || !fewCoinsAndLevelReached()) return;
    }

    if (engine::Transform* offer = transform()->Find(kOfferName))
        offer->gameObject()->SetActive(true);
    else
        Debug::LogWarning("[M_ChanceToGetReviveShowCheck] no offer object \"" + std::string(kOfferName) +
                          "\"");
}
