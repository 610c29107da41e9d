#pragma once
// The level milestones of "level_rewards.csv" and the one way a claimable
// row is granted, shared by the level-reward dialog and its pop-ups.
#include <string>

namespace engine {
class Image;
}
class BaseManager;

struct LevelRewardRow {
    int level = 0;
    int revive = 0;
    int coin = 0;

    static LevelRewardRow Of(int row);
    // Revive coins win over coins when a row has both.
    bool givesRevive() const { return revive >= 1; }
    bool givesCoin() const { return !givesRevive() && coin >= 1; }
    // The reward kind, an index into UIManager::UIRewardIcon: 0 revive
    // coins, 1 coins, -1 nothing.
    int kind() const { return givesRevive() ? 0 : givesCoin() ? 1 : -1; }
    int amount() const { return givesRevive() ? revive : givesCoin() ? coin : 0; }
    // The congratulation line naming the row's level.
    std::string levelText() const;
};

// Shows the sprite of the reward kind on icon; false for a row that gives
// nothing (the icon keeps its sprite).
bool ShowRewardKind(int kind, engine::Image* icon);

struct LevelRewardClaim {
    // Multiplies the grant; 2 or more also names it on the tip ("X10").
    int per = 1;
    // The coins count as coins of the level.
    bool levelCoins = false;
    // The ball's coin burst plays for coins.
    bool coinBurst = false;
};

// Grants row `LevelRWDID` and marks it claimed; with no claimable row it does
// nothing. Offline a coin row is refused with the red "NONETWORK" tip and
// stays claimable, as no coins could arrive. Answers whether the row was
// claimed. The caller refreshes the hint (LevelManage).
bool ClaimLevelReward(BaseManager& manager, const LevelRewardClaim& how);

// What closing a level-reward pop-up grants: the claimable row claimed with
// how, the pop-up's icon back to the coin sprite, the hint refreshed.
void SettleLevelRewardPopup(const LevelRewardClaim& how, engine::Image* icon);
