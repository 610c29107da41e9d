/*
 * Passes skin clicks on. OnClickSkin reports the cell's id and hands the cell to the SkinSetting
 * on its page, while OnClick wears a skin directly through BaseManager without a cell.
 */
#include "progression/SkinChooseOnClick.h"

#include <string>

#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "progression/SkinSetting.h"
#include "services/UIInfoData.h"

namespace {
// Holders made by a direct skin choice start from this model and outlive loads.
constexpr int kChoiceHolderIndex = 24;
}  // namespace

void SkinChooseOnClick::OnClickSkin(engine::GameObject* gobj) {
    CSCell* cell = gobj ? gobj->GetComponent<CSCell>() : nullptr;
    if (!cell) return;
    if (UIInfoData* report = UIInfoData::Instance())
        report->GetUIInfoData("Event_SkinMenu_Skin_" + std::to_string(cell->id));
    const std::string pageName = cell->skintype == 1 ? "backgroundSkin1" : "backgroundSkin";
    // The page is looked up by name at each click; if it is not found, the click is still reported
    // but changes nothing.
    engine::GameObject* page = engine::GameObject::Find(pageName);
    if (SkinSetting* setting = page ? page->GetComponent<SkinSetting>() : nullptr) setting->onClickCell(cell);
}

void SkinChooseOnClick::OnClick(int i) {
    BaseManager::wearSkin(i, kChoiceHolderIndex, true, true);
}
