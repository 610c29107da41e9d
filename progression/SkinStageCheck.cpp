/*
 * Looks the HellStage up by its object name on each click and does nothing when the cell, the
 * object or the component is absent.
 */
#include "progression/SkinStageCheck.h"

#include "gameplay/HellStage.h"
#include "gameplay/StageCell.h"

void SkinStageCheck::onClickStageCess(StageCell* thiscell) {
    if (!thiscell) return;
    engine::GameObject* go = engine::GameObject::Find(HellStage::kObjectName);
    if (!go) return;
    if (auto* list = go->GetComponent<HellStage>()) list->onClickCell(thiscell);
}
