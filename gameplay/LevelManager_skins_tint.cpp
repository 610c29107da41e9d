// The worn skin takes the level colour on the parts its ChangeColor marks.
#include "engine/render/renderer.h"
#include "gameplay/BaseManager.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SkinsListInfo.h"

// A null obj stands for the worn skin, which is looked up in the scene's skin list by currentSkin;
// with no list object, or no model for that id, nothing is tinted.
void LevelManager::ChangeCharColor(engine::GameObject* obj) {
    if (!obj) {
        engine::GameObject* listObject = engine::GameObject::Find(SkinsListInfo::kObjectName);
        SkinsListInfo* list = listObject ? listObject->GetComponent<SkinsListInfo>() : nullptr;
        if (!list) return;
        obj = list->skin(BaseManager::currentSkin);
        if (!obj) return;
    }
    auto* marks = obj->GetComponent<ChangeColor>();
    // A model without marks keeps its own colours.
    if (!marks) return;
    for (auto& part : marks->objs) {
        if (!part) continue;
        for (engine::Renderer* renderer : part->GetComponents<engine::Renderer>()) {
            // Each material in the renderer's list is coloured, not just the main one, so a part
            // with several materials changes as a whole.
            for (const auto& material : renderer->materials())
                if (material) material->SetColor("_Color", levelColor);
            if (auto main = renderer->material()) main->SetColor("_Color", levelColor);
        }
    }
}
