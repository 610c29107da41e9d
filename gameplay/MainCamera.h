#pragma once
// The game camera: it keeps a fixed distance in front of the tower and
// follows the ball downward only, so a bounce never moves the view. A shake
// jitters the viewport rectangle for a moment.
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "framework/SingletonManager.h"

class MainCamera : public SingletonManager<MainCamera> {
public:
    bool isFolloving = true;
    // Scene values.
    engine::Ref<engine::GameObject> mc;
    float Yoffset = 0;
    float shakeLevel = 3;
    float setShakeTime = 0.2f;
    float shakeFps = 45;

    // The running shake.
    bool isshakeCamera = false;
    float shakeTime = 0;
    float fps = 0;
    float frameTime = 0;
    float shakeDelta = 0.005f;

    engine::Ref<engine::Camera> selfCamera;
    engine::Rect changeRect{0, 0, 1, 1};

    void Awake() override;
    void Start() override;
    void Update() override;

    // A request while a shake runs replaces its time and factor.
    void shake(float level, float time);
    // Stops following and lifts the camera for one second.
    void GoUp();

private:
    void shakeStep();
    void followStep();
    void resetShake();
    engine::Routine goUpRoutine();
};
