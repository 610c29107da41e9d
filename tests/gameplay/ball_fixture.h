#pragma once
// The tower scene with a real ball: rigid body, sphere collider and its
// physics material as the game scene gives them, the skin effect slots, the
// sounds and particle systems the ball controller plays, and helpers that
// stack layers at known turns under the ball.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/generated_sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "tests/gameplay/tower_fixture.h"

namespace gameplaytest {

inline constexpr float kSpacing = 15.f;
// The ball sits at yaw 180 degrees from the tower's +Z axis.
inline constexpr float kBallYaw = 180.f;

class BallTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        setLevel(0);
        // A settled difficulty case: no request resets the remote settings mid-test.
        engine::PlayerPrefs::SetInt("updated", 1);
        BaseManager::gametype = 0;
        BaseManager::GameMode = 0;
        BaseManager::gravity = 0;
        BaseManager::infinity = 0;
        BaseManager::vibrateOn = 0;
        // A run is going, as the level build leaves it.
        LevelManager::stat = userstat::PLAYING;
        s = BuildTowerScene();
        tower = s.tower;
        lm = s.level;
        ball = s.ball;
        engine::Physics::setGravity({0, -100.f, 0});
        ball->transform()->setLocalScale(engine::Vector3(1.816f));
        body = ball->AddComponent<engine::Rigidbody>();
        body->setConstraints(engine::RigidbodyConstraints::FreezePositionX |
                             engine::RigidbodyConstraints::FreezePositionZ |
                             engine::RigidbodyConstraints::FreezeRotation);
        auto* sphere = ball->AddComponent<engine::SphereCollider>();
        sphere->setRadius(0.5f);
        lm->mat = std::make_shared<engine::PhysicMaterial>("Ball");
        lm->mat->bounciness = 0.9f;
        sphere->setSharedMaterial(lm->mat);
        lm->startDrag = 0.6f;
        lm->finalDrag = 1.0f;

        lm->wPlatforms = engine::GameObject::Create("wPlatforms");
        lm->wEffM = engine::GameObject::Create("wEffM");
        lm->wEffS = engine::GameObject::Create("wEffS");
        for (int slot = 0; slot < 9; ++slot) {
            engine::GameObject* fx =
                engine::GameObject::Create("skinFx" + std::to_string(slot), ball->transform());
            fx->SetActive(false);
            lm->skinEffectList.emplace_back(fx);
        }
        lm->pass = sound("pass");
        lm->splash = sound("splash");
        lm->gbreak = sound("gbreak");
        lm->sbreak = sound("sbreak");
        lm->crown = sound("crown");
        lm->diamond = sound("diamond");
        lm->psGlow = particles("psGlow");
        lm->psSplash = particles("psSplash");
        lm->extraSplash = particles("extraSplash");
        if (s.ui) {
            s.ui->HELLCURRENTTEXT = label("hellCurrent", s.ui->transform())->GetComponent<engine::Text>();
            s.ui->HELLREMAINTEXT = label("hellRemain", s.ui->transform())->GetComponent<engine::Text>();
        }
        // A whole sector of the top platform under the ball, not an edge.
        tower->platforms[0]->transform()->setRotation(engine::Euler(0, kBallYaw - 195.f, 0));
        // The wakes and starts of the scene run in its first frame.
        tw.step();
    }

    // Endless dig mode, also where the next state load reads it.
    static void setEndlessDig() {
        BaseManager::gametype = 2;
        BaseManager::infinity = 1;
        engine::PlayerPrefs::SetInt("infinity", 1);
    }
    // The level index, also where the game manager's start reloads it from.
    static void setLevel(int level) {
        BaseManager::currentLevel = level;
        engine::PlayerPrefs::SetInt("currentLevel", level);
    }

    engine::AudioSource* sound(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name, ball->transform());
        auto* src = go->AddComponent<engine::AudioSource>();
        src->setPlayOnAwake(false);
        src->setClip(engine::audio::sounds::Break());
        return src;
    }
    engine::ParticleSystem* particles(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name, ball->transform());
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->Stop();
        go->SetActive(false);
        return ps;
    }

    // A layer below the last one, turned so that sector `sectorUnderBall`
    // of its design lies under the ball.
    engine::GameObject* addLayer(const std::string& prefab, int sectorUnderBall) {
        const float y = -kSpacing * static_cast<float>(tower->platforms.size());
        const float yaw = kBallYaw - (30.f * static_cast<float>(sectorUnderBall) + 15.f);
        engine::GameObject* layer = engine::Instantiate(prefab, engine::Vector3(0, y, 0),
                                                        engine::Euler(0, yaw, 0), s.towerRoot->transform());
        tower->platforms.emplace_back(layer);
        return layer;
    }
    // n plain layers with their gap under the ball ("LayerBegin0" has its gap
    // in sectors 9 to 11).
    void addGaps(int n) {
        for (int i = 0; i < n; ++i) addLayer("LayerBegin0", 10);
    }
    void addSolid() { addLayer("LayerBegin0", 4); }
    // Turns the top platform so its gap is under the ball.
    void openTop() { tower->platforms[0]->transform()->setRotation(engine::Euler(0, kBallYaw - 315.f, 0)); }

    // Puts the ball just above the top of layer `index`, falling.
    void dropOnto(int index, float fallSpeed = 20.f) {
        const float top = tower->platforms[static_cast<size_t>(index)]->transform()->position().y + 1.f;
        body->setPosition({0, top + 1.5f, -towertemplates::kBallPathRadius});
        body->setVelocity({0, -fallSpeed, 0});
    }
    // Steps until the condition holds, at most `frames` frames; whether it held.
    template <class F>
    bool stepUntil(F&& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            tw.step();
        }
        return done();
    }
    bool shown(int slot) const { return lm->skinEffectList[static_cast<size_t>(slot)]->activeSelf(); }
    bool glowShown() const { return lm->psGlow->gameObject()->activeSelf(); }

    TowerScene s;
    BaseManager* tower = nullptr;
    LevelManager* lm = nullptr;
    engine::GameObject* ball = nullptr;
    engine::Rigidbody* body = nullptr;
};

}  // namespace gameplaytest
