/*
 * Switches every panel off before turning panel 0 on, since that panel is in the same list, then
 * has the condition page update its cells and scroll to the worn skin.
 */
#include "progression/SkinTagHandle.h"

#include "progression/SkinSetting.h"
#include "ui/ui_helpers.h"

using uihelpers::setActive;

void SkinTagHandle::OpenTag(int /*type*/) {
    setActive(bg1.get(), false);
    setActive(bg2.get(), false);
    CloseAllSkinUI();
    if (!gos.empty())
        if (engine::GameObject* page = gos[0].get()) page->SetActive(true);
    if (SkinSetting* page = type0_skin_setting.get()) page->UpdateCells(false, -1, true);
}

void SkinTagHandle::CloseAllSkinUI() {
    for (auto& panel : gos) setActive(panel.get(), false);
}
