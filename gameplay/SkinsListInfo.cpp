// The skin list's restore at scene start, the holder and the effect hand-over.
#include "gameplay/SkinsListInfo.h"

#include "engine/anim/animator.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/ActiveSkinEffect.h"
#include "gameplay/LevelManager.h"
#include "gameplay/NowSkinIndex.h"

// Both arguments matter only when the holder is created; one that already exists keeps its own
// NowIndex and lifetime.
NowSkinIndex* NowSkinIndex::FindOrCreate(int nowIndex, bool keepAcrossLoads) {
    if (engine::GameObject* go = engine::GameObject::Find(kObjectName))
        return go->GetComponent<NowSkinIndex>();
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    if (keepAcrossLoads) engine::DontDestroyOnLoad(go);
    auto* holder = go->AddComponent<NowSkinIndex>();
    holder->NowIndex = nowIndex;
    return holder;
}

void ActiveSkinEffect::ActiveSkin() {
    engine::GameObject* ball = engine::GameObject::FindWithTag("mc");
    LevelManager* lm = ball ? ball->GetComponent<LevelManager>() : nullptr;
    if (!lm) return;
    // The list is replaced whole, so no effect of the skin worn before stays in it.
    lm->skinEffectList = {_littlePot, _largePot,     _littleChongCi, _bigChongCi, _GloalColor,
                          _EndEffect, _ReviveEffect, _FinishEffect,  _BoomEffect};
    lm->animator = GetComponent<engine::Animator>();
    lm->isRot = _isRot;
}

engine::GameObject* SkinsListInfo::skin(int id) const {
    if (id < 0 || id >= count()) return nullptr;
    return Skins[static_cast<size_t>(id)].get();
}

// The saved currentSkin is used only to create the holder. It outlives scene loads, so on later
// starts its own index decides which model is shown.
void SkinsListInfo::Start() {
    NowSkinIndex* holder = NowSkinIndex::FindOrCreate(engine::PlayerPrefs::GetInt("currentSkin", 0), true);
    if (!holder) return;
    // A remembered index outside the list (also a negative one) shows skin 0.
    if (holder->NowIndex < 0 || holder->NowIndex >= count()) holder->NowIndex = 0;
    engine::GameObject* worn = skin(holder->NowIndex);
    // An empty list ends here, since even index 0 has no model.
    if (!worn) return;
    // Only skin 0 is hidden for another skin, so the scene has to keep all other models inactive.
    if (holder->NowIndex != 0)
        if (engine::GameObject* first = skin(0)) first->SetActive(false);
    if (auto* effects = worn->GetComponent<ActiveSkinEffect>()) effects->ActiveSkin();
    worn->SetActive(true);
    if (LevelManager* lm = LevelManager::Instance()) lm->currentCharacter = worn;
}
