#pragma once
// The coin reward pop-up (the screen controller's UIReward): the gift box
// gives way to a coin amount, and the grant moves the game on to the next
// stage.
#include "progression/RewardPopup.h"

class RewardUIControl : public RewardPopup {
public:
    RewardUIControl();

    // Shows value and starts the pop-up.
    void Reward(int value);
    // Grants and closes (the pop-up's own button and the exit timer).
    void Close() override;
};
