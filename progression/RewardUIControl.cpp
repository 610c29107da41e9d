/*
 * Shows a coin amount through the shared gift-box animation and credits it on closing. Reward
 * stores the amount and starts the animation; Close, reached by a tap or by the exit timer, reads
 * the stored amount again, credits it or reports why it cannot, and then hides the pop-up in every
 * case.
 */
#include "progression/RewardUIControl.h"

#include "data/LanguageManager.h"
#include "data/LocalizedText.h"
#include "framework/Debug.h"
#include "gameplay/LevelManager.h"
#include "progression/level_rewards.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localized;

RewardUIControl::RewardUIControl()
    : RewardPopup(Timing{.hideAtStart = true,
                         .shake = 0.6f,
                         .swellScale = 20.f,
                         .swellTime = 0.15f,
                         .countUp = true,
                         .pauseAfterValue = 0.2f,
                         .afterCongrats = 0.2f}) {}

void RewardUIControl::Reward(int value) {
    bindCloseToOwnButton();
    if (congratsText)
        if (auto* fixed = congratsText->GetComponent<LocalizedText>()) fixed->setEnabled(true);
    // Replaced even while an animation is running, and Close pays whatever is stored when it runs.
    rewardValue = value;
    // Stops an exit timer left from an earlier showing, which would otherwise close this one
    // early. The animation sets the flag again at its end.
    exitting = false;
    playUnlessRunning();
}

void RewardUIControl::Close() {
    if (isRewarding) return;
    LanguageManager* lm = LanguageManager::Singleton();
    if (LevelManager::isOffline()) {
        // No coins can arrive: say so rather than announce them.
        Debug::LogWarning("[RewardUIControl] offline: " + std::to_string(rewardValue) +
                          " coins not credited");
        UIManager::ShowRefusalTip(localized("NONETWORK"));
    } else if (LevelManager* mc = LevelManager::Instance()) {
        mc->AddDropCoin(rewardValue, true, 0.6f, 1.0f, true);
        const std::string amount = std::to_string(rewardValue);
        UIManager::ShowRewardTip(lm ? lm->GetString("GETREWARDSCOIN", amount) : amount);
    } else {
        Debug::LogError("[RewardUIControl] no ball controller: " + std::to_string(rewardValue) +
                        " coins lost");
    }
    setEnabled(false);
    gameObject()->SetActive(false);
}
