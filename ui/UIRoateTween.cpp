/*
 * Puts the object at its first rotation, then leaves the swinging to a ping-pong tween, with no
 * per-frame code.
 */
#include "ui/UIRoateTween.h"

#include <string>

#include "engine/anim/tween.h"

void UIRoateTween::Start() {
    transform()->setLocalEulerAngles(from);
    engine::Tween::RotateTo(
        gameObject(), engine::Tween::Hash("easetype", std::string(engine::easing::Name(easetype)), "time",
                                          circleTime, "rotation", to, "looptype", "pingpong"));
}
