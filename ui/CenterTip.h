#pragma once
// One floating tip: it rises to its target, swells, stands, fades and then
// removes itself. Each tip runs on its own; the end of any tip hides the
// screen controller's tip background.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class CenterTip : public engine::Behaviour {
public:
    engine::Ref<engine::Text> msg;
    float moveSpeed = 0;
    std::string text;
    // Only r, g and b are used; the tip starts opaque.
    engine::Color color;
    int size = 0;
    float scaler = 0;
    float standTime = 0;
    engine::Vector3 targetpos;
    float waitTime = 0;

    void Start() override;
    void Update() override;

private:
    void finish();
};
