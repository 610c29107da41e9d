#include "progression/SkinTagHandle.h"

#include "progression/SkinSetting.h"

namespace {
void hide(engine::GameObject* go) {
    if (go) go->SetActive(false);
}
}  // namespace

void SkinTagHandle::OpenTag(int /*type*/) {
    hide(bg1.get());
    hide(bg2.get());
    CloseAllSkinUI();
    if (!gos.empty())
        if (engine::GameObject* page = gos[0].get()) page->SetActive(true);
    if (SkinSetting* page = type0_skin_setting.get()) page->UpdateCells(false, -1, true);
}

void SkinTagHandle::CloseAllSkinUI() {
    for (auto& panel : gos) hide(panel.get());
}
