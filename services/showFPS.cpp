/*
 * Each frame adds its own rate, and the mean becomes text when the interval runs out.
 */
#include "services/showFPS.h"

#include "engine/core/format.h"

void showFPS::Init() {
    _Accum = 0;
    _Frames = 0;
    _Timeleft = _UpdateInterval;
}

void showFPS::Update() {
    const float dt = engine::Time::deltaTime();
    _Timeleft -= dt;
    // Skips a division by zero, though the frame still counts in the mean.
    if (dt > 0) _Accum += engine::Time::timeScale() / dt;
    ++_Frames;
    if (_Timeleft > 0) return;
    _Fps = engine::fmt::F(_Accum / _Frames, 2);
    _Accum = 0;
    _Frames = 0;
    _Timeleft = _UpdateInterval;
}

void showFPS::LateUpdate() {
    engine::Text* text = label.get();
    if (!text) return;
    text->setFontSize(kFontSize);
    text->setText(_Fps);
}
