// Templates that the scene's components create at run time: the floating
// HUD line, the effects, and the store SDK object.
#include "engine/anim/animation.h"
#include "engine/platform/plexora.h"
#include "engine/platform/plexora_panels.h"
#include "scene/effects.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "ui/CenterTip.h"
#include "ui/HideOnAnimationEnd.h"

namespace scene::detail {

namespace {

using engine::GameObject;

GameObject* coreTextLine() {
    GameObject* line = ui::Node(kCoreTextLine, nullptr, {0, 0}, {600, 70});
    ui::Label("Text", line->transform(), {0, 0}, {600, 70}, 56);
    // Rises and fades over a second.
    auto clip = engine::AnimationClip::Create("float");
    clip->AddPosition("", {{0, {0, 0, 0}}, {1.f, {0, 160, 0}}});
    clip->AddAlpha("Text", {{0, 1.f}, {0.6f, 1.f}, {1.f, 0.f}});
    auto* anim = line->AddComponent<engine::Animation>();
    anim->setClip(clip);
    anim->setPlayAutomatically(true);
    auto* hide = line->AddComponent<HideOnAnimationEnd>();
    hide->anim = anim;
    hide->strName = "float";
    return line;
}

// One pumpkin outcome on the HUD: it pops in, stands and fades.
GameObject* pumpkinIcon() {
    GameObject* icon = ui::Node(kPumpkinIcon, nullptr, {0, 0}, {72, 72});
    auto* image = icon->AddComponent<engine::Image>();
    image->setRaycastTarget(false);
    auto clip = engine::AnimationClip::Create("pop");
    clip->AddScale("",
                   {{0, {0.2f, 0.2f, 1}}, {0.15f, {1.2f, 1.2f, 1}}, {0.3f, {1, 1, 1}}, {1.6f, {1, 1, 1}}});
    clip->AddPosition("", {{0, {0, 0, 0}}, {1.6f, {0, 90, 0}}});
    clip->AddAlpha("", {{0, 1.f}, {1.2f, 1.f}, {1.6f, 0.f}});
    auto* anim = icon->AddComponent<engine::Animation>();
    anim->setClip(clip);
    anim->setPlayAutomatically(true);
    auto* hide = icon->AddComponent<HideOnAnimationEnd>();
    hide->anim = anim;
    hide->strName = "pop";
    return icon;
}

// One floating tip: a label that the tip behaviour moves, swells and fades.
GameObject* centerTip() {
    GameObject* tip = ui::Node(kTipTemplate, nullptr, {0, 0}, {680, 120});
    engine::Text* text = tip->AddComponent<engine::Text>();
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    tip->AddComponent<CenterTip>();
    return tip;
}

}  // namespace

void RegisterSceneTemplates() {
    engine::World& w = engine::World::Get();
    w.RegisterPrefab(kCoreTextLine, coreTextLine);
    effects::RegisterEffectTemplates();
    w.RegisterPrefab(kTipTemplate, centerTip);
    w.RegisterPrefab(kPumpkinIcon, pumpkinIcon);
    RegisterSkinOfferTemplates();
    RegisterHellStageTemplates();
    w.RegisterPrefab(kSdkTemplate, [] {
        GameObject* go = GameObject::Create(kSdkTemplate);
        go->AddComponent<engine::Plexora>();
        go->AddComponent<engine::PlexoraPanels>();
        return go;
    });
}

}  // namespace scene::detail
