#pragma once
// The spirit display's feed on the HUD; it has nothing to do while the
// revive-coin display takes its place, and the screen controller switches it
// off at start.
#include "engine/core/datetime.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"

class TiliUpdate : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> countText;
    engine::DateTime _timeLastAdd;
};
