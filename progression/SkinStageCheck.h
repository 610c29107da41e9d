#pragma once
// The play button of a hell-stage cell: hands the cell to the scene's list.
#include "engine/core/engine.h"

class StageCell;

class SkinStageCheck : public engine::Behaviour {
public:
    void onClickStageCess(StageCell* thiscell);
};
