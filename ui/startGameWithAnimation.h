#pragma once
// The start object of the main menu: a tap plays the camera's start clip,
// and when the clip has run the camera follows the ball and the run starts.
#include "engine/anim/animation.h"
#include "engine/core/engine.h"

class MainCamera;

class startGameWithAnimation : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "mainstart";
    static constexpr const char* kClip = "MainCameraTap";

    engine::Ref<engine::Animation> anim;
    bool isPlay = false;
    engine::Ref<MainCamera> _cameraScript;

    // 0 starts a normal level, a positive value the hell stage of that id.
    void StartAnimation(int GameMode);
    void Update() override;
};
