// The ball's visual effects: the worn skin's effects, the scene effects of
// pickups and events, the per-game-type decorations, the money effect, the
// background cells and the camera-shake request.
#include <set>
#include <string>

#include "engine/core/launch_state.h"
#include "engine/render/particle_system.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MainCamera.h"

namespace {

// Creates the effect at the ball's current position, under the parent when one is given. An empty
// prefab name returns null before anything is created, so callers can pass a blank list entry and
// simply get no effect.
engine::GameObject* createAtBall(const std::string& prefab, engine::GameObject* parent,
                                 engine::Transform* ball,
                                 const engine::Quaternion& rotation = engine::IdentityQuaternion()) {
    if (prefab.empty()) return nullptr;
    engine::GameObject* effect =
        engine::Instantiate(prefab, ball->position(), rotation, parent ? parent->transform() : nullptr);
    if (effect) {
        // The rotation is set again on the created object, and switching it on makes it show even
        // if its template is stored inactive.
        effect->transform()->setRotation(rotation);
        effect->SetActive(true);
    }
    return effect;
}

// The entry of a list indexed by game type; a shorter list has no effect
// for the missing types.
template <class T>
const T* byGameType(const std::vector<T>& list) {
    const int type = BaseManager::gametype;
    // With two entries, types 0 and 1 return a pointer into the list and type 2 returns null. The
    // pointer holds only while the list is left unchanged.
    if (type < 0 || type >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(type)];
}

// Everything is switched off before the one entry for the current type is switched on, so at most
// one decoration shows. A type outside the list leaves them all hidden.
void showOneByGameType(const std::vector<engine::Ref<engine::GameObject>>& decorations) {
    for (auto& decoration : decorations)
        if (decoration) decoration->SetActive(false);
    if (const auto* shown = byGameType(decorations))
        if (engine::GameObject* go = shown->get()) go->SetActive(true);
}

// Recolours only the parts listed in the effect's ChangeColor; an effect without that component
// keeps its own colours.
void tint(engine::GameObject* effect, const engine::Color& color) {
    auto* marks = effect->GetComponent<ChangeColor>();
    if (!marks) return;
    for (auto& obj : marks->objs) {
        if (!obj) continue;
        for (auto* renderer : obj->GetComponents<engine::ParticleSystemRenderer>()) {
            if (!renderer->sharedMaterial()) {
                Debug::LogWarning("[LevelManager] the effect part \"" + obj->name() +
                                  "\" has no material to tint");
                continue;
            }
            renderer->material()->SetColor("_Color", color);
        }
    }
}

}  // namespace

// The slot object supplies only the template name; what plays is a fresh instance. followBall
// picks the parent: wEffM, with a fixed local scale, or wEffS, placed where the ball is at the
// moment of the call.
void LevelManager::OnPlaySkinEffect(int id, bool followBall) {
    if (id < 0 || id >= static_cast<int>(skinEffectList.size())) return;
    engine::GameObject* slot = skinEffectList[static_cast<size_t>(id)].get();
    if (!slot) return;
    // A skin's created effects are objects named after their template.
    const std::string& prefab = slot->name();
    if (!engine::World::Get().HasPrefab(prefab)) {
        static std::set<std::string> reported;
        [[maybe_unused]] static const bool kept = engine::launch::Keep(reported);
        // The set outlives the call, and insert reports true only for a new name, so a missing
        // template is logged once rather than on each play.
        if (reported.insert(prefab).second)
            Debug::LogWarning("[LevelManager] skin effect '" + prefab +
                              "' has no template; it is not played");
        return;
    }
    engine::GameObject* effect = nullptr;
    if (followBall) {
        effect = engine::Instantiate(prefab, wEffM ? wEffM->transform() : nullptr);
        if (effect) effect->transform()->setLocalScale({1.001f, 1.001f, 1.001f});
    } else {
        effect = engine::Instantiate(prefab, transform()->position(), engine::IdentityQuaternion(),
                                     wEffS ? wEffS->transform() : nullptr);
    }
    if (!effect) return;
    // Tinting comes before activation, so a copy that starts inactive already has the level colour
    // when it appears.
    tint(effect, levelColor);
    effect->transform()->setRotation(engine::IdentityQuaternion());
    effect->SetActive(true);
    // Draws of 31 and up pick "stand", lower ones "show". Win plays its effect before clearing
    // isActive, so this still runs there; once Fail has cleared it, "die" is not replaced from
    // here.
    if (isActive && animator) animator->Play(engine::Random::Range(0, 100) >= 31 ? "stand" : "show");
}

// The follow flag is ignored: the effect goes under wEffM either way.
void LevelManager::OnPlayScenceEffect(int id, bool /*followBall*/) {
    if (id < 0 || id >= static_cast<int>(wScenceEffect.size())) return;
    createAtBall(wScenceEffect[static_cast<size_t>(id)], wEffM.get(), transform());
}

void LevelManager::OnPlayMoneyEffect() {
    createAtBall(wMoneyEffect, wEffS.get(), transform());
}

void LevelManager::playScenceEndEffect() {
    if (const std::string* prefab = byGameType(endScenceEffect))
        createAtBall(*prefab, wEffS.get(), transform());
}

// Each play is turned by a random angle about the vertical axis, so repeats do not look identical.
void LevelManager::playRandomScenceEffect() {
    if (const std::string* prefab = byGameType(randomScenceEffect))
        createAtBall(*prefab, wEffM.get(), transform(),
                     engine::Euler(0, engine::Random::Range(0.f, 360.f), 0));
}

void LevelManager::playFrontScenceEffect() {
    showOneByGameType(frontScenceEffect);
}

void LevelManager::playBackScenceEffect() {
    showOneByGameType(backScenceEffect);
}

void LevelManager::addTiktoCell() {
    if (!tikto) return;
    // Finished cells switch themselves off.
    for (engine::Transform* child : tikto->transform()->children())
        if (!child->gameObject()->activeSelf()) engine::Destroy(child->gameObject(), 2.f);
    // Tested after the clean-up, so finished cells are removed even when there is no template for
    // a new one.
    if (TiktoCell.empty()) return;
    if (engine::GameObject* cell = engine::Instantiate(TiktoCell, tikto->transform()))
        cell->SendMessage("init");
}

// The shake follows the vibration setting: any value but 1 drops the request, as does a missing
// camera or MainCamera component.
void LevelManager::mcshark(float level, float time) {
    if (BaseManager::vibrateOn != 1) return;
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    if (!camera) return;
    if (auto* follow = camera->GetComponent<MainCamera>()) follow->shake(level, time);
}
