#pragma once
// The coin adverts left today, and out of sight once none are left.
#include "engine/core/engine.h"
#include "engine/ui/text.h"

class daycoin : public engine::Behaviour {
public:
    engine::Ref<engine::Text> lefttimes;

    static constexpr int kDailyClaims = 3;

    void Start() override;
    void Update() override;

private:
    void show();
};
