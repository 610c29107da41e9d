/*
 * Reads milestone rows and grants the claimable one. BaseManager's LevelRWDID carries the state: 1
 * or more names the waiting row, and a successful claim sets it to -1. SettleLevelRewardPopup()
 * calls ClaimLevelReward() and then refreshes the hint, which the claim leaves to its caller.
 */
#include "progression/level_rewards.h"

#include "data/CSV.h"
#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localized;

LevelRewardRow LevelRewardRow::Of(int row) {
    CSV* table = Config::Instance()->levelrewardsdata();
    return {table->getInt(row, "level"), table->getInt(row, "revive"), table->getInt(row, "coin")};
}

std::string LevelRewardRow::levelText() const {
    LanguageManager* lm = LanguageManager::Singleton();
    const std::string shown = std::to_string(level);
    return lm ? lm->GetString("LEVELREWARDTEXT", shown) : shown;
}

// The answer depends on kind alone: a missing icon, UIManager or sprite still gives true, since
// the row does have a reward.
bool ShowRewardKind(int kind, engine::Image* icon) {
    if (kind < 0) return false;
    UIManager* ui = UIManager::Instance();
    if (icon && ui && static_cast<int>(ui->UIRewardIcon.size()) > kind)
        icon->setSprite(ui->UIRewardIcon[static_cast<size_t>(kind)]);
    return true;
}

bool ClaimLevelReward(BaseManager& manager, const LevelRewardClaim& how) {
    const int id = manager.LevelRWDID;
    if (id < 1) return false;
    const LevelRewardRow row = LevelRewardRow::Of(id);
    LevelManager* mc = LevelManager::Instance();
    // The tip names the base amount and the factor apart: 2 revive coins with per 10 grant 20, and
    // the tip shows 2 followed by "X10".
    const std::string suffix = how.per >= 2 ? "X" + std::to_string(how.per) : std::string();

    if (row.givesRevive()) {
        BaseManager::AddRiviveMoney(row.revive * how.per);
        if (mc) mc->picMove("revivemoney");
        UIManager::ShowRewardTip(localized("GETREWARDSREVIVE", std::to_string(row.revive)) + suffix);
    } else if (row.givesCoin()) {
        // Coins only arrive online: the row waits rather than being lost.
        if (LevelManager::isOffline()) {
            Debug::LogWarning("[LevelReward] offline: row " + std::to_string(id) + " stays claimable");
            UIManager::ShowRefusalTip(localized("NONETWORK"));
            return false;
        }
        // Checked before anything is granted or marked, so the early return leaves LevelRWDID in
        // place for a later try.
        if (!mc) {
            Debug::LogError("[LevelReward] no ball controller: row " + std::to_string(id) +
                            " stays claimable");
            return false;
        }
        mc->AddDropCoin(row.coin * how.per, false, 0.6f, 1.0f, how.levelCoins);
        UIManager::ShowRewardTip(localized("GETREWARDSCOIN", std::to_string(row.coin)) + suffix);
        if (how.coinBurst && mc->CollectCoinEffect) mc->CollectCoinEffect->Play();
    }
    // Reached only after the grant, or for a row that gives nothing, which is marked too. Clearing
    // the id stops a second call from paying the row again.
    BaseManager::SetLevelRewardData(id, true);
    manager.LevelRWDID = -1;
    return true;
}

void SettleLevelRewardPopup(const LevelRewardClaim& how, engine::Image* icon) {
    BaseManager* manager = BaseManager::Instance();
    if (manager && manager->LevelRWDID >= 1) {
        ClaimLevelReward(*manager, how);
        manager->LevelManage();
    }
    UIManager* ui = UIManager::Instance();
    // Entry 1 is the coin sprite, so the list needs at least two entries.
    if (icon && ui && ui->UIRewardIcon.size() > 1) icon->setSprite(ui->UIRewardIcon[1]);
    if (manager) manager->LevelManage();
}
