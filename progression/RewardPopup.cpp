/*
 * Runs the gift-box animation as a coroutine and then closes the pop-up from a timer. isRewarding
 * marks the running animation; at its end it is cleared and exitting is set, which lets Update
 * count ExitTime down and call the derived class's Close. Every scene object is checked before
 * use, so a pop-up that lacks some of them still runs through the same timings.
 */
#include "progression/RewardPopup.h"

#include <algorithm>
#include <string>

#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::setActive;

namespace {

constexpr float kShakeStep = 0.07f;
constexpr float kShakeAngle = 10.f;
constexpr float kShakeScaleMin = 0.9f;
constexpr float kShakeScaleMax = 1.3f;
// The swell reaches its scale after this long (a shorter swell stops short).
constexpr float kSwellReach = 0.2f;
constexpr float kCountTime = 1.6f;

bool advertBoxShown() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->ADBox && ui->ADBox->activeSelf();
}

}  // namespace

void RewardPopup::playUnlessRunning() {
    if (isRewarding) return;
    StartCoroutine(CRPlayRewardAnim());
}

void RewardPopup::bindCloseToOwnButton() {
    if (closeBound_) return;
    auto* button = GetComponent<engine::Button>();
    // Without a button closeBound_ stays false, so the next call looks for one again.
    if (!button) return;
    button->onClick().AddListener([self = engine::Ref<RewardPopup>(this)] {
        if (RewardPopup* popup = self.get()) popup->Close();
    });
    closeBound_ = true;
}

engine::Routine RewardPopup::CRPlayRewardAnim() {
    using engine::Time;
    isRewarding = true;
    if (timing_.hideAtStart) {
        setActive(congrats, false);
        setActive(congratsText, false);
        setActive(reward, false);
        setActive(sunburst, false);
        if (animatedGiftBox) animatedGiftBox->gameObject()->SetActive(true);
    }

    // The advert's box may still be closing; the animation does not wait long.
    float start = Time::time();
    while (advertBoxShown() && Time::time() - start < waitTime) co_await engine::NextFrame{};

    start = Time::time();
    if (animatedGiftBox) {
        animatedGiftBox->setLocalPosition(engine::Vector3(1));
        animatedGiftBox->setLocalScale(engine::Vector3(1));
    }
    // A new random tilt and scale every 0.07 seconds: a shake of 0.6 seconds has at most nine of
    // them.
    while (Time::time() - start < timing_.shake) {
        if (animatedGiftBox) {
            animatedGiftBox->setLocalEulerAngles({0, 0, engine::Random::Range(-kShakeAngle, kShakeAngle)});
            animatedGiftBox->setLocalScale({engine::Random::Range(kShakeScaleMin, kShakeScaleMax),
                                            engine::Random::Range(kShakeScaleMin, kShakeScaleMax),
                                            engine::Random::Range(kShakeScaleMin, kShakeScaleMax)});
        }
        co_await engine::WaitForSeconds(kShakeStep);
    }

    // The swell starts from whatever scale the last shake step left. With a swell time of 0.15 the
    // factor ends near 0.15 / 0.2 = 0.75, so a box at scale 1 heading for 20 gets to about 15.
    start = Time::time();
    const engine::Vector3 s0 = animatedGiftBox ? animatedGiftBox->localScale() : engine::Vector3(1);
    const engine::Vector3 swollen(timing_.swellScale);
    while (Time::time() - start < timing_.swellTime) {
        const float t = std::min(1.f, (Time::time() - start) / kSwellReach);
        if (animatedGiftBox) animatedGiftBox->setLocalScale(s0 + (swollen - s0) * t);
        co_await engine::NextFrame{};
    }

    if (animatedGiftBox) animatedGiftBox->gameObject()->SetActive(false);
    setActive(reward, true);
    if (rewardText) {
        UIManager* ui = UIManager::Instance();
        if (timing_.countUp && ui)
            ui->CountUINumber(rewardText, 0, rewardValue, kCountTime, "", nullptr);
        else
            rewardText->setText(std::to_string(rewardValue));
    }
    co_await engine::WaitForSeconds(timing_.pauseAfterValue);

    setActive(congrats, true);
    setActive(congratsText, true);
    setActive(sunburst, true);
    if (timing_.afterCongrats > 0) co_await engine::WaitForSeconds(timing_.afterCongrats);
    // Cleared before the exit timer starts, because a Close that returns while isRewarding is set
    // would swallow the timer's single call.
    isRewarding = false;
    exitting = true;
    ExitTime = 1;
    engine::PlayerPrefs::SetString("LastADTime", std::to_string(engine::DateTime::Now().Ticks()));
}

void RewardPopup::Update() {
    if (!exitting) return;
    ExitTime -= engine::Time::deltaTime();
    if (ExitTime > 0) return;
    ExitTime = 1;
    // Cleared before Close, so one animation leads to one timed call.
    exitting = false;
    Close();
}

void RewardPopup::OnDisable() {
    // Hiding the pop-up stops its animation: it is no longer running.
    if (!gameObject()->activeInHierarchy()) isRewarding = false;
}
