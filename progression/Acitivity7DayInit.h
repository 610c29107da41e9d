#pragma once
// One day cell of the sign-in panel; its parent object is named by the day
// ("1" to "7"). It shows the day's revive items and whether the day is got,
// today's or still locked; from sign-in day 8 on, day 7 carries the loop
// reward. A tap on today's cell claims its bundle, once.
#include "engine/core/engine.h"

class Acitivity7DayInit : public engine::Behaviour {
public:
    // Set when the loop reward is ready.
    static bool loopGet;
    // The sign-in day whose bundle was claimed: "rewardsGot" is set at every
    // roll-over, so it cannot tell a claimed day from one not claimed.
    static constexpr const char* kDayClaimedKey = "SignDayGot";

    void Start() override;
    void init();
    // Fills the cell again (bound in the scene).
    void refreshUI();
    // The parent object's name as a day number; 0 when it is none.
    int getDayNum() const;

    // The cell's tap: today's bundle, not yet claimed; on day 7 from sign-in
    // day 8 on, the loop reward.
    void claimDay();
    // The loop reward, once a day from sign-in day 8 on; stores the date of
    // the claim in "SignLoopDate".
    void claimLoop();
};
