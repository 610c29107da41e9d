/*
 * Pays for the hours of absence, restarts the stored time, then closes the panel and shows the
 * amount. Payment comes first, so it does not depend on the UI being there.
 */
#include "progression/Coin_Boost.h"

#include <string>

#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"

Coin_Boost::Coin_Boost() {
    // Registered under this name so that it can be called by name.
    RegisterMethod("OffUICoinBoost", [this] { OffUICoinBoost(); });
}

void Coin_Boost::OffUICoinBoost() {
    if (diffHours > kMaxHours) diffHours = kMaxHours;
    // A boost never takes coins away.
    if (diffHours < 0) {
        Debug::LogWarning("[Coin_Boost] negative hours " + std::to_string(diffHours) + " pay nothing");
        diffHours = 0;
    }
    // 3 hours pay 150 coins; 12 hours are cut to 8 and pay 400.
    const int coins = diffHours * kCoinsPerHour;
    // The saturating add keeps a huge balance at the integer limit instead of overflowing.
    LevelManager::setPrefs("coin", engine::SatAdd(BaseManager::currentCoin, coins));
    engine::PlayerPrefs::SetString("LoadingTime", std::to_string(engine::DateTime::Now().Ticks()));

    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (engine::GameObject* panel = ui->UICoinBoost.get()) panel->SetActive(false);
    LanguageManager* lm = LanguageManager::Singleton();
    const std::string amount = std::to_string(coins);
    UIManager::ShowRewardTip(lm ? lm->GetString("GETREWARDSCOIN", amount) : amount,
                             UIManager::TipSize::Small);
}
