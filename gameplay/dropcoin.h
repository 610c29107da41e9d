#pragma once
// A coin on its way to the player's balance. A flying coin (isUpdate) waits
// hidden, shows, hangs, then flies to the ball and credits on arrival; an
// invisible crediting object credits in its first frame (with goNext it then
// fades the overlay in and moves to the next stage).
#include "engine/core/engine.h"

class dropcoin : public engine::Behaviour {
public:
    bool isUpdate = true;
    int count = 1;
    float mSpeed = 25;
    float showTime = 0.1f;
    float waitTime = 0.6f;
    bool goNext = false;
    bool isCal = true;

    void Start() override;
    void Update() override;
    // Coins still under way when the scene goes are credited, not lost.
    void OnDestroy() override;

    bool credited() const { return credited_; }

private:
    void credit();
    void updateFlying();
    void updateGoNext();

    bool credited_ = false;
};
