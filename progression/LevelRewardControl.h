#pragma once
// The single-claim form of the level-milestone reward pop-up: one tap on its
// button prepares and plays it, and it grants the claimable row once.
#include "engine/ui/image.h"
#include "progression/RewardPopup.h"

class LevelRewardControl : public RewardPopup {
public:
    LevelRewardControl();

    // Scene value.
    engine::Ref<engine::Image> rewardicon;

    // Prepares the pop-up for the claimable row and starts it.
    void Reward();
    // Grants and closes (the pop-up's own button and the exit timer).
    void Close() override;
};
