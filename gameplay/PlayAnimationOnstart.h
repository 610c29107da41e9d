#pragma once
// Plays one clip of an animation when it starts, alone.
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"

class PlayAnimationOnstart : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> m_anim;
    std::string m_name;

    void Start() override;
};
