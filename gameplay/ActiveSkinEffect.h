#pragma once
// On each skin model: the model's effect objects and animator, handed to
// the ball controller when the model is worn.
#include <array>

#include "engine/core/engine.h"

class ActiveSkinEffect : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _littlePot, _largePot, _littleChongCi, _bigChongCi, _GloalColor,
        _EndEffect, _ReviveEffect, _FinishEffect, _BoomEffect;
    // The model spins.
    bool _isRot = false;

    void ActiveSkin();
};
