#pragma once
// Removes a feed item once its clip has played: out of the parent feed's
// list, hidden, destroyed.
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"

class HideOnAnimationEnd : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> anim;
    std::string strName;
    bool isPlay = false;

    void Update() override;
};
