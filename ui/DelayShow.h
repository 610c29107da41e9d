#pragma once
// Shows its objects a while after being enabled, optionally popping them in
// from zero scale; `showobjs` are hidden once the show is complete.
#include <vector>

#include "engine/core/engine.h"

class DelayShow : public engine::Behaviour {
public:
    DelayShow();

    float delayTime = 1.5f;
    float updateTime = 0;
    bool start = false;
    std::vector<engine::Ref<engine::GameObject>> objs;
    bool isTween = false;
    float tweenTime = 0.3f;
    std::vector<engine::Ref<engine::GameObject>> showobjs;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Called back by each pop tween.
    void OnComplete();

private:
    void finish();
};
