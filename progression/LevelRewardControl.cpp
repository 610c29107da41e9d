/*
 * Prepares the reward pop-up from the claimable row in BaseManager::LevelRWDID, starts the
 * inherited sequence, and settles the claim on closing. Reward switches the component off when
 * there is no row to pay.
 */
#include "progression/LevelRewardControl.h"

#include "data/LocalizedText.h"
#include "gameplay/BaseManager.h"
#include "progression/level_rewards.h"
#include "ui/UIManager.h"

LevelRewardControl::LevelRewardControl()
    : RewardPopup(Timing{.hideAtStart = true,
                         .shake = 1.6f,
                         .swellScale = 20.f,
                         .swellTime = 0.15f,
                         .countUp = false,
                         .pauseAfterValue = 0.3f,
                         .afterCongrats = 1.f}) {}

void LevelRewardControl::Reward() {
    bindCloseToOwnButton();
    if (rewardText) rewardText->setText("0");
    UIManager* ui = UIManager::Instance();
    if (congratsText) {
        // The line names the row's level instead of its fixed text.
        if (auto* fixed = congratsText->GetComponent<LocalizedText>()) fixed->setEnabled(false);
        // Hidden before the row is checked, so it stays hidden when there is nothing to claim; a
        // valid row shows it again below.
        congratsText->SetActive(false);
    }
    if (ui && ui->UILevelReward) ui->UILevelReward->SetActive(false);

    BaseManager* manager = BaseManager::Instance();
    if (!manager || manager->LevelRWDID <= 0) {
        setEnabled(false);
        return;
    }
    const LevelRewardRow row = LevelRewardRow::Of(manager->LevelRWDID);
    if (congratsText) {
        congratsText->SetActive(true);
        if (auto* text = congratsText->GetComponent<engine::Text>()) text->setText(row.levelText());
    }
    // The amount is taken over only when the row's kind could be shown.
    if (ShowRewardKind(row.kind(), rewardicon)) rewardValue = row.amount();
    exitting = false;
    playUnlessRunning();
}

void LevelRewardControl::Close() {
    // A close during the running sequence is ignored, so the claim is settled only after it.
    if (isRewarding) return;
    SettleLevelRewardPopup(LevelRewardClaim{}, rewardicon.get());
    setEnabled(false);
    gameObject()->SetActive(false);
}
