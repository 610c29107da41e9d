/*
 * Pays a coin reward into the balance once, either after a timed flight or while the overlay fades
 * towards the next stage. Update picks the path from isUpdate and goNext on each frame. The paths
 * share credited_, which goes up at the first payment, so later frames and OnDestroy can tell that
 * the coins are already counted.
 */
#include "gameplay/dropcoin.h"

#include "engine/core/saturating.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"

namespace {

engine::Image* overlay() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->TipsBG.get() : nullptr;
}

void setAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}

}  // namespace

void dropcoin::Start() {
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->setEnabled(false);
    if (goNext)
        if (engine::Image* bg = overlay()) {
            setAlpha(bg, 0);
            bg->gameObject()->SetActive(true);
        }
}

void dropcoin::Update() {
    if (isUpdate) {
        updateFlying();
    } else if (!goNext) {
        credit();
        engine::Destroy(gameObject());
    } else {
        updateGoNext();
    }
}

// The timers run one after the other: by default 0.1 s hidden, 0.6 s hanging in view, then flight
// at 25 units a second.
void dropcoin::updateFlying() {
    const float dt = engine::Time::deltaTime();
    if (showTime > 0) {
        showTime -= dt;
        return;
    }
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->setEnabled(true);
    if (waitTime > 0) {
        waitTime -= dt;
        return;
    }
    transform()->setLocalRotation(engine::Euler(-90, 15 * dt, 0));
    LevelManager* lm = LevelManager::Instance();
    if (!lm) {
        credit();
        engine::Destroy(gameObject());
        return;
    }
    const engine::Vector3 target = lm->transform()->position();
    const engine::Vector3 next = engine::MoveTowards(transform()->position(), target, mSpeed * dt);
    transform()->setPosition(next);
    // Arrival is an exact comparison, so it relies on MoveTowards returning the target itself once
    // it is within one step (0.4 units at 16 ms).
    if (next == target) {
        credit();
        engine::Destroy(gameObject());
    }
}

void dropcoin::updateGoNext() {
    const float dt = engine::Time::deltaTime();
    engine::Image* bg = overlay();
    // Start cleared the overlay to alpha 0, so this runs in the first frame; credited_ keeps it
    // from running again.
    if (!credited_ && (!bg || bg->color().a == 0)) {
        if (LevelManager* lm = LevelManager::Instance()) lm->playScenceEndEffect();
        if (bg) setAlpha(bg, bg->color().a + 0.01f);
        credit();
    }
    if (waitTime > 0) {
        waitTime -= dt;
        return;
    }
    if (showTime > 0) {
        showTime -= dt;
        if (bg) setAlpha(bg, bg->color().a + 0.01f);
        return;
    }
    if (bg) {
        bg->gameObject()->SetActive(false);
        setAlpha(bg, 0.6392157f);
    }
    if (LevelManager* lm = LevelManager::Instance())
        if (lm->gameObject()->SendMessage("NextStage", false) == 0)
            Debug::LogError("[dropcoin] the ball controller does not answer NextStage");
    engine::Destroy(gameObject());
}

// The flag goes up before anything is stored, so a repeated call pays nothing. Without a
// LevelManager the coins are still saved; the level tally and the effects are skipped.
void dropcoin::credit() {
    if (credited_) return;
    credited_ = true;
    LevelManager::setPrefs("coin", engine::SatAdd(BaseManager::currentCoin, count));
    LevelManager* lm = LevelManager::Instance();
    if (!lm) return;
    if (isCal) lm->tmpLevelCoin = engine::SatAdd(lm->tmpLevelCoin, count);
    lm->OnPlayMoneyEffect();
    if (lm->crown) lm->crown->Play();
}

// Also runs after a normal Destroy, where credited_ is already set and nothing is paid twice.
void dropcoin::OnDestroy() {
    if (credited_) return;
    // The scene (or the coin's holder) is going away before the coin arrived:
    // the coins count all the same. The display goes with the scene.
    credited_ = true;
    BaseManager::currentCoin = engine::SatAdd(BaseManager::currentCoin, count);
    engine::PlayerPrefs::SetInt("currentCoin", BaseManager::currentCoin);
}
