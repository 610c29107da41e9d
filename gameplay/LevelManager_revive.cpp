// After a fail: the revive back into the same attempt, and the restart that
// plays the level again from the top.
#include <algorithm>

#include "data/Config.h"
#include "engine/core/saturating.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {

// How far a revive lifts the ball and the camera.
constexpr float kReviveLift = 20;

void lift(engine::GameObject* go) {
    if (go) go->transform()->setPosition(go->transform()->position() + engine::Vector3(0, kReviveLift, 0));
}

}  // namespace

void LevelManager::Revive() {
    // Only a failed run comes back: a revive paid or earned at any other
    // moment would restart a finished level or stack a second boost.
    if (stat != userstat::DEAD) {
        Debug::LogWarning("[LevelManager] Revive refused: the run has not failed");
        return;
    }
    if (BaseManager::GameMode != 0) return;
    PlayerPrefs::SetInt("ReviveCount", engine::SatAdd(PlayerPrefs::GetInt("ReviveCount", 0), 1));
    if (UIManager* ui = UIManager::Instance(); ui && ui->InfoBox) ui->InfoBox->SetActive(true);
    if (kReviveEffect < static_cast<int>(skinEffectList.size()))
        if (engine::GameObject* shield = skinEffectList[kReviveEffect].get()) shield->SetActive(true);

    transform()->setLocalScale({1.816f, 1.816f, 1.816f});
    isActive = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    if (restartMenu) restartMenu->SetActive(false);
    currentPlayformId =
        BaseManager::gametype == BaseManager::kDigMode ? 0 : std::max(0, currentPlayformId - 1);
    lift(gameObject());
    if (BaseManager* tower = BaseManager::Instance()) tower->Revive(0);
    if (animator) animator->Play(engine::Random::Range(0, 100) <= 30 ? "show" : "stand");
    lift(engine::GameObject::Find("Main Camera"));

    startTime = engine::DateTime::Now();
    stat = userstat::PLAYING;
    Boost();
}

void LevelManager::Restart() {
    const engine::DateTime now = engine::DateTime::Now();
    const int secs = attemptSeconds(now);
    startTime = now;
    const bool hell = BaseManager::GameMode != 0;
    if (!hell) {
        for (const char* key :
             {"ReviveCount", "BoostCount", "FlashCount", "ReviveUseCount", "ADReviveUseCount"})
            PlayerPrefs::SetInt(key, 0);
    } else {
        // The reloaded scene plays the normal level again.
        stat = userstat::DEAD;
        BaseManager::GameMode = 0;
    }
    const int K = engine::SatAdd(BaseManager::currentLevel, 1);
    if (secs > 8 && Config::Instance()->vardata()->getInt(Config::ProtectLevel, "NULL") < K)
        if (UIManager* ui = UIManager::Instance()) ui->CloseNOADBox(0);
    // After a hell stage the reloaded scene waits at the menu, where the
    // stage list opens again: a run started at once would sit under the
    // list, and a stage tapped there could not start.
    go2Next = !hell;
    StartCoroutine(restartRoutine());
}

engine::Routine LevelManager::restartRoutine() {
    stat = userstat::WAITTING;
    if (PlayerPrefs::HasKey("sessionsCount")) sessionsCount = PlayerPrefs::GetInt("sessionsCount", 0);
    sessionsCount = engine::SatAdd(sessionsCount, 1);
    PlayerPrefs::SetInt("sessionsCount", sessionsCount);
    _durTime = 0;
    onReStartScene(false);
    co_await engine::WaitForSeconds(0.2f);
    engine::World::Get().LoadScene(engine::World::Get().activeSceneName());
}
