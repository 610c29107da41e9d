#pragma once
// The tower scene with what the level flow touches: a ball with a real
// rigid body, the finish and revive menus, the HUD labels, the effect
// parents and a worn skin's shield and finish effect. It is registered as a
// scene of its own, so moving on and restarting really reload it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "tests/gameplay/tower_fixture.h"
#include "ui/UIManager.h"

namespace flowtest {

inline constexpr const char* kFlowScene = "LevelFlow";
inline constexpr const char* kFinishFx = "FlowFinishFx";
inline constexpr const char* kCellFx = "FlowCell";

inline engine::GameObject* child(const std::string& name, engine::GameObject* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetActive(active);
    return go;
}

inline engine::GameObject* textChild(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = child(name, parent);
    go->AddComponent<engine::Text>();
    return go;
}

inline void BuildFlowScene() {
    gameplaytest::TowerScene s = gameplaytest::BuildTowerScene();
    engine::GameObject* ball = s.ball;
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    ball->AddComponent<engine::SphereCollider>()->setRadius(0.5f);
    LevelManager& lm = *s.level;
    engine::GameObject* canvas = s.ui->gameObject();

    lm.finishMenu = child("finishMenu", canvas, false);
    engine::GameObject* fm = lm.finishMenu.get();
    lm.finishLevelText = textChild("finishLevelText", fm);
    lm.finishTimeText = textChild("finishTimeText", fm);
    lm.finishSkinText = textChild("finishSkinText", fm);
    lm.finishSkinIcon = child("finishSkinIcon", fm);
    lm.finishSkinBar = child("finishSkinBar", fm);
    lm.finishNoInternet = child("finishNoInternet", fm);
    lm.finishSpirit = child("finishSpirit", fm);
    lm.finishGoON = child("finishGoON", fm);
    lm.finishCoin = child("finishCoin", fm);
    lm.finishMoreCoin = child("finishMoreCoin", fm);
    lm.finishCoins = textChild("finishCoins", fm)->GetComponent<engine::Text>();
    lm.finishMoreCoins = textChild("finishMoreCoins", fm)->GetComponent<engine::Text>();
    s.ui->coinx5btn = child("coinx5btn", fm, false);

    lm.restartMenu = child("restartMenu", canvas, false);
    lm.restartBTN = child("restartBTN", lm.restartMenu.get());
    lm.restartADBTN = child("restartADBTN", lm.restartMenu.get());
    lm.progressUI = textChild("progressUI", lm.restartMenu.get())->GetComponent<engine::Text>();
    lm.newRecord = textChild("newRecord", lm.restartMenu.get())->GetComponent<engine::Text>();
    lm.newRecord->gameObject()->SetActive(false);
    lm.nowScore = textChild("nowScore", lm.restartMenu.get())->GetComponent<engine::Text>();
    lm.bestScore = textChild("bestScore", lm.restartMenu.get())->GetComponent<engine::Text>();

    lm.best = textChild("best", canvas)->GetComponent<engine::Text>();
    lm.levelFrom = textChild("levelFrom", canvas)->GetComponent<engine::Text>();
    lm.levelTo = textChild("levelTo", canvas)->GetComponent<engine::Text>();
    engine::GameObject* bar = child("progression", canvas);
    lm.progression = bar->AddComponent<engine::Image>();
    lm.openg = ball->AddComponent<engine::AudioSource>();
    lm.death = ball->AddComponent<engine::AudioSource>();

    lm.wEffS = child("wEffS", nullptr);
    lm.wEffM = child("wEffM", ball);
    lm.tikto = child("tikto", nullptr);
    lm.TiktoCell = kCellFx;

    // The worn skin: the shield shown in place, the finish effect made from
    // its template.
    lm.skinEffectList.assign(9, nullptr);
    lm.skinEffectList[LevelManager::kReviveEffect] = child("shield", ball, false);
    lm.skinEffectList[LevelManager::kFinishEffect] = child(kFinishFx, ball, false);
}

inline void RegisterFlowScene() {
    engine::World& w = engine::World::Get();
    w.RegisterPrefab(kFinishFx, [] { return engine::GameObject::Create(kFinishFx); });
    w.RegisterPrefab(kCellFx, [] { return engine::GameObject::Create(kCellFx); });
    w.RegisterScene({kFlowScene, &BuildFlowScene, {{std::type_index(typeid(LevelManager)), -20}}, {}});
}

class FlowTest : public gameplaytest::TowerTest {
protected:
    void SetUp() override {
        gameplaytest::TowerTest::SetUp();
        RegisterFlowScene();
        tw.load(kFlowScene);
        tw.step();
    }
    LevelManager* lm() const { return LevelManager::Instance(); }
    BaseManager* tower() const { return BaseManager::Instance(); }
    UIManager* ui() const { return UIManager::Instance(); }
    engine::Rigidbody* body() const { return lm()->GetComponent<engine::Rigidbody>(); }
    // Enough frames for the given seconds of game time to pass.
    void seconds(double s) { tw.step(static_cast<int>(s * 60.0) + 2); }
    // A run in progress that began `played` seconds ago.
    void playing(double played) {
        LevelManager::stat = userstat::PLAYING;
        LevelManager::startTime = engine::DateTime::Now().AddSeconds(-played);
        lm()->isActive = true;
    }
    // Layers in the tower's list: the top platform and `extra` plain ones.
    void layers(int extra) {
        for (int i = 0; i < extra; ++i) tower()->platforms.emplace_back(engine::GameObject::Create("layer"));
    }
    static std::string text(engine::GameObject* go) { return go->GetComponent<engine::Text>()->text(); }
};

}  // namespace flowtest
