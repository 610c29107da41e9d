#pragma once
// The free-skin panel's preview models, indexed by skin id; the offer shows
// the one it offers.
#include <vector>

#include "engine/core/engine.h"

class freeSkin : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Skins;
};
