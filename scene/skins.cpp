// The ball's skin models: fifty looks, one shown at a time, each with the
// effects it hands to the ball controller when worn. The skins won by
// levels wear a band in the colour of the level being played.
#include <cmath>
#include <set>

#include "data/CSV.h"
#include "data/Config.h"
#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "gameplay/ActiveSkinEffect.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SkinsListInfo.h"
#include "scene/effects.h"
#include "scene/meshes.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"

namespace scene::detail {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

inline constexpr int kSkinCount = 50;

Color hsv(float h, float s, float v) {
    const float c = v * s;
    const float hp = std::fmod(h * 6.f, 6.f);
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const float m = v - c;
    return {r + m, g + m, b + m, 1};
}

// Skin i: hues round the wheel, every other ten a paler or deeper shade.
Color skinColor(int i) {
    if (i == 0) return {1.f, 0.35f, 0.3f, 1};
    const float hue = std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
    const int band = i / 10;
    const float sat = band % 2 ? 0.45f : 0.8f;
    const float val = band >= 3 ? 0.8f : 1.f;
    return hsv(hue, sat, val);
}

std::shared_ptr<engine::AnimationClip> squash(
    const char* name, std::vector<engine::AnimationKey<Vector3>> keys,
    engine::AnimationWrapMode mode = engine::AnimationWrapMode::Once) {
    auto clip = engine::AnimationClip::Create(name, mode);
    clip->AddScale("", keys);
    return clip;
}

// The moods of a skin: standing, a little hop of joy, the dash of a fall and
// the squash of a loss.
std::shared_ptr<engine::AnimatorController> moods() {
    static const auto controller = [] {
        auto c = engine::AnimatorController::Create("Skin");
        c->AddState("stand", squash("stand", {{0, {1, 1, 1}}, {0.5f, {1, 1, 1}}}));
        c->AddState("show",
                    squash("show", {{0, {1, 1, 1}}, {0.15f, {1.15f, 0.85f, 1.15f}}, {0.3f, {1, 1, 1}}}), 1.f,
                    "stand");
        c->AddState("dash", squash("dash", {{0, {0.9f, 1.15f, 0.9f}}, {0.3f, {1, 1, 1}}}), 1.f, "stand");
        c->AddState("die", squash("die", {{0, {1, 1, 1}}, {0.2f, {1.2f, 0.6f, 1.2f}}}));
        c->setDefaultState("stand");
        return c;
    }();
    return controller;
}

// An effect shown in place around the ball (rush, smash, shield).
GameObject* inPlace(GameObject* parent, const char* name, const Color& color, float size, int rate) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().loop = true;
    ps->main().startLifetime = 0.35f;
    ps->main().startSpeed = 2.f;
    ps->main().startSize = size;
    ps->main().startColor = color;
    ps->emission().rateOverTime = static_cast<float>(rate);
    go->AddComponent<engine::ParticleSystemRenderer>()->setSharedMaterial(
        engine::Material::Create(engine::shaders::ParticlesAdditive, name));
    go->SetActive(false);
    return go;
}

// The skins of the skin table that a level unlocks.
std::set<int> levelSkins() {
    std::set<int> ids;
    CSV* table = Config::Instance()->skindata();
    for (int row = 1; table && row <= table->length; ++row)
        if (table->getInt(row, "use") != 0 && table->getInt(row, "level") > 0)
            ids.insert(table->getInt(row, "skinid"));
    return ids;
}

// A belt round the ball's middle; wearing the skin tints it.
void levelBand(GameObject* model) {
    GameObject* band = GameObject::Create("band", model->transform());
    band->transform()->setLocalScale({1.08f, 0.42f, 1.08f});
    band->AddComponent<engine::MeshFilter>()->setSharedMesh(meshes::Sphere());
    band->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        engine::Material::Create(engine::shaders::Standard, "skinBand"));
    model->AddComponent<ChangeColor>()->objs = {band};
}

}  // namespace

std::vector<Color> SkinModelColors(const Built& b) {
    std::vector<Color> colors;
    auto* list = b.ball ? b.ball->GetComponentInChildren<SkinsListInfo>(true) : nullptr;
    if (!list) return colors;
    for (const auto& model : list->Skins) {
        auto* renderer = model ? model->GetComponent<engine::MeshRenderer>() : nullptr;
        auto material = renderer ? renderer->sharedMaterial() : nullptr;
        colors.push_back(material ? material->color() : scene::ui::palette::kGrey);
    }
    return colors;
}

void BuildSkins(Built& b) {
    GameObject* list = GameObject::Create(SkinsListInfo::kObjectName, b.ball->transform());
    auto* info = list->AddComponent<SkinsListInfo>();

    // In-place effects, shared by every skin.
    GameObject* fx = GameObject::Create("SkinEffects", b.ball->transform());
    GameObject* rush = inPlace(fx, "_littleChongCi", {1, 0.9f, 0.5f, 0.8f}, 0.6f, 30);
    GameObject* smash = inPlace(fx, "_bigChongCi", {1, 0.4f, 0.15f, 0.9f}, 1.1f, 50);
    GameObject* shield = GameObject::Create("_ReviveEffect", fx->transform());
    shield->transform()->setLocalScale(Vector3(1.6f));
    shield->AddComponent<engine::MeshFilter>()->setSharedMesh(meshes::Sphere());
    auto bubble = engine::Material::Create(engine::shaders::ParticlesAlpha, "shield");
    bubble->SetColor("_TintColor", {0.4f, 0.8f, 1.f, 0.35f});
    shield->AddComponent<engine::MeshRenderer>()->setSharedMaterial(bubble);
    shield->SetActive(false);

    // Effects made at events are named like their templates; the holder
    // stays hidden.
    GameObject* names = GameObject::Create("SkinEffectTemplates", b.ball->transform());
    names->SetActive(false);
    auto named = [&](const char* prefab) { return GameObject::Create(prefab, names->transform()); };
    GameObject* littlePot = named(effects::kLittlePot);
    GameObject* largePot = named(effects::kLargePot);
    GameObject* decal = named(effects::kDecal);
    GameObject* finish = named(effects::kFinishFx);
    GameObject* boom = named(effects::kBoomFx);

    const std::set<int> banded = levelSkins();
    for (int i = 0; i < kSkinCount; ++i) {
        GameObject* model = GameObject::Create("Skin" + std::to_string(i), list->transform());
        model->transform()->setLocalRotation(engine::Euler(0, 180, 0));
        model->AddComponent<engine::MeshFilter>()->setSharedMesh(meshes::Sphere());
        auto look = engine::Material::Create(engine::shaders::Standard, "skin" + std::to_string(i));
        look->setColor(skinColor(i));
        model->AddComponent<engine::MeshRenderer>()->setSharedMaterial(look);
        model->AddComponent<engine::Animator>()->setRuntimeAnimatorController(moods());
        if (banded.count(i)) levelBand(model);
        auto* skin = model->AddComponent<ActiveSkinEffect>();
        skin->_littlePot = littlePot;
        skin->_largePot = largePot;
        skin->_littleChongCi = rush;
        skin->_bigChongCi = smash;
        skin->_GloalColor = decal;
        skin->_ReviveEffect = shield;
        skin->_FinishEffect = finish;
        skin->_BoomEffect = boom;
        // Every fifth skin tumbles after each landing.
        skin->_isRot = i % 5 == 4;
        // Skin 0 is the one the list shows until it restores the worn one.
        model->SetActive(i == 0);
        info->Skins.emplace_back(model);
    }
}

}  // namespace scene::detail
