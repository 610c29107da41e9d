// The scene effects that the level build and the coin credits play.
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"

namespace {

engine::GameObject* createAtBall(const std::string& prefab, engine::GameObject* parent, engine::Transform* ball) {
    if (prefab.empty()) return nullptr;
    engine::GameObject* effect =
        engine::Instantiate(prefab, ball->position(), engine::IdentityQuaternion(), parent ? parent->transform() : nullptr);
    if (effect) effect->SetActive(true);
    return effect;
}

}  // namespace

void LevelManager::OnPlayMoneyEffect() { createAtBall(wMoneyEffect, wEffS.get(), transform()); }

void LevelManager::playScenceEndEffect() {
    const int type = BaseManager::gametype;
    if (type < 0 || type >= static_cast<int>(endScenceEffect.size())) return;
    createAtBall(endScenceEffect[static_cast<size_t>(type)], wEffS.get(), transform());
}

void LevelManager::playFrontScenceEffect() {
    for (auto& decoration : frontScenceEffect)
        if (decoration) decoration->SetActive(false);
    const int type = BaseManager::gametype;
    if (type < 0 || type >= static_cast<int>(frontScenceEffect.size())) return;
    if (engine::GameObject* shown = frontScenceEffect[static_cast<size_t>(type)].get()) shown->SetActive(true);
}
