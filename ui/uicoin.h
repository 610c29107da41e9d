#pragma once
// The pop of the coin icon when the coins change: it jumps to 0.6, grows
// back to 0.8, stands a while, then switches itself off.
#include "engine/core/engine.h"

class uicoin : public engine::Behaviour {
public:
    float standTime = 1;
    float waitTime = 0;

    void startShow(float showTime) {
        standTime = showTime;
        waitTime = 0;
        transform()->setLocalScale(engine::Vector3(0.6f));
    }

    void Update() override {
        const engine::Vector3 s = transform()->localScale();
        if (s.x < 0.8f)
            transform()->setLocalScale(s + engine::Vector3(0.05f));
        else if (waitTime < standTime)
            waitTime += engine::Time::deltaTime();
        else
            setEnabled(false);
    }
};
