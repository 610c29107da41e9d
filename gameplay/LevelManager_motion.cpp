// The ball's per-frame step (drag, pass-through, combo, glow and rush, the
// character spin, the hell stage's live best) and its late-frame bounce.
#include <cmath>
#include <string>

#include "engine/core/saturating.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::Mathf::Lerp;
using uihelpers::setActive;

namespace {

// Rotations this close count as equal (as the engine compares them).
bool sameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::fabs(glm::dot(a, b)) > 1.f - 1e-6f;
}

}  // namespace

engine::GameObject* LevelManager::skinEffect(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(skinEffectList.size())) return nullptr;
    return skinEffectList[static_cast<size_t>(slot)].get();
}

bool LevelManager::shieldOn() const {
    engine::GameObject* shield = skinEffect(kReviveEffect);
    return shield && shield->activeSelf();
}

float LevelManager::baseDrag() const {
    const int n = static_cast<int>(BaseManager::Instance() ? BaseManager::Instance()->platforms.size() : 0);
    // A level of one layer or none has nowhere to go: it stays at the top value.
    const float t = n > 1 ? static_cast<float>(currentPlayformId) / static_cast<float>(n - 1) : 0.f;
    return Lerp(startDrag, finalDrag, t);
}

void LevelManager::Update() {
    const float dt = engine::Time::deltaTime();
    BaseManager* tower = BaseManager::Instance();
    const int n = tower ? static_cast<int>(tower->platforms.size()) : 0;
    const int id = currentPlayformId;

    // 1.
    dropTime += dt;

    // 2. The worn model turns to the angles drawn at the last landing.
    if (isRot && currentCharacter) {
        engine::Transform* model = currentCharacter->transform();
        if (!sameRotation(model->localRotation(), engine::Euler(rot))) {
            if (durTime <= rotTime) {
                durTime += dt;
                const float t = durTime / rotTime;
                const engine::Vector3 e = model->localEulerAngles();
                model->setLocalEulerAngles({Lerp(e.x, rot.x, t), Lerp(e.y, rot.y, t), Lerp(e.z, rot.z, t)});
            }
        } else {
            durTime = 0;
        }
    }

    // 3. A hell stage shows its layers and keeps its best share.
    if (BaseManager::GameMode != 0) {
        if (UIManager* ui = UIManager::Instance()) {
            if (ui->HELLCURRENTTEXT) ui->HELLCURRENTTEXT->setText(std::to_string(id));
            if (ui->HELLREMAINTEXT) ui->HELLREMAINTEXT->setText("REMAIN: " + std::to_string(n - 1 - id));
        }
        if (id > 0 && n > 1) {
            const int rate = hellRate(id, n - 1);
            if (BaseManager::getHellData(BaseManager::GameMode) < rate)
                BaseManager::setHellData(BaseManager::GameMode, rate);
        }
    }

    // 4. Drag: lighter the longer the ball falls; a flash holds its own.
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    const float base = baseDrag();
    if (flashTime <= 0) {
        const float g = BaseManager::gravity;
        float extra;
        if (g <= 0) {
            extra = Lerp(0.1f, 1.68f, dropTime / 1.98f);
        } else {
            // Right after a collision the fall share is infinite: it counts as 1.
            const float t = dropTime > 0 ? g / dropTime : 1.f;
            extra = Lerp(0.f, g, t);
        }
        if (body) body->setDrag(base - extra);
    } else {
        flashTime -= dt;
        if (flashTime <= 0) {
            flashTime = 0;
            if (body) body->setDrag(base);
        }
    }

    // 5. One layer passed per frame at most; past the list's end there is none.
    if (tower && id >= 0 && id < n) {
        engine::GameObject* layer = tower->platforms[static_cast<size_t>(id)].get();
        if (layer && transform()->position().y < layer->transform()->position().y) passThrough(layer, n);
    }

    // 6. Smash glow.
    const int L = BaseManager::currentLevel;
    engine::GameObject* bigChongCi = skinEffect(kBigChongCi);
    const bool shield = shieldOn();
    const bool glow =
        (!shield && flashTime <= 0 && scoreInRow > engine::SatAdd(engine::SatMul(3, L), 3)) || isInBoost;
    if (psGlow) setActive(psGlow->gameObject(), glow);
    setActive(bigChongCi, glow);

    // 7. Rush.
    engine::GameObject* littleChongCi = skinEffect(kLittleChongCi);
    const bool rush = !shield && flashTime <= 0 && bigChongCi && !bigChongCi->activeSelf() &&
                      scoreInRow > engine::SatAdd(engine::SatMul(2, L), 2);
    setActive(littleChongCi, rush);

    // 8.
    if (mat) mat->bounciness = scoreNow != 0 ? 0.9f : 0.f;
}

void LevelManager::playPassSound() {
    if (!pass) return;
    const int K = engine::SatAdd(BaseManager::currentLevel, 1);
    pass->setPitch(static_cast<float>(scoreInRow) * 0.2f / static_cast<float>(K) + 1.f);
    pass->Play();
}

void LevelManager::passThrough(engine::GameObject* layer, int layerCount) {
    const int K = engine::SatAdd(BaseManager::currentLevel, 1);
    // Whether the ball falls off the layer it last landed on, taken before the
    // break-apart moves that layer's pieces away.
    const bool offOwnLayer = currentPlatform && currentPlatform->transform()->parent() &&
                             currentPlatform->transform()->parent()->gameObject() == layer;

    playPassSound();
    breakLayer(layer, false);

    UIManager* ui = UIManager::Instance();
    if (ui) ui->Play();
    if (bestUI) bestUI->SetActive(false);

    if (offOwnLayer)
        scoreInRow = K;
    else
        scoreInRow = engine::SatAdd(scoreInRow, K);
    ++currentPlayformId;

    if (progression)
        progression->setFillAmount(static_cast<float>(currentPlayformId) /
                                   static_cast<float>(layerCount + 1));

    if (animator && animator->HasState("dash")) {
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (!state.IsName("die") && !state.IsName("dash")) animator->Play("dash");
    }

    currentPlatform = nullptr;

    if (ui) {
        if (ui->UIButton && ui->UIButton->activeSelf()) ui->UIButton->SetActive(false);
        if (ui->UIFreeSkin && ui->UIFreeSkin->activeSelf()) ui->closeFreeSkin();
        if (ui->UIFreeSkinTip && ui->UIFreeSkinTip->activeSelf()) ui->UIFreeSkinTip->SetActive(false);
    }
}

void LevelManager::LateUpdate() {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (setUpvelocity) {
        const float g = BaseManager::gravity;
        const float v = g <= 0 ? 60.f : g * -10.f / 1.98f + 60.f;
        if (body) body->setVelocity({0, v, 0});
        setUpvelocity = false;
    }
    if (setStartUp) {
        if (body) body->setVelocity({0, 10, 0});
        setStartUp = false;
    }
}
