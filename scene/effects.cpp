/*
 * Turns short descriptions of a particle look into running systems and hands them to the game in
 * two ways. One-shot effects, the splash decal and the background are registered in the world as
 * named factories, so nothing is created until a name is instantiated. The systems that ride on
 * the ball or the camera are created at once and stored in the level manager's fields. Both ways
 * share addSystem for their particles. ConfigureBall also stores plain template names, so
 * RegisterEffectTemplates has to run before the game instantiates one of them.
 */
#include "scene/effects.h"

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/LevelManager.h"
#include "scene/SelfDestroy.h"
#include "scene/meshes.h"
#include "scene/ui_kit.h"

namespace scene::effects {

namespace {

using engine::Color;
using engine::GameObject;

// Filled by position, so the field order matters: {colour, 40, 14, 0.9f, 0.8f} is 40 particles at
// speed 14, size 0.9, living 0.8 s. For a looping system count is particles per second instead of
// the size of a burst.
struct BurstLook {
    Color color;
    int count;
    float speed, size, life;
    bool additive = true;
};

// The loop flag picks between a steady stream without gravity and a single burst that sinks a
// little. A looping look of 40 with a life of 0.4 s keeps about 16 particles alive.
engine::ParticleSystem* addSystem(GameObject* go, const BurstLook& look, bool loop) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().loop = loop;
    ps->main().duration = look.life;
    ps->main().startLifetime = look.life;
    ps->main().startSpeed = look.speed;
    ps->main().startSize = look.size;
    ps->main().startColor = look.color;
    ps->main().gravityModifier = loop ? 0.f : 0.3f;
    // ballSystem overwrites this after the call; the other users keep it.
    ps->main().playOnAwake = true;
    ps->emission().rateOverTime = loop ? static_cast<float>(look.count) : 0.f;
    ps->emission().burstCount = loop ? 0 : look.count;
    auto* r = go->AddComponent<engine::ParticleSystemRenderer>();
    r->setSharedMaterial(engine::Material::Create(
        look.additive ? engine::shaders::ParticlesAdditive : engine::shaders::ParticlesAlpha, go->name()));
    return ps;
}

// A one-shot burst that removes itself.
GameObject* burst(const std::string& name, const BurstLook& look) {
    GameObject* go = GameObject::Create(name);
    addSystem(go, look, false);
    // The particles all leave at the start and live look.life, so the extra half second lets the
    // last one fade before the object goes: 1.4 s gives 1.9 s for kFinishFx.
    go->AddComponent<scene::SelfDestroy>()->lifetime = look.life + 0.5f;
    return go;
}

// A system on the ball that the controller plays or shows.
engine::ParticleSystem* ballSystem(GameObject* ball, const std::string& name, const BurstLook& look,
                                   bool loop) {
    GameObject* go = GameObject::Create(name, ball->transform());
    engine::ParticleSystem* ps = addSystem(go, look, loop);
    // A one-shot system must stay silent until it is played, while a loop runs as soon as its
    // object is active.
    ps->main().playOnAwake = loop;
    return ps;
}

// The splash left on a layer where the ball lands: a small round blot
// standing just behind the ball at the surface, tinted with the level colour.
// It is round about the axis its random turn spins it on.
GameObject* decal() {
    GameObject* root = GameObject::Create(kDecal);
    GameObject* blot = GameObject::Create("blot", root->transform());
    blot->transform()->setLocalPosition({0, -0.4f, -1.0f});
    blot->transform()->setLocalScale({1.3f, 1.3f, 1});
    blot->AddComponent<engine::MeshFilter>()->setSharedMesh(meshes::Quad());
    auto m = engine::Material::Create(engine::shaders::ParticlesAlpha, kDecal);
    m->SetTexture("_MainTex", ui::CircleSprite(64)->texture());
    blot->AddComponent<engine::MeshRenderer>()->setSharedMaterial(m);
    // The blot is listed, not the root, because the renderer to tint sits on the child.
    root->AddComponent<ChangeColor>()->objs = {blot};
    root->AddComponent<scene::SelfDestroy>()->lifetime = 1.5f;
    return root;
}

}  // namespace

void RegisterEffectTemplates() {
    engine::World& w = engine::World::Get();
    auto reg = [&](const char* name, BurstLook look) {
        // The factory outlives this call, so it copies the look and the name pointer; the name
        // must therefore be a constant with static storage.
        w.RegisterPrefab(name, [name, look] { return burst(name, look); });
    };
    reg(kBoost, {{1, 0.8f, 0.2f, 1}, 40, 14, 0.9f, 0.8f});
    reg(kFlash, {{0.4f, 0.9f, 1, 1}, 40, 14, 0.9f, 0.8f});
    reg(kCoin, {{1, 0.85f, 0.2f, 1}, 14, 7, 0.5f, 0.5f});
    reg(kDiamond, {{0.6f, 0.9f, 1, 1}, 16, 7, 0.5f, 0.6f});
    reg(kCrown, {{1, 0.75f, 0.1f, 1}, 16, 7, 0.55f, 0.6f});
    reg(kMoney, {{1, 0.9f, 0.3f, 1}, 10, 5, 0.4f, 0.5f});
    reg(kEnd, {{1, 1, 1, 1}, 30, 10, 0.8f, 1.0f});
    reg(kRandom, {{1, 1, 1, 0.8f}, 8, 5, 0.35f, 0.6f});
    reg(kLittlePot, {{1, 1, 1, 0.9f}, 10, 5, 0.45f, 0.4f});
    reg(kLargePot, {{1, 0.9f, 0.6f, 1}, 26, 9, 0.7f, 0.6f});
    reg(kFinishFx, {{1, 0.9f, 0.3f, 1}, 60, 16, 0.9f, 1.4f});
    reg(kBoomFx, {{1, 0.5f, 0.2f, 1}, 40, 18, 1.0f, 0.7f});
    w.RegisterPrefab(kDecal, decal);
    w.RegisterPrefab(kBackground, [] {
        // Slow motes drifting up behind the tower for the whole level.
        GameObject* go = GameObject::Create(kBackground);
        // At 4 motes a second living 6 s, about 24 are in view at once, each travelling some 18
        // units.
        go->transform()->setPosition({0, -20, 40});
        addSystem(go, {{1, 1, 1, 0.35f}, 4, 3, 0.8f, 6, false}, true);
        return go;
    });
}

// The ball is required; without a camera the front decorations are skipped and their list gets no
// entries.
void ConfigureBall(LevelManager& lm, GameObject* ball, GameObject* camera) {
    engine::ParticleSystem* glow =
        ballSystem(ball, "psGlow", {{1, 0.55f, 0.2f, 0.8f}, 40, 1.5f, 1.2f, 0.4f}, true);
    glow->gameObject()->SetActive(false);
    lm.psGlow = glow;
    lm.psSplash = ballSystem(ball, "psSplash", {{1, 1, 1, 0.7f}, 10, 4, 0.35f, 0.35f}, false);
    lm.extraSplash = ballSystem(ball, "extraSplash", {{1, 0.7f, 0.3f, 1}, 24, 10, 0.6f, 0.5f}, false);
    lm.CollectCoinEffect =
        ballSystem(ball, "CollectCoinEffect", {{1, 0.85f, 0.2f, 1}, 30, 9, 0.5f, 0.7f}, false);
    lm.wMoneyEffect = kMoney;
    // Slot 0 is a filler so that an event id indexes the list directly: id 3 gives kCoin.
    lm.wScenceEffect = {"", kBoost, kFlash, kCoin, kDiamond, kCrown};
    lm.endScenceEffect = {kEnd, kEnd, kEnd};
    lm.randomScenceEffect = {kRandom, kRandom, kRandom};

    // A drift of motes in front of the view, one look per game type; the
    // level build shows the one of its type.
    if (camera)
        for (auto [name, color] : {std::pair{"frontNormal", Color{1, 1, 1, 0.3f}},
                                   {"frontChallenge", Color{1, 0.5f, 0.3f, 0.35f}},
                                   {"frontDig", Color{0.9f, 0.8f, 0.5f, 0.35f}}}) {
            // The list keeps the loop's order: frontNormal is entry 0, frontChallenge 1 and
            // frontDig 2.
            GameObject* front = GameObject::Create(name, camera->transform());
            front->transform()->setLocalPosition({0, -6, 22});
            addSystem(front, {color, 3, 1.5f, 0.25f, 5, false}, true);
            front->SetActive(false);
            lm.frontScenceEffect.emplace_back(front);
        }
}

}  // namespace scene::effects
