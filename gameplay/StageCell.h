#pragma once
// One row of the hell-stage list: the stage's id and its labels. The list
// fills it; its play button reaches the list through SkinStageCheck.
#include "engine/core/engine.h"
#include "engine/ui/text.h"

class StageCell : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::Text> rate;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> desc;
};
