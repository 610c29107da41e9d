#pragma once
// What the three gift-box reward pop-ups share: the objects of the gift-box
// animation, its state, the animation itself and the exit timer. Each pop-up
// runs the one animation with its own timings and grants in its own Close.
#include "engine/core/engine.h"
#include "engine/ui/text.h"

class RewardPopup : public engine::Behaviour {
public:
    // Scene values.
    engine::Ref<engine::Transform> animatedGiftBox;
    engine::Ref<engine::GameObject> congrats;
    engine::Ref<engine::GameObject> congratsText;
    engine::Ref<engine::GameObject> sunburst;
    engine::Ref<engine::GameObject> reward;
    engine::Ref<engine::Text> rewardText;

    int rewardValue = 0;
    // The animation runs: every Close meanwhile is ignored.
    bool isRewarding = false;
    // The animation has ended and the exit timer runs.
    bool exitting = false;
    float ExitTime = 1;
    // Longest wait for the advert box to go away before the animation.
    float waitTime = 2;

    // Grants and closes; the exit timer calls it.
    virtual void Close() = 0;

    // The gift box shakes, swells and gives way to the reward and its value,
    // then the congratulation shows and the exit timer starts.
    engine::Routine CRPlayRewardAnim();

    void Update() override;
    void OnDisable() override;

protected:
    // Where the three pop-ups differ.
    struct Timing {
        // Hides the congratulation and the reward and shows the gift box first.
        bool hideAtStart;
        float shake;
        // The swell heads for this scale for swellTime seconds.
        float swellScale;
        float swellTime;
        // The value counts up from 0 instead of showing at once.
        bool countUp;
        float pauseAfterValue;
        float afterCongrats;
    };
    explicit RewardPopup(const Timing& timing) : timing_(timing) {}

    // Starts the animation unless it runs already.
    void playUnlessRunning();
    // Makes a tap on the pop-up's own button close it; bound once, so a
    // reopened pop-up still grants only once.
    void bindCloseToOwnButton();

private:
    Timing timing_;
    bool closeBound_ = false;
};
