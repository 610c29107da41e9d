/*
 * Runs ping-pong tweens on obj, starting them on enable and stopping them on disable. Update
 * starts them again when none is left, for instance after other code stopped them.
 */
#include "ui/ShakFocus.h"

#include "engine/anim/tween.h"

void ShakFocus::OnEnable() {
    if (!obj) return;
    // Old tweens go first so that the new wobble is not stacked on them.
    engine::Tween::Stop(obj.get());
    wobble();
}

void ShakFocus::Update() {
    if (obj && engine::Tween::Count(obj.get()) == 0) wobble();
}

void ShakFocus::OnDisable() {
    if (obj) engine::Tween::Stop(obj.get());
}

void ShakFocus::wobble() {
    if (degree != 0) {
        // Starting at one end makes the swing cover both sides: 25 runs from -25 to 25.
        obj->transform()->setLocalEulerAngles({0, 0, -degree});
        engine::Tween::RotateTo(
            obj.get(), engine::Tween::Hash("rotation", engine::Vector3(0, 0, degree), "time", shakTime,
                                           "looptype", "pingpong", "easetype", "linear"));
    }
    if (scale != 1) {
        engine::Tween::ScaleTo(
            obj.get(), engine::Tween::Hash("scale", engine::Vector3(scale), "time", shakTime, "looptype",
                                           "pingpong", "easetype", "linear"));
    }
}
