// Layers coming apart (pieces fly outward and down for a second), the forced
// smash that moves the ball on a layer, and the boost and flash power-ups.
#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr float kFlightSeconds = 1.0f;
constexpr float kPieceLifeAfterFlight = 2.0f;
constexpr float kFlashDrag = 6.2f;
constexpr float kFlashSeconds = 3.6f;
constexpr int kBoostSmashes = 5;
constexpr float kBoostStepRealSeconds = 0.15f;

bool shown(const GameObject* go) {
    return go && go->activeSelf();
}

bool isPickupHolder(const GameObject* go) {
    for (const char* tag : {"coin", "crown", "diamond", "boost", "flash"})
        if (go->CompareTag(tag)) return true;
    return false;
}

void destroyChildrenLater(GameObject* holder, float delay) {
    if (!holder) return;
    for (engine::Transform* child : holder->transform()->children())
        engine::Destroy(child->gameObject(), delay);
}

}  // namespace

GameObject* LevelManager::layerAt(int index) {
    BaseManager* tower = BaseManager::Instance();
    if (!tower || index < 0 || index >= static_cast<int>(tower->platforms.size())) return nullptr;
    return tower->platforms[static_cast<size_t>(index)].get();
}

void LevelManager::breakLayer(GameObject* layer, bool force) {
    if (!layer) return;
    // A layer comes apart once: a flash, a shield or a boost followed by the
    // fall through the same layer must not count it, pay for it or recycle it twice.
    if (!layer->CompareTag("Finish")) {
        std::erase_if(brokenLayers_, [](const engine::Ref<GameObject>& r) { return !r.get(); });
        for (const auto& broken : brokenLayers_)
            if (broken.get() == layer) return;
        brokenLayers_.emplace_back(layer);
    }
    StartCoroutine(breakApart(engine::Ref<GameObject>(layer), force));
}

engine::Routine LevelManager::breakApart(engine::Ref<GameObject> layerRef, bool force) {
    addTiktoCell();
    GameObject* layer = layerRef.get();
    if (!layer || layer->CompareTag("Finish")) co_return;

    if (shown(skinEffect(kLittleChongCi)) || shown(skinEffect(kBigChongCi))) AddDropCoin2(1, 0, 0);
    // Every dug layer counts toward the depth skins.
    if (BaseManager::gametype == BaseManager::kDigMode) addDepth();

    float time = 0;
    float speed = 0;
    if (auto* anim = layer->GetComponent<engine::Animator>()) anim->setEnabled(false);

    std::vector<engine::Ref<GameObject>> pieces;
    for (engine::Transform* child : layer->transform()->children()) pieces.emplace_back(child->gameObject());
    for (auto& piece : pieces)
        if (auto* collider = piece->GetComponent<engine::MeshCollider>()) collider->setEnabled(false);
    if (GameObject* holder = wPlatforms.get())
        for (auto& piece : pieces) piece->transform()->SetParent(holder->transform(), true);

    const float mcx = transform()->position().x;

    if (force) {
        // Pickups on a layer broken by force count as touched.
        for (auto& pieceRef : pieces) {
            GameObject* piece = pieceRef.get();
            if (!piece || !piece->activeSelf() || !isPickupHolder(piece)) continue;
            std::vector<engine::Ref<engine::BoxCollider>> triggers;
            for (engine::Transform* child : piece->transform()->children())
                if (auto* box = child->gameObject()->GetComponent<engine::BoxCollider>())
                    triggers.emplace_back(box);
            for (auto& box : triggers)
                if (box) OnTriggerEnter(box.get());
            if (GameObject* still = pieceRef.get()) still->SetActive(false);
        }
    }

    while (time < kFlightSeconds) {
        const float dt = engine::Time::deltaTime();
        time += dt;
        speed += dt * engine::Physics::gravity().y;
        for (auto& pieceRef : pieces) {
            GameObject* piece = pieceRef.get();
            if (!piece) continue;
            auto* filter = piece->GetComponent<engine::MeshFilter>();
            if (!filter) continue;
            engine::Transform* t = piece->transform();
            const engine::Vector3 f = t->forward() * dt * 100.f;
            engine::Vector3 centre = t->position();
            if (const auto& mesh = filter->sharedMesh()) centre = t->TransformPoint(mesh->bounds().center);
            t->setPosition(t->position() + engine::Vector3(f.x, speed * dt, f.z));
            const float r = centre.x - mcx < 0 ? 90.f : -90.f;
            t->Rotate(engine::Vector3(45.f * dt, r * dt, 20.f * dt), engine::Space::Self);
        }
        co_await engine::NextFrame{};
    }

    for (auto& pieceRef : pieces)
        if (GameObject* piece = pieceRef.get()) piece->SetActive(false);
    destroyChildrenLater(wPlatforms.get(), kPieceLifeAfterFlight);
    destroyChildrenLater(wEffM.get(), kPieceLifeAfterFlight);
    destroyChildrenLater(wEffS.get(), kPieceLifeAfterFlight);
    if (GameObject* still = layerRef.get()) {
        still->SetActive(false);
        if (BaseManager::gametype == BaseManager::kDigMode && BaseManager::infinity == 1)
            if (BaseManager* tower = BaseManager::Instance()) tower->addplatform(still);
    }
}

void LevelManager::ForceDestroy(GameObject* /*platform*/, bool isBounce) {
    ++BaseManager::forceCount;
    if (extraSplash) extraSplash->Play();
    GameObject* layer = layerAt(currentPlayformId);
    // The index moves on before the layer breaks: a boost picked up from the
    // broken layer smashes from the next layer on, never this one a second
    // time, so no layer is skipped and left whole above the ball.
    BaseManager* tower = BaseManager::Instance();
    const int n = tower ? static_cast<int>(tower->platforms.size()) : 0;
    ++currentPlayformId;
    // The last layer (the finish, when there is one) is never passed by force.
    if (currentPlayformId >= n) currentPlayformId = std::max(0, n - 1);
    breakLayer(layer, true);
    if (isBounce) {
        if (splash) splash->Play();
        setUpvelocity = true;
    } else {
        playPassSound();
    }
}

void LevelManager::destroyCurrent() {
    breakLayer(layerAt(currentPlayformId), false);
}

void LevelManager::hapticPulse() {
    if (BaseManager::vibrateOn == 1) engine::Haptics::LightImpact();
}

void LevelManager::Boost() {
    OnPlayScenceEffect(1, false);
    isInBoost = true;
    StartCoroutine(boostRoutine());
    FlashDone();
    PlayerPrefs::SetInt("BoostCount", engine::SatAdd(PlayerPrefs::GetInt("BoostCount", 0), 1));
}

engine::Routine LevelManager::boostRoutine() {
    for (int i = 0; i < kBoostSmashes; ++i) {
        scoreInRow = engine::SatAdd(scoreInRow, engine::SatAdd(BaseManager::currentLevel, 1));
        ForceDestroy(layerAt(currentPlayformId), false);
        hapticPulse();
        co_await engine::WaitForSecondsRealtime(kBoostStepRealSeconds);
    }
    isInBoost = false;
}

void LevelManager::Flash() {
    // The ball falls through; the pass-through moves it on.
    breakLayer(layerAt(currentPlayformId), false);
    OnPlayScenceEffect(2, false);
    flashTime = kFlashSeconds;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->setDrag(kFlashDrag);
    isInBoost = false;
    PlayerPrefs::SetInt("FlashCount", engine::SatAdd(PlayerPrefs::GetInt("FlashCount", 0), 1));
}

void LevelManager::FlashDone() {
    flashTime = 0;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->setDrag(baseDrag());
}
