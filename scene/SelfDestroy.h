#pragma once
// Removes its object a fixed time after it starts: the scene's one-shot
// effects end themselves this way.
#include "engine/core/engine.h"

namespace scene {

class SelfDestroy : public engine::Behaviour {
public:
    float lifetime = 1.5f;
    void Start() override { engine::Destroy(gameObject(), lifetime); }
};

}  // namespace scene
