#pragma once
// The level-milestone reward pop-up (the screen controller's UILevelReward):
// grants the claimable row's revive coins or coins once plainly, or ten
// times after a rewarded advert.
#include "engine/ui/image.h"
#include "progression/RewardPopup.h"

class LevelRewardControlB : public RewardPopup {
public:
    LevelRewardControlB();

    // Scene values.
    engine::Ref<engine::Image> rewardicon;
    // The claim buttons (plain and advert) and the close button.
    engine::Ref<engine::GameObject> getButton;
    engine::Ref<engine::GameObject> closeButton;
    // The multiplier of the grant.
    int rwdper = 1;

    // Prepares the pop-up for the claimable row each time it is shown.
    void Init();
    // Starts the claim with multiplier per.
    void Reward(int per);
    // The ten-times claim through a rewarded advert.
    void getRewardX10();
    void Close() override;

    void Update() override;
};
