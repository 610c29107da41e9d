#pragma once
// Marks the parts of a skin model or effect that take the level colour;
// others tint the renderers on these objects.
#include <vector>

#include "engine/core/engine.h"

class ChangeColor : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objs;
};
