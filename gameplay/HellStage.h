#pragma once
// The hell-stage list inside the hell-mode box: one cell per stage of the
// hell table with its name, description and best progress. A cell's tap
// starts its stage through the start object, which spends the ticket.
#include <string>

#include "engine/core/engine.h"

class StageCell;

class HellStage : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "HellStage";

    // The object that holds the cells, and the template of one cell.
    engine::Ref<engine::GameObject> itemList;
    std::string itemCell;

    void Start() override;
    // Rebuilds the list from the table and the saved progress.
    void UpdateCells();
    void onClickCell(StageCell* thiscell);
};
