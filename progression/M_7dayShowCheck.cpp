/*
 * Rolls the daily sign-in over when the component starts. The saved sign-in state is loaded into
 * BaseManager first, so its fields are filled even when the day has already been counted and Start
 * returns early. On a new day each changed field is also written back to PlayerPrefs.
 */
#include "progression/M_7dayShowCheck.h"

#include <string>
#include <vector>

#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/split_text.h"

using engine::PlayerPrefs;

void M_7dayShowCheck::Start() {
    BaseManager::rewardsTimes = PlayerPrefs::GetInt("rewardsTimes", 0);
    BaseManager::lastrewards = PlayerPrefs::GetString("lastrewards", "");
    BaseManager::rewardsGot = PlayerPrefs::GetInt("rewardsGot", 0);

    const engine::DateTime now = engine::DateTime::Now();
    const std::vector<std::string> parts = SplitText(BaseManager::lastrewards, '#');
    // The first three parts of the stamp must equal today's year, month and day. Later parts are
    // not compared, so a second start at another hour also returns.
    if (parts.size() > 4 && parts[0] == std::to_string(now.Year()) &&
        parts[1] == std::to_string(now.Month()) && parts[2] == std::to_string(now.Day()))
        return;

    PlayerPrefs::SetInt("FailCount", 0);
    PlayerPrefs::SetInt("ReviveCount", 0);
    BaseManager::rewardsTimes = engine::SatAdd(BaseManager::rewardsTimes, 1);
    PlayerPrefs::SetInt("rewardsTimes", BaseManager::rewardsTimes);
    BaseManager::lastrewards = BaseManager::DateStamp(now);
    PlayerPrefs::SetString("lastrewards", BaseManager::lastrewards);
    BaseManager::rewardsGot = 0;
    PlayerPrefs::SetInt("rewardsGot", 0);
    BaseManager::rewardsGot = 1;
    PlayerPrefs::SetInt("rewardsGot", 1);
}
