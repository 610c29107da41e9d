#pragma once
// Shows a rewarded-advert button only while the network is reachable, a video
// is ready and, for coin adverts, fewer than three were claimed today;
// re-evaluated every chkTime seconds.
#include "engine/core/engine.h"

class ADButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;
    // Apply the daily limit of three coin adverts.
    bool daycoin = false;
    float chkTime = 1.f;
    float checkTime = 1.f;

    static constexpr int kDailyCoinAdverts = 3;

    // Whether the button may show now.
    bool ShouldShow() const;

    void Start() override;
    void Update() override;

private:
    void evaluate();
};
