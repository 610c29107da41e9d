#pragma once
// Reveals an advert button once the level has paid coins (or at once when
// checkcoins is off); it never hides it again. Checks once a second outside
// hell stages.
#include "engine/core/engine.h"

class checkSeeAdShow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _obj;
    bool checkcoins = false;
    float fTime = 0;

    void Awake() override;
    void Update() override;

private:
    void check();
};
