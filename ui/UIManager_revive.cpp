// The revive menu's side of a revive: the price, the paid revive and the
// first-death stamp. The ball's own revive is LevelManager::Revive.
#include <string>

#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/ShopShowControll.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {

// The first revive of a run costs one revive coin, each later one a coin more.
int revivePrice() {
    return engine::SatAdd(PlayerPrefs::GetInt("ReviveCount", 0), 1);
}

}  // namespace

void UIManager::ShowRevive(float /*fPerCompelete*/) {
    ShowReviveGuild(0);
    if (reviveCountText)
        if (auto* text = reviveCountText->GetComponentInChildren<engine::Text>(true))
            text->setText("x" + std::to_string(_reviveMoneyCount));
    // Only the first offer ever is stamped.
    if (PlayerPrefs::GetString("LastDieTime", "null") == "null")
        PlayerPrefs::SetString("LastDieTime", toString(engine::DateTime::Now()));
}

void UIManager::ShowReviveGuild(float /*fPerCompelete*/) {
    _reviveMoneyCount = revivePrice();
}

void UIManager::Revive(bool instance) {
    if (click) click->Play();
    // Nothing is charged for a revive that could not happen.
    if (LevelManager::stat != userstat::DEAD) {
        Debug::LogWarning("[UIManager] revive refused: the player is not dead");
        return;
    }
    if (BaseManager::GameMode != 0) {
        Debug::LogWarning("[UIManager] revive refused: hell stages have no revive");
        return;
    }
    LevelManager* mc = _mc ? _mc.get() : LevelManager::Instance();
    if (!mc) {
        Debug::LogError("[UIManager] revive refused: no ball controller");
        return;
    }
    // Worked out here: the menu's last price may be stale or never shown.
    _reviveMoneyCount = revivePrice();
    if (!BaseManager::isInifiteRevive && !instance) {
        // Short of revive coins: the shop's revive-coin list instead.
        if (BaseManager::currentReverseMoney < _reviveMoneyCount) {
            if (shopShowControll)
                shopShowControll->ShowShop(2);
            else
                Debug::LogWarning("[UIManager] too few revive coins and no shop to sell them");
            return;
        }
        if (!BaseManager::AddRiviveMoney(-_reviveMoneyCount)) return;
        PlayerPrefs::SetInt("ReviveUseCount", engine::SatAdd(PlayerPrefs::GetInt("ReviveUseCount", 0), 1));
    }
    mc->Revive();
}

std::string UIManager::toString(const engine::DateTime& time) {
    return time.ToString("yyyy-MM-dd   HH:mm:ss");
}
