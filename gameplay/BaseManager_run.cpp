// The game manager's wake and start at every scene load, and the run start.
#include "data/Config.h"
#include "engine/core/saturating.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MainCamera.h"
#include "gameplay/colorManager.h"
#include "services/FrameRateCollecte.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {
constexpr int kTargetFrameRate = 60;
constexpr float kProbeDelay = 2.f;
constexpr float kLeftoverEffectDelay = 2.f;
}  // namespace

void BaseManager::Awake() {
    engine::Time::setTargetFrameRate(kTargetFrameRate);
    speedHistory.clear();
    if (reset) {
        // A development switch: a scene that keeps it set erases the store at every load.
        PlayerPrefs::DeleteAll();
        reset = false;
    }
    // The load ends with the skin grid, which the offers below read.
    GetBaseData();
    LevelManage();
    FreeSkinManage();
}

void BaseManager::Start() {
    if (LevelManager::go2Next) {
        // Moving on or restarting: this load starts the run without the menu.
        LevelManager::go2Next = false;
        if (engine::GameObject* cam = engine::GameObject::Find("Main Camera"))
            if (auto* follow = cam->GetComponent<MainCamera>()) follow->isFolloving = true;
        if (UIManager* ui = UIManager::Instance())
            ui->GamePlay();
        else
            Debug::LogWarning("[BaseManager] no screen controller: the next run cannot start");
    }
    addBGEffect();
}

void BaseManager::StartGame() {
    startTime = DateStamp(engine::DateTime::Now());
    PlayerPrefs::SetString("startTime", startTime);
    deletePlatforms();
    // Whatever was saved before the run start is in force for the run.
    GetBaseData();
    // The builder reads the previous attempt's "FailCount", so the counters
    // are cleared only after it.
    CreateLevel();
    LevelManager* lm = LevelManager::Instance();
    if (lm) lm->setStartUp = true;
    forceCount = 0;
    for (const char* key :
         {"FailCount", "ReviveCount", "BoostCount", "FlashCount", "ReviveUseCount", "ADReviveUseCount"})
        PlayerPrefs::SetInt(key, 0);
    LevelManager::startTime = engine::DateTime::Now();
    StartCoroutine(StartRecordFrameRate());
    engine::VexalonGA::OnMissionBegin(std::to_string(engine::SatAdd(currentLevel, 1)));
}

engine::Routine BaseManager::StartRecordFrameRate() {
    co_await engine::WaitForSeconds(kProbeDelay);
    engine::GameObject* probe = engine::GameObject::Find("FrameRate");
    if (!probe) co_return;
    if (auto* rate = probe->GetComponent<FrameRateCollecte>()) rate->setEnabled(true);
}

void BaseManager::addBGEffect() {
    if (!BGEffect) return;
    engine::Transform* parent = BGEffect->transform();
    for (engine::Transform* child : parent->children())
        if (!child->gameObject()->activeSelf()) engine::Destroy(child->gameObject(), kLeftoverEffectDelay);
    LevelManager* lm = LevelManager::Instance();
    colorManager* scheme = lm ? lm->colorSchemen.get() : nullptr;
    if (!scheme || scheme->bgEffectPrb.empty()) return;
    if (!engine::World::Get().HasPrefab(scheme->bgEffectPrb)) {
        Debug::LogWarning("[BaseManager] no background effect template " + scheme->bgEffectPrb);
        return;
    }
    engine::Instantiate(scheme->bgEffectPrb, parent);
}
