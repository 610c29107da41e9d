#include "app/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Candidate turns, both ways, nearest first.
constexpr float kTurnStep = 6.f;
constexpr float kMaxTurn = 174.f;
// A turn smaller than this is not worth a drag.
constexpr float kDeadZone = 4.f;
// Frames between menu taps, so each screen has time to come up.
constexpr int kMenuPause = 45;
// Where the bot's finger drags: the middle band, clear of the HUD buttons.
constexpr float kDragRowFraction = 0.35f;

// The buttons the bot presses, by their scene object names.
constexpr const char* kStartButtonName = "mainstart";
constexpr const char* kFinishCoinButtonName = "finishCoin";
constexpr const char* kFinishGoOnButtonName = "finishGoON";
constexpr const char* kReviveButtonName = "reviveBTN";
constexpr const char* kRestartButtonName = "restartBTN";

// Slower than this vertically, the ball is resting or turning round.
constexpr float kSettledSpeed = 0.05f;
// Closer than this to the surface below, the ball is landing.
constexpr float kTouchDistance = 0.5f;

// Rays across the ball's width and a little beyond: the ball moves only up
// and down, so a gap must clear its whole width or it bounces on the edge.
constexpr float kSideRayFraction = 1.25f;

Vector3 rotateY(const Vector3& p, float degrees) {
    return engine::Euler(0, degrees, 0) * p;
}

// How good a spot is for the ball to come down on: the depth it falls to,
// or a large negative number for a hazard.
float spotScore(const Vector3& from, float ballRadius) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, Vector3(0, -1, 0), hit, 400.f, false)) return 400.f;
    engine::Collider* c = hit.collider.get();
    if (!c) return 400.f;
    if (c->gameObject()->CompareTag("Finish")) return 1000.f;
    if (c->gameObject()->CompareTag("Fail")) return -1000.f + hit.distance;
    (void)ballRadius;
    return hit.distance;
}

GameObject* ball() {
    return GameObject::FindWithTag("mc");
}

float ballRadius(GameObject* b) {
    if (auto* sc = b->GetComponent<engine::SphereCollider>()) {
        Vector3 s = b->transform()->lossyScale();
        return sc->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    }
    return 0.5f;
}

// The lowest point of the ball's candidate spot, for each of three rays
// across its width; the worst decides.
float turnScore(GameObject* b, float turn) {
    const Vector3 centre = b->transform()->position();
    const float r = ballRadius(b);
    const float path = std::sqrt(centre.x * centre.x + centre.z * centre.z);
    const float side = path > 0.01f ? (r * kSideRayFraction / path) * engine::Mathf::Rad2Deg : 0.f;
    float worst = 1e9f;
    for (float off : {0.f, -side, side, -side * 0.5f, side * 0.5f}) {
        Vector3 p = rotateY(centre, -(turn + off));
        p.y -= r + 0.05f;
        worst = std::min(worst, spotScore(p, r));
    }
    return worst;
}

bool shown(GameObject* go) {
    return go && go->activeInHierarchy();
}

engine::Button* liveButton(GameObject* go) {
    if (!shown(go)) return nullptr;
    if (auto* b = go->GetComponent<engine::Button>(); b && b->IsInteractable()) return b;
    for (engine::Transform* c : go->transform()->children())
        if (auto* b = liveButton(c->gameObject())) return b;
    return nullptr;
}

bool screenCentre(GameObject* go, Vector2& out) {
    if (auto* rt = engine::RectTransform::Of(go->transform()); rt && rt->laidOut()) {
        engine::Rect r = rt->screenRect();
        out = {r.x + r.width / 2, r.y + r.height / 2};
        return true;
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        Vector3 p = cam->WorldToScreenPoint(go->transform()->position());
        if (p.z <= 0) return false;
        out = {p.x, p.y};
        return true;
    }
    return false;
}

}  // namespace

float Autoplayer::ChooseTurn() {
    GameObject* b = ball();
    if (!b) return 0;
    // Landing or just bounced: the rays would start inside the piece and see
    // nothing. Plan in the air, as a player does.
    if (auto* rb = b->GetComponent<engine::Rigidbody>(); rb && std::fabs(rb->velocity().y) < kSettledSpeed)
        return 0;
    const float here = turnScore(b, 0);
    if (here >= 0 && here < kTouchDistance) return 0;
    float best = here, bestTurn = 0;
    for (float t = kTurnStep; t <= kMaxTurn; t += kTurnStep)
        for (float turn : {t, -t}) {
            float s = turnScore(b, turn);
            // A farther turn must be clearly better to be worth the drag.
            if (s > best + 0.5f) {
                best = s;
                bestTurn = turn;
            }
        }
    return bestTurn;
}

void Autoplayer::Install() {
    engine::Input::setSource(engine::PointerSource::Script);
    hook_ = engine::World::Get().AddHook(engine::Phase::EndOfFrame, [this] { frame(); });
}

void Autoplayer::Uninstall() {
    if (hook_ >= 0) engine::World::Get().RemoveHook(hook_);
    hook_ = -1;
}

void Autoplayer::tapAt(const Vector2& p) {
    engine::Input::press(p.x, p.y);
    engine::Input::release(p.x, p.y);
}

bool Autoplayer::tapButton(const char* name) {
    GameObject* go = GameObject::Find(name);
    engine::Button* button = liveButton(go);
    Vector2 at;
    if (!button || !screenCentre(button->gameObject(), at)) return false;
    tapAt(at);
    wait_ = kMenuPause;
    return true;
}

void Autoplayer::planDrag(float degrees) {
    auto* tower = BaseManager::Instance();
    if (!tower || tower->rotateSpeed <= 0) return;
    const float w = static_cast<float>(engine::Screen::width());
    // Dragging right lowers the tower's angle; a turn of +degrees drags left.
    float px = -degrees / tower->rotateSpeed * w;
    // Each frame counts at most maxRotSpeed pixels; stay under it.
    float perFrame = tower->maxRotSpeed > 1 ? tower->maxRotSpeed * 0.9f : 20.f;
    int frames = std::max(1, static_cast<int>(std::ceil(std::fabs(px) / perFrame)));
    dragStepPx_ = px / frames;
    dragFramesLeft_ = frames;
    dragX_ = w / 2 - px / 2;
    dragX_ = std::clamp(dragX_, 1.f, w - 1);
    engine::Input::press(dragX_, engine::Screen::height() * kDragRowFraction);
    dragging_ = true;
}

void Autoplayer::finishLevel(bool won) {
    LevelResult r;
    r.level = runLevel_;
    r.won = won;
    r.seconds = engine::Time::time() - runStart_;
    if (auto* lm = LevelManager::Instance()) r.coins = lm->tmpLevelCoin;
    results_.push_back(r);
    if (onLevel) onLevel(results_.back());
}

void Autoplayer::frame() {
    const int stat = static_cast<int>(LevelManager::stat);
    LevelManager* lm = LevelManager::Instance();
    if (stat != lastStat_) {
        if (stat == static_cast<int>(userstat::PLAYING) && lastStat_ != static_cast<int>(userstat::DEAD)) {
            runStart_ = engine::Time::time();
            runLevel_ = BaseManager::currentLevel + 1;
            revivesThisLevel_ = 0;
        }
        // The raised level is read at the finish menu; a win is recorded on entry.
        if (stat == static_cast<int>(userstat::EVENT) && lastStat_ == static_cast<int>(userstat::PLAYING))
            finishLevel(true);
        if (stat == static_cast<int>(userstat::DEAD)) failPending_ = true;
        if (stat == static_cast<int>(userstat::PLAYING)) failPending_ = false;
        lastStat_ = stat;
        wait_ = kMenuPause;
    }

    if (dragging_) {
        const float y = engine::Screen::height() * kDragRowFraction;
        if (dragFramesLeft_-- > 0) {
            dragX_ += dragStepPx_;
            engine::Input::move(dragX_, y);
        } else {
            // Released a frame later where it was last held: no fling, the
            // tower stops where the drag left it.
            engine::Input::release(dragX_, y);
            dragging_ = false;
        }
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }

    if (stat == static_cast<int>(userstat::PLAYING) && lm && lm->isActive && lm->isGameStarted) {
        float turn = ChooseTurn();
        if (std::fabs(turn) >= kDeadZone) planDrag(turn);
        return;
    }
    if (stat == static_cast<int>(userstat::DEAD) && lm) {
        // One paid revive a level while the revive coins last, then restart.
        const int price = engine::PlayerPrefs::GetInt("ReviveCount", 0) + 1;
        if (revivesThisLevel_ == 0 && BaseManager::currentReverseMoney >= price &&
            tapButton(kReviveButtonName)) {
            ++revivesThisLevel_;
            return;
        }
        if (tapButton(kRestartButtonName)) {
            if (failPending_) finishLevel(false);
            failPending_ = false;
        }
        return;
    }
    if (stat == static_cast<int>(userstat::WAITTING) || stat == static_cast<int>(userstat::EVENT)) {
        // The finish menu: take the coins, or go on when there are none.
        for (const char* name : {kFinishCoinButtonName, kFinishGoOnButtonName})
            if (tapButton(name)) return;
        tapButton(kStartButtonName);
    }
}

}  // namespace app
