// The level-reward dialog: opened from the menu's reward icon, it shows what
// the claimable milestone row gives; and the coin reward pop-up.
#include "gameplay/BaseManager.h"
#include "progression/LevelRewardControlB.h"
#include "progression/RewardUIControl.h"
#include "progression/level_rewards.h"
#include "ui/DelayHide.h"
#include "ui/DelayShow.h"
#include "ui/UIManager.h"

namespace {

// Opens the level-reward dialog for the row named by LevelRWDID, and claims or dismisses it. With
// an id of 0 or less, ShowLevelReward shows the hint instead of the dialog. GetLevelReward claims
// the row and HideLevelReward does not, but both end in LevelManage when a manager exists.
template <class T>
T* componentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// The object goes active before its DelayHide is enabled. Without that component it stays up until
// something else hides it.
void showCountdown(engine::GameObject* go) {
    if (!go) return;
    go->SetActive(true);
    if (auto* countdown = go->GetComponent<DelayHide>()) countdown->setEnabled(true);
}

}  // namespace

void UIManager::ShowLevelReward() {
    BaseManager* manager = BaseManager::Instance();
    if (!manager || manager->LevelRWDID <= 0) {
        // The hint text is the one LevelManage wrote.
        showCountdown(UILevRwdIcon);
        showCountdown(UILevRwdTip);
        return;
    }
    const LevelRewardRow row = LevelRewardRow::Of(manager->LevelRWDID);
    // Hidden first, so a row without an amount never shows the count of the row before. It returns
    // only when ShowRewardKind reports true, and an amount of 50 then reads "x50".
    if (UILevelRewardCount) UILevelRewardCount->SetActive(false);
    if (UILevelRewardText) UILevelRewardText->setText(row.levelText());
    if (ShowRewardKind(row.kind(), componentOf<engine::Image>(UILevelRewardIcon)) && UILevelRewardCount) {
        if (auto* count = UILevelRewardCount->GetComponentInChildren<engine::Text>(true))
            count->setText("x" + std::to_string(row.amount()));
        UILevelRewardCount->SetActive(true);
    }
    if (!UILevelReward) return;
    UILevelReward->SetActive(true);
    if (auto* popIn = UILevelReward->GetComponent<DelayShow>()) popIn->setEnabled(true);
    if (auto* popup = UILevelReward->GetComponent<LevelRewardControlB>()) {
        popup->setEnabled(true);
        popup->Init();
    }
}

void UIManager::GetLevelReward() {
    if (UILevelReward) UILevelReward->SetActive(false);
    BaseManager* manager = BaseManager::Instance();
    if (!manager) return;
    // An id below 1 has no row to claim. LevelManage follows the claim, so it runs on the state
    // the claim leaves.
    if (manager->LevelRWDID >= 1) ClaimLevelReward(*manager, LevelRewardClaim{.per = 1, .levelCoins = true});
    manager->LevelManage();
}

void UIManager::HideLevelReward() {
    if (UILevelReward) {
        // Both components are switched off here, so the next ShowLevelReward turns them from off
        // to on again.
        if (auto* popIn = UILevelReward->GetComponent<DelayShow>()) popIn->setEnabled(false);
        if (auto* popup = UILevelReward->GetComponent<LevelRewardControlB>()) popup->setEnabled(false);
        UILevelReward->SetActive(false);
    }
    if (BaseManager* manager = BaseManager::Instance()) manager->LevelManage();
}

void UIManager::ShowLevelRewad() {
    if (UIReward) UIReward->SetActive(true);
}

// The pop-up is made active and enabled before Reward hands it the amount. Without UIReward the
// call does nothing.
void UIManager::ShowRewad(int rewardValue) {
    if (!UIReward) return;
    UIReward->SetActive(true);
    if (auto* popup = UIReward->GetComponent<RewardUIControl>()) {
        popup->setEnabled(true);
        popup->Reward(rewardValue);
    }
}
