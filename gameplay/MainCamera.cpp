// The follow camera's shake and follow steps.
#include "gameplay/MainCamera.h"

#include <algorithm>
#include <chrono>

#include "services/PerformanceRecoder.h"

namespace {
constexpr const char* kProbeKey = "MainCamera";
// The camera stands this far in front of the tower axis.
constexpr float kDistance = -50.f;
// In units per second: over the one second of GoUp the camera climbs about 15 units.
constexpr float kLiftSpeed = 15.f;
}  // namespace

void MainCamera::Awake() {
    selfCamera = GetComponent<engine::Camera>();
    changeRect = engine::Rect{0, 0, 1, 1};
}

void MainCamera::Start() {
    resetShake();
}

// Reloads the countdown and the rate from the scene values. It leaves isshakeCamera and shakeLevel
// alone, so it does not start a shake.
void MainCamera::resetShake() {
    fps = shakeFps;
    shakeTime = setShakeTime;
    // Above 1/45 s, so a new shake jitters in its first frame.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

// The shake runs before the probe opens, so the probe times followStep alone. The time is cut to
// whole milliseconds, and a shorter step reports 0.
void MainCamera::Update() {
    shakeStep();
    const auto begin = std::chrono::steady_clock::now();
    PerformanceRecoder::SetStart(kProbeKey);
    followStep();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    PerformanceRecoder::SetEnd(kProbeKey, elapsed.count());
}

void MainCamera::shakeStep() {
    if (!isshakeCamera || shakeTime <= 0) return;
    shakeTime -= engine::Time::deltaTime();
    if (shakeTime <= 0) {
        // Only the moved edges go back; the far edges stay where the jitter left them.
        changeRect.setXMin(0);
        changeRect.setYMin(0);
        if (selfCamera) selfCamera->setRect(changeRect);
        isshakeCamera = false;
        resetShake();
        return;
    }
    frameTime += engine::Time::deltaTime();
    // At 45 the step is about 0.022 s, so at 60 frames per second (0.017 s each) the view jitters
    // every second frame.
    if (1.0 / static_cast<double>(fps) < static_cast<double>(frameTime)) {
        frameTime = 0;
        const float r1 = engine::Random::value();
        const float r2 = engine::Random::value();
        // With shakeLevel 3 and random values from 0 to 1, the edge moves between -0.005 and 0.01
        // of the viewport.
        changeRect.setXMin(shakeDelta * (shakeLevel * r1 - 1));
        changeRect.setYMin(shakeDelta * (shakeLevel * r2 - 1));
        if (selfCamera) selfCamera->setRect(changeRect);
    }
}

void MainCamera::followStep() {
    if (!isFolloving || !mc) return;
    engine::Transform* t = transform();
    // The lower of the ball's height and the height already followed wins. With the camera at 12
    // and Yoffset 2, a ball at 11 leaves the camera at 12, and a ball at 8 brings it down to 10.
    const float y = std::min(mc->transform()->position().y, t->position().y - Yoffset);
    t->setPosition({0, y + Yoffset, kDistance});
}

void MainCamera::shake(float level, float time) {
    shakeTime = time;
    shakeLevel = level;
    isshakeCamera = true;
}

// Following must be off before the lift, or followStep would pull the camera back down to the
// ball. Nothing in this class turns it on again.
void MainCamera::GoUp() {
    isFolloving = false;
    StartCoroutine(goUpRoutine());
}

engine::Routine MainCamera::goUpRoutine() {
    float t = 1;
    while (t > 0) {
        const float dt = engine::Time::deltaTime();
        t -= dt;
        transform()->setPosition(transform()->position() + engine::Vector3(0, kLiftSpeed * dt, 0));
        co_await engine::NextFrame{};
    }
}
