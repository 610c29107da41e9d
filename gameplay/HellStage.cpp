// The hell-stage list: built once per scene load, when the box first shows,
// from the hell table and the best percent saved for each stage.
#include "gameplay/HellStage.h"

#include <string>
#include <vector>

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/StageCell.h"
#include "ui/startGameWithAnimation.h"

void HellStage::Start() {
    UpdateCells();
}

void HellStage::UpdateCells() {
    if (!itemList || itemCell.empty()) return;
    // Gone at once, so the new cells take the old ones' places in this frame.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : itemList->transform()->children()) old.push_back(child->gameObject());
    for (engine::GameObject* go : old) engine::DestroyImmediate(go);

    CSV* stages = Config::Instance()->helldata();
    const int rows = stages ? stages->getCount() : 0;
    for (int r = 1; r < rows; ++r) {
        const int p = BaseManager::getHellData(r);
        const std::string name = stages->getString(r, "name");
        const std::string desc = stages->getString(r, "desc");
        engine::GameObject* go = engine::Instantiate(itemCell, itemList->transform());
        StageCell* cell = go ? go->GetComponent<StageCell>() : nullptr;
        if (!cell) {
            Debug::LogError("[HellStage] the cell template \"" + itemCell + "\" has no StageCell");
            if (go) engine::DestroyImmediate(go);
            return;
        }
        LanguageManager::change2FontCN(cell->name.get());
        LanguageManager::change2FontCN(cell->desc.get());
        cell->id = r;
        if (cell->rate) cell->rate->setText(std::to_string(p) + "%");
        if (cell->name) cell->name->setText(name);
        if (cell->desc) cell->desc->setText(desc);
    }
}

void HellStage::onClickCell(StageCell* thiscell) {
    if (!thiscell || thiscell->id <= 0) return;
    engine::GameObject* start = engine::GameObject::Find(startGameWithAnimation::kObjectName);
    if (!start) return;
    if (auto* starter = start->GetComponent<startGameWithAnimation>()) starter->StartAnimation(thiscell->id);
}
