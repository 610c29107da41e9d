// The tower input: a horizontal drag turns the tower, a release after a
// quick drag flings it, and the ball model leans into the spin. The first
// held frame of an attempt reports the level start to the store SDK.
#include <cmath>
#include <numeric>

#include "engine/input/input.h"
#include "engine/platform/plexora.h"
#include "engine/render/screen.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/test.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"

namespace {
constexpr size_t kSpeedHistory = 4;
constexpr float kFlingGain = 6.f;
constexpr float kSpeedDecay = 5.f;
constexpr float kSmoothRate = 20.f;
constexpr float kLeanGain = 20.f;
constexpr float kMaxLean = 90.f;
constexpr float kLeanRate = 5.f;

bool shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

// No run yet, or a panel over the game: the drag belongs to the panel.
bool inputGated(const engine::Ref<engine::GameObject>& skinPanel) {
    // A missing UIManager does not block the drag, but a missing LevelManager does, since without
    // it no run can have started.
    UIManager* ui = UIManager::Instance();
    if (ui && (shown(ui->messagebox) || shown(ui->ShopBox))) return true;
    if (shown(skinPanel)) return true;
    LevelManager* lm = LevelManager::Instance();
    return !lm || !lm->isGameStarted;
}

// bannerIsShow works as a latch: the held branch calls this on each frame, but only the first call
// gets past the check. The latch is set even when there is no SDK instance, so the report is not
// retried later.
void sendLevelStart() {
    if (ApplicationManager::bannerIsShow) return;
    if (engine::Plexora* sdk = engine::Plexora::Instance()) sdk->gameLevelStart(test::fsdafdf);
    ApplicationManager::bannerIsShow = true;
}
}  // namespace

void BaseManager::Update() {
    LevelManager* lm = LevelManager::Instance();
    if (!lm || !lm->isActive) return;
    UpdateInput();
    const float dt = engine::Time::deltaTime();
    // UpdateInput returns early while a panel is open, so this decay and turn keep a flung tower
    // coasting behind it. On ungated frames UpdateInput has already done one such step: at a frame
    // time of 0.02 a speed of 48 falls to 43.2 there and to 38.88 here.
    currentAngleSpeed = engine::Mathf::Lerp(currentAngleSpeed, 0.f, dt * kSpeedDecay);
    currentAngle += currentAngleSpeed * dt;
    currentAngle2 = currentAngle;
    transform()->setLocalEulerAngles({0, currentAngle, 0});
}

void BaseManager::UpdateInput() {
    if (inputGated(m_Skin_UI)) return;
    const float x = engine::Input::mousePosition().x;
    if (engine::Input::GetMouseButtonDown(0)) {
        // A new press stops a coasting tower at once and drops the steps of the previous drag, so
        // they cannot feed the next fling.
        speedHistory.clear();
        currentAngleSpeed = 0;
        startPosX = x;
    } else if (engine::Input::GetMouseButton(0)) {
        const float moved = x - startPosX;
        const float d = engine::Mathf::Clamp(std::fabs(moved), 0.f, maxRotSpeed);
        const float w = static_cast<float>(engine::Screen::width());
        const float s = moved >= 0 ? 1.f : -1.f;
        currentAngleSpeed = 0;
        sendLevelStart();
        // The step is the share of the screen width moved in this frame, times rotateSpeed. With a
        // width of 1000, a move of 20 pixels within maxRotSpeed and a rotateSpeed of 300, it is 6
        // degrees. A width of zero gives no turn instead of a division by zero.
        const float step = w > 0 ? d / w * s * rotateSpeed : 0.f;
        if (w > 0 && d / w > minSwipeDistX) {
            speedHistory.push_back(-step);
            UIManager* ui = UIManager::Instance();
            if (ui && ui->UIFreeSkin && ui->UIFreeSkin->activeSelf()) ui->closeFreeSkin();
        } else {
            // A slow frame still turns the tower but counts as zero here, so holding still before
            // letting go weakens the fling.
            speedHistory.push_back(0.f);
        }
        if (speedHistory.size() > kSpeedHistory) speedHistory.erase(speedHistory.begin());
        currentAngle -= step;
        currentAngle2 = currentAngle;
        startPosX = x;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        // Here the threshold is in pixels, not in screen widths.
        if (std::fabs(x - startPosX) > minSwipeDistX) {
            // Four stored steps of -2 sum to -8 and give a speed of -48 degrees per second.
            currentAngleSpeed = kFlingGain * std::accumulate(speedHistory.begin(), speedHistory.end(), 0.f);
            speedHistory.clear();
            startPosX = x;
        }
    }

    const float dt = engine::Time::deltaTime();
    currentAngleSpeed = engine::Mathf::Lerp(currentAngleSpeed, 0.f, dt * kSpeedDecay);
    currentAngle += currentAngleSpeed * dt;
    currentAngleSmooth = engine::Mathf::Lerp(currentAngleSmooth, currentAngle, dt * kSmoothRate);
    // The lean grows with how far the smoothed angle lags behind the real one: a lag of 2 degrees
    // asks for 40, and from 4.5 degrees on it stays at 90.
    const float lean =
        engine::Mathf::Clamp((currentAngle - currentAngleSmooth) * kLeanGain, -kMaxLean, kMaxLean);
    currentBallAngleSmooth = engine::Mathf::Lerp(currentBallAngleSmooth, lean, dt * kLeanRate);
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->currentCharacter)
        lm->currentCharacter->transform()->setLocalEulerAngles({0, 180 - currentBallAngleSmooth, 0});
}

void BaseManager::Revive(int /*index*/) {
    currentAngle = 0;
    currentAngle2 = 0;
}
