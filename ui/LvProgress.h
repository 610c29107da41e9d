#pragma once
// The five-step bar of the current group of five levels; hidden in dig mode.
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

class LvProgress : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> notyet;
    std::shared_ptr<engine::Sprite> finish;
    engine::Ref<engine::GameObject> lv1;
    engine::Ref<engine::GameObject> lv2;
    engine::Ref<engine::GameObject> lv3;
    engine::Ref<engine::GameObject> lv4;
    engine::Ref<engine::GameObject> lv5;

    void Start() override { setlev(); }
    void setlev();
};
