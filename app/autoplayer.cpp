#include "app/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/BaseManager.h"
#include "gameplay/HellStage.h"
#include "gameplay/LevelManager.h"
#include "gameplay/layer_templates.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// Candidate turns on a grid, both ways, nearest first, besides the gaps' middles.
constexpr float kTurnStep = 6.f;
constexpr float kMaxTurn = 180.f;
// A turn smaller than this is not worth a drag.
constexpr float kDeadZone = 2.f;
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
constexpr const char* kHellButtonName = "hellButton";
constexpr const char* kStageListName = "itemList";
constexpr const char* kStagePlayName = "play";
// A scroll moves this far at most, in even steps, then holds still a few
// frames so the list keeps no speed when let go.
constexpr float kScrollMax = 300.f;
constexpr int kScrollFrames = 12;
constexpr int kScrollHold = 8;
// Close buttons of the panels and boxes the menu may open by itself.
constexpr const char* kCloseButtonNames[] = {"closeButton", "close", "messageClose"};

// Slower than this vertically, the ball is resting or turning round.
constexpr float kSettledSpeed = 0.05f;
// How far below the ball the bot looks.
constexpr float kLookDown = 60.f;
// Frames between plans while the ball is in the air.
constexpr int kPlanEvery = 3;

// Room the bot wants between the ball and a gap's edges, in world units,
// by effort: at first a comfortable margin, then any gap the ball fits.
constexpr float kMargins[] = {0.25f, 0.25f, 0.02f};
// Layers below the ball that the bot looks at.
constexpr size_t kLayersSeen = 2;
constexpr size_t kMaxCachedLayers = 256;
// A hazard under the gap counts a little against it.
constexpr float kHazardBelowPenalty = 3.f;
// Scores: the finish beats all, falling through beats bouncing, a hazard
// is the worst.
constexpr float kFinishScore = 1000.f;
constexpr float kHazardScore = -1000.f;
constexpr float kThroughScore = 100.f;

// What the bot sees of a layer: the angular span of each solid piece, in
// the layer's own frame, and whether it is a hazard or the finish.
struct PieceSpan {
    Ref<GameObject> piece;
    float lo = 0, hi = 0;  // degrees, lo < hi, possibly beyond 360
    bool hazard = false, finish = false;
};

float wrap180(float a) {
    a = std::fmod(a + 180.f, 360.f);
    return (a < 0 ? a + 360.f : a) - 180.f;
}

// Spans are read once per layer object: pieces never move within a layer.
std::vector<PieceSpan> readSpans(GameObject* layer) {
    std::vector<PieceSpan> spans;
    engine::Transform* lt = layer->transform();
    for (engine::Transform* c : lt->children()) {
        GameObject* go = c->gameObject();
        auto* col = go->GetComponent<engine::Collider>();
        auto* mf = go->GetComponent<engine::MeshFilter>();
        if (!col || col->isTrigger() || !mf || !mf->sharedMesh()) continue;
        const auto& verts = mf->sharedMesh()->vertices();
        if (verts.empty()) continue;
        std::vector<float> angles;
        angles.reserve(verts.size());
        float sx = 0, sz = 0;
        for (const Vector3& v : verts) {
            Vector3 p = lt->InverseTransformPoint(c->TransformPoint(v));
            angles.push_back(std::atan2(p.x, p.z) * engine::Mathf::Rad2Deg);
            sx += p.x;
            sz += p.z;
        }
        // Offsets from the piece's middle keep a span that crosses 0 whole.
        const float mid = std::atan2(sx, sz) * engine::Mathf::Rad2Deg;
        float lo = 0, hi = 0;
        for (float a : angles) {
            float d = wrap180(a - mid);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        spans.push_back({go, mid + lo, mid + hi, go->CompareTag("Fail"), go->CompareTag("Finish")});
    }
    return spans;
}

// Node-based, so a layer's spans stay put while other layers are added.
std::unordered_map<uint64_t, std::vector<PieceSpan>>& spanCache() {
    static std::unordered_map<uint64_t, std::vector<PieceSpan>> cache;
    return cache;
}

const std::vector<PieceSpan>& spansOf(GameObject* layer) {
    auto& cache = spanCache();
    if (auto it = cache.find(layer->instanceId()); it != cache.end()) return it->second;
    return cache.emplace(layer->instanceId(), readSpans(layer)).first->second;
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

// The layers below the ball, nearest first, with their world yaw.
struct Below {
    GameObject* layer;
    float depth;  // from the ball's bottom down to the layer's underside
    float yaw;
    const std::vector<PieceSpan>* spans = nullptr;
};

std::vector<Below> layersBelow(GameObject* b, float radius) {
    std::vector<Below> out;
    BaseManager* tower = BaseManager::Instance();
    if (!tower) return out;
    const float bottom = b->transform()->position().y - radius;
    for (const auto& ref : tower->platforms) {
        GameObject* layer = ref.get();
        if (!layer || !layer->activeInHierarchy()) continue;
        const float depth = bottom - layer->transform()->position().y;
        if (depth < -radius * 0.5f || depth > kLookDown) continue;
        out.push_back({layer, depth, layer->transform()->eulerAngles().y});
    }
    std::sort(out.begin(), out.end(), [](const Below& a, const Below& c) { return a.depth < c.depth; });
    if (out.size() > kLayersSeen) out.resize(kLayersSeen);
    for (Below& l : out) l.spans = &spansOf(l.layer);
    return out;
}

bool live(const PieceSpan& p) {
    GameObject* piece = p.piece.get();
    return piece && piece->activeInHierarchy();
}

// The gaps of a layer in its own frame: the middle and the width in degrees
// of each stretch between its live pieces.
struct Gap {
    float mid, width;
};

std::vector<Gap> gapsOf(const std::vector<PieceSpan>& spans) {
    std::vector<std::pair<float, float>> solid;
    for (const PieceSpan& p : spans) {
        if (!live(p)) continue;
        float lo = std::fmod(p.lo, 360.f);
        if (lo < 0) lo += 360.f;
        solid.emplace_back(lo, lo + (p.hi - p.lo));
    }
    if (solid.empty()) return {{0.f, 360.f}};
    std::sort(solid.begin(), solid.end());
    // Merge overlapping spans, then read the gaps between them round the circle.
    std::vector<std::pair<float, float>> merged;
    for (const auto& s : solid) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    std::vector<Gap> gaps;
    for (size_t i = 0; i < merged.size(); ++i) {
        const float from = merged[i].second;
        const float to = i + 1 < merged.size() ? merged[i + 1].first : merged.front().first + 360.f;
        if (to > from) gaps.push_back({wrap180((from + to) / 2), to - from});
    }
    return gaps;
}

// Half the angle the ball takes up, with `margin` units of room each side,
// seen from the tower axis at `path`: a piece's side is a plane through the
// axis, so the ball clears it when path * sin(angle) >= radius + margin.
float halfAngle(float radius, float margin, float path) {
    return std::asin(std::min(1.f, (radius + margin) / path)) * engine::Mathf::Rad2Deg;
}

// How good it is for the ball to come down after the tower turns by
// `turn`: falling through the layer below beats bouncing on it, whatever
// lies further down, since the tower can turn again during the fall; a
// hazard to land on is the worst, the finish the best.
float turnScore(const std::vector<Below>& below, float ballAngle, float halfWidth, float turn) {
    float score = 0;
    for (size_t i = 0; i < below.size(); ++i) {
        const Below& l = below[i];
        // The ball's place in the layer's frame once the tower has turned.
        const float at = ballAngle - l.yaw - turn;
        bool solid = false, hazard = false, finish = false;
        for (const PieceSpan& p : *l.spans) {
            if (!live(p)) continue;
            const float mid = (p.lo + p.hi) / 2, half = (p.hi - p.lo) / 2;
            if (std::fabs(wrap180(at - mid)) < half + halfWidth) {
                solid = true;
                hazard |= p.hazard;
                finish |= p.finish;
            }
        }
        if (i == 0) {
            if (finish) return kFinishScore;
            if (hazard) return kHazardScore;
            if (solid) return l.depth;
            score = kThroughScore;
            continue;
        }
        // Already through the first layer: a hazard further down can still
        // be turned away from while falling, a safe spot is better.
        return score + (hazard && !finish ? -kHazardBelowPenalty : 0.f);
    }
    return score + (below.size() == 1 ? kLookDown / 10 : 0.f);
}

// Frames a drag of `degrees` takes the bot: pixels a frame stay under what
// the tower counts in one frame; one more frame for the press.
int dragFrames(float degrees) {
    auto* tower = BaseManager::Instance();
    if (!tower || tower->rotateSpeed <= 0) return 1;
    const float px = std::fabs(degrees) / tower->rotateSpeed * static_cast<float>(engine::Screen::width());
    const float perFrame = tower->maxRotSpeed > 1 ? tower->maxRotSpeed * 0.9f : 20.f;
    return 1 + std::max(1, static_cast<int>(std::ceil(px / perFrame)));
}

// Frames before the ball's bottom, falling from `depth` above a layer's top
// at vertical speed `vy`, reaches it; drag only makes the fall slower.
float framesToLand(float depth, float vy) {
    const float g = std::max(1.f, -engine::Physics::gravity().y);
    if (depth <= 0) return 0;
    const float t = (vy + std::sqrt(vy * vy + 2 * g * depth)) / g;
    const float frame = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.f / 60;
    return t / frame;
}

}  // namespace

float Autoplayer::ChooseTurn(int effort) {
    GameObject* b = ball();
    if (!b) return 0;
    // Landing or just bounced: plan in the air, as a player does.
    auto* rb = b->GetComponent<engine::Rigidbody>();
    if (rb && std::fabs(rb->velocity().y) < kSettledSpeed) return 0;
    const float r = ballRadius(b);
    const Vector3 c = b->transform()->position();
    const float path = std::sqrt(c.x * c.x + c.z * c.z);
    if (path < 0.01f) return 0;
    const float ballAngle = std::atan2(c.x, c.z) * engine::Mathf::Rad2Deg;
    // Layers of earlier levels are gone; their spans need not be kept.
    if (spanCache().size() > kMaxCachedLayers) spanCache().clear();
    const std::vector<Below> below = layersBelow(b, r);
    if (below.empty()) return 0;
    effort = std::clamp(effort, 0, 2);
    const float halfWidth = halfAngle(r, kMargins[effort], path);

    // Candidates: no turn, every gap's middle in the layer below (the widest
    // first when trying harder), and a grid of turns for a safe piece.
    std::vector<Gap> gaps = gapsOf(*below.front().spans);
    if (effort >= 1)
        std::stable_sort(gaps.begin(), gaps.end(),
                         [](const Gap& a, const Gap& g) { return a.width > g.width; });
    std::vector<float> turns{0.f};
    for (const Gap& g : gaps) turns.push_back(wrap180(ballAngle - below.front().yaw - g.mid));
    for (float t = kTurnStep; t <= kMaxTurn; t += kTurnStep) {
        turns.push_back(t);
        turns.push_back(-t);
    }
    // A turn that would still be under way when the ball lands sweeps
    // whatever lies on its way under the ball: only turns done in time count.
    const float layerTop = below.front().depth - towertemplates::kLayerThickness;
    const float framesLeft = framesToLand(layerTop, rb ? rb->velocity().y : 0.f);
    std::vector<float> scores(turns.size());
    float top = kHazardScore - 1;
    for (size_t i = 0; i < turns.size(); ++i) {
        const bool inTime = i == 0 || static_cast<float>(dragFrames(turns[i])) + 1 < framesLeft;
        scores[i] = inTime ? turnScore(below, ballAngle, halfWidth, turns[i]) : kHazardScore - 1;
        top = std::max(top, scores[i]);
    }
    // Of the turns about as good as the best: the widest gap when trying
    // harder, else the shortest drag (none at all when that serves).
    float bestTurn = 0;
    bool found = false;
    for (size_t i = 0; i < turns.size(); ++i) {
        if (scores[i] < top - 0.5f || scores[i] < kHazardScore) continue;
        const bool gap = i >= 1 && i <= gaps.size();
        if (effort == 1 && gap) return turns[i];
        if (!found || std::fabs(turns[i]) < std::fabs(bestTurn)) bestTurn = turns[i];
        found = true;
    }
    return bestTurn;
}

namespace {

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
    return tapButton(GameObject::Find(name));
}

bool Autoplayer::tapButton(GameObject* go) {
    engine::Button* button = liveButton(go);
    Vector2 at;
    if (!button || !screenCentre(button->gameObject(), at)) return false;
    tapAt(at);
    wait_ = kMenuPause;
    return true;
}

bool Autoplayer::closePanel(GameObject* keep) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        GameObject* go = button->gameObject();
        if (!button->IsInteractable() || !shown(go)) continue;
        if (keep && go->transform()->IsChildOf(keep->transform())) continue;
        const bool close = std::any_of(std::begin(kCloseButtonNames), std::end(kCloseButtonNames),
                                       [&](const char* name) { return go->name() == name; });
        Vector2 at;
        if (!close || !screenCentre(go, at)) continue;
        tapAt(at);
        wait_ = kMenuPause;
        return true;
    }
    return false;
}

void Autoplayer::PlayHellStages(int count) {
    stages_ = std::max(0, count);
    nextStage_ = 1;
}

void Autoplayer::scroll(const Vector2& from, float dy) {
    dy = std::clamp(dy, -kScrollMax, kScrollMax);
    gesture_.clear();
    gestureStep_ = 0;
    for (int i = 0; i <= kScrollFrames; ++i)
        gesture_.push_back({from.x, from.y + dy * static_cast<float>(i) / kScrollFrames});
    for (int i = 0; i < kScrollHold; ++i) gesture_.push_back(gesture_.back());
}

void Autoplayer::hellMenu() {
    if (nextStage_ > stages_) return;
    // A stage was tapped: its start clip plays, the menu is still up. A tap
    // that started nothing (no ticket, say) is tried again after a while.
    constexpr double kStartWait = 10;
    if (stageRun_ && engine::Time::time() - stageTapAt_ < kStartWait) return;
    stageRun_ = false;
    GameObject* view = GameObject::Find(HellStage::kObjectName);
    if (!shown(view)) {
        if (closePanel()) return;
        tapButton(kHellButtonName);
        return;
    }
    // The list lives in a box of the menu: close what stands over it, not it.
    GameObject* box = view->transform()->parent() ? view->transform()->parent()->gameObject() : view;
    engine::Transform* list = view->transform()->Find(kStageListName);
    if (!list || list->childCount() < nextStage_) return;
    GameObject* cell = list->GetChild(nextStage_ - 1)->gameObject();
    engine::Transform* play = cell->transform()->Find(kStagePlayName);
    auto* viewRt = engine::RectTransform::Of(view->transform());
    auto* playRt = play ? engine::RectTransform::Of(play) : nullptr;
    if (!viewRt || !playRt || !viewRt->laidOut() || !playRt->laidOut()) return;
    const engine::Rect v = viewRt->screenRect(), p = playRt->screenRect();
    if (p.y >= v.y && p.y + p.height <= v.y + v.height) {
        if (closePanel(box)) return;
        if (tapButton(play->gameObject())) {
            stageRun_ = true;
            stageTapAt_ = engine::Time::time();
        }
        return;
    }
    // Drag the list so the cell comes to the middle of the view.
    const Vector2 middle{v.x + v.width / 2, v.y + v.height / 2};
    scroll(middle, middle.y - (p.y + p.height / 2));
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

void Autoplayer::finishLevel(Outcome outcome) {
    LevelResult r;
    r.level = runLevel_;
    if (stageRun_) r.stage = nextStage_++;
    stageRun_ = false;
    r.outcome = outcome;
    r.seconds = engine::Time::time() - runStart_;
    if (auto* lm = LevelManager::Instance()) r.coins = lm->tmpLevelCoin;
    results_.push_back(r);
    if (onLevel) onLevel(results_.back());
}

int Autoplayer::effortNow() {
    GameObject* b = ball();
    const double now = engine::Time::time();
    // Going down a layer's thickness and more counts as progress; a bounce does not.
    constexpr float kProgress = 2.f;
    if (b && b->transform()->position().y < lowestY_ - kProgress) {
        lowestY_ = b->transform()->position().y;
        lowestAt_ = now;
    }
    const double still = now - lowestAt_;
    if (still >= kStuckSeconds) return -1;
    if (still >= 2 * kTryHarderSeconds) return 2;
    return still >= kTryHarderSeconds ? 1 : 0;
}

void Autoplayer::frame() {
    const int stat = static_cast<int>(LevelManager::stat);
    LevelManager* lm = LevelManager::Instance();
    if (stat != lastStat_) {
        if (stat == static_cast<int>(userstat::PLAYING) && lastStat_ != static_cast<int>(userstat::DEAD)) {
            runStart_ = engine::Time::time();
            runLevel_ = engine::SatAdd(BaseManager::currentLevel, 1);
            revivesThisLevel_ = 0;
        }
        if (stat == static_cast<int>(userstat::PLAYING)) {
            // A new attempt, or a revive: the clock of progress starts again.
            GameObject* b = ball();
            lowestY_ = b ? b->transform()->position().y : 0;
            lowestAt_ = engine::Time::time();
        }
        // The raised level is read at the finish menu; a win is recorded on entry.
        if (stat == static_cast<int>(userstat::EVENT) && lastStat_ == static_cast<int>(userstat::PLAYING))
            finishLevel(Outcome::Won);
        if (stat == static_cast<int>(userstat::DEAD)) failPending_ = true;
        if (stat == static_cast<int>(userstat::PLAYING)) failPending_ = false;
        lastStat_ = stat;
        wait_ = kMenuPause;
    }

    if (gestureStep_ < gesture_.size()) {
        const Vector2 at = gesture_[gestureStep_];
        if (gestureStep_ == 0)
            engine::Input::press(at.x, at.y);
        else
            engine::Input::move(at.x, at.y);
        if (++gestureStep_ == gesture_.size()) {
            engine::Input::release(at.x, at.y);
            gesture_.clear();
            gestureStep_ = 0;
            wait_ = kMenuPause / 3;
        }
        return;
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
        const int effort = effortNow();
        if (effort < 0) {
            finishLevel(Outcome::Stuck);
            // Counted once: the restart's reload starts a new attempt.
            lowestAt_ = engine::Time::time();
            if (onStuck) onStuck();
            return;
        }
        if (engine::Time::frameCount() % kPlanEvery != 0) return;
        float turn = ChooseTurn(effort);
        if (std::fabs(turn) >= kDeadZone) planDrag(turn);
        return;
    }
    if (stat == static_cast<int>(userstat::DEAD) && lm) {
        // One paid revive a level while the revive coins last, then restart.
        const int price = engine::PlayerPrefs::GetInt("ReviveCount", 0) + 1;
        if (!stageRun_ && revivesThisLevel_ == 0 && BaseManager::currentReverseMoney >= price &&
            tapButton(kReviveButtonName)) {
            ++revivesThisLevel_;
            return;
        }
        if (tapButton(kRestartButtonName)) {
            if (failPending_) finishLevel(Outcome::Lost);
            failPending_ = false;
        }
        return;
    }
    if (stat == static_cast<int>(userstat::WAITTING) || stat == static_cast<int>(userstat::EVENT)) {
        // The finish menu: take the coins, or go on when there are none.
        for (const char* name : {kFinishCoinButtonName, kFinishGoOnButtonName})
            if (tapButton(name)) return;
        if (stages_ > 0) {
            if (stat == static_cast<int>(userstat::WAITTING)) hellMenu();
            return;
        }
        // A panel the menu opened by itself (an offer, a reward) is closed
        // before the game starts, as a player does.
        if (closePanel()) return;
        tapButton(kStartButtonName);
    }
}

}  // namespace app
