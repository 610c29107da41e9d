/*
 * Runs the reward pop-up that offers a plain claim or a tenfold one for a video. Init resets the
 * objects and loads the row's text, icon and amount; Reward stores the factor and starts the
 * sequence; Close settles with that factor. Init has to run before Reward, which does not load the
 * row itself.
 */
#include "progression/LevelRewardControlB.h"

#include "gameplay/BaseManager.h"
#include "progression/level_rewards.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"

namespace {
// Added once per Update without scaling by frame time, so the turning speed follows the frame
// rate.
constexpr float kSunburstTurn = 3.f;
}  // namespace

LevelRewardControlB::LevelRewardControlB()
    : RewardPopup(Timing{.hideAtStart = false,
                         .shake = 1.6f,
                         .swellScale = 10.f,
                         .swellTime = 0.25f,
                         .countUp = false,
                         .pauseAfterValue = 0.3f,
                         .afterCongrats = 0.f}) {}

void LevelRewardControlB::Init() {
    isRewarding = false;
    // Back to the single reward, so a tenfold factor from an earlier claim does not carry over.
    rwdper = 1;
    if (animatedGiftBox) {
        animatedGiftBox->setLocalPosition(engine::Vector3(1));
        animatedGiftBox->setLocalScale(engine::Vector3(1));
        animatedGiftBox->setLocalEulerAngles(engine::Vector3(0));
        // A second claim in the same scene starts from the closed box again.
        animatedGiftBox->gameObject()->SetActive(true);
    }
    if (reward) reward->SetActive(false);
    if (congrats) congrats->SetActive(false);
    if (sunburst) sunburst->SetActive(false);
    if (getButton) getButton->SetActive(true);
    if (closeButton) closeButton->SetActive(true);
    if (congratsText) congratsText->SetActive(true);

    BaseManager* manager = BaseManager::Instance();
    // The reset above is done even without a claimable row; only the row's text, icon and amount
    // are left as they were.
    if (!manager || manager->LevelRWDID < 1) return;
    const LevelRewardRow row = LevelRewardRow::Of(manager->LevelRWDID);
    if (congratsText)
        if (auto* text = congratsText->GetComponent<engine::Text>()) text->setText(row.levelText());
    if (ShowRewardKind(row.kind(), rewardicon)) rewardValue = row.amount();
}

void LevelRewardControlB::Reward(int per) {
    rwdper = per;
    BaseManager* manager = BaseManager::Instance();
    if (!manager || manager->LevelRWDID <= 0) {
        setEnabled(false);
        return;
    }
    if (isRewarding) return;
    // Both buttons go away before the sequence starts, so no second choice can be tapped while it
    // plays.
    if (closeButton) closeButton->SetActive(false);
    if (getButton) getButton->SetActive(false);
    playUnlessRunning();
}

void LevelRewardControlB::getRewardX10() {
    // The dispatcher's code 10 comes back here as Reward(10).
    ApplicationManager::ShowRewardedVideo(ApplicationManager::kTenTimesReward, [](int code) {
        if (UIManager* ui = UIManager::Instance()) ui->CloseNOADBox(code);
    });
}

void LevelRewardControlB::Close() {
    if (isRewarding) return;
    // rwdper carries the choice made in Reward: 10 after the video, or 1 if Reward was not called
    // since Init.
    SettleLevelRewardPopup(LevelRewardClaim{.per = rwdper, .levelCoins = false, .coinBurst = true},
                           rewardicon.get());
    setEnabled(false);
    gameObject()->SetActive(false);
}

void LevelRewardControlB::Update() {
    if (sunburst && sunburst->activeSelf())
        sunburst->transform()->Rotate(engine::Vector3(0, 0, kSunburstTurn));
    // This override replaces the base Update, so the pop-up's own per-frame work runs only through
    // this call.
    RewardPopup::Update();
}
