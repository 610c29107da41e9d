/*
 * Helpers that fill one skin cell step by step. make() comes first, and showState() belongs after
 * showTexts(), because for an unreleased skin it overwrites the name and clears the description.
 */
#include "progression/skin_cells.h"

#include "data/LanguageManager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localized;
using uihelpers::setActive;
using uihelpers::setText;

namespace skincells {

CSCell* make(const std::string& templ, engine::GameObject* list, const char* page) {
    engine::GameObject* go = engine::Instantiate(templ, list->transform());
    CSCell* cell = go ? go->GetComponent<CSCell>() : nullptr;
    if (!cell) {
        Debug::LogWarning(std::string("[") + page + "] the cell template \"" + templ +
                          "\" makes no skin cell");
        // The object already hangs under the list, so it is removed again or it would stay there
        // as a dead entry.
        if (go) engine::Destroy(go);
    }
    return cell;
}

engine::Image* iconOf(const CSCell& cell) {
    return cell.icon ? cell.icon->GetComponent<engine::Image>() : nullptr;
}

bool showLocked(CSCell& cell, UIManager* ui) {
    engine::Image* icon = iconOf(cell);
    // Every cell gets the locked icon here, so a released skin's own picture has to be set after
    // this call.
    if (icon && ui && !ui->icons.empty()) icon->setSprite(ui->icons[0]);
    if (cell.id != -1) return false;
    if (icon) icon->setEnabled(true);
    for (auto& part : cell.notGetList) setActive(part.get(), false);
    return true;
}

void showTexts(CSCell& cell, const std::string& name, const std::string& desc) {
    setText(cell.iname.get(), localized(name));
    setText(cell.desc.get(), localized(desc));
}

void showState(CSCell& cell) {
    if (!cell.open) {
        setText(cell.iname.get(), localized("NOTOPEN"));
        setText(cell.desc.get(), "");
    } else if (cell.id == BaseManager::currentSkin) {
        // The mark is only ever switched on here; cells not worn rely on the template having it
        // off.
        setActive(cell.selected.get(), true);
    }
}

}  // namespace skincells
