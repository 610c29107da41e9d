/*
 * Sets the first scale, then lets a ping-pong tween run between both scales without an Update of
 * its own.
 */
#include "ui/UIScaleTween.h"

#include <string>

#include "engine/anim/tween.h"

void UIScaleTween::Start() {
    transform()->setLocalScale(from);
    engine::Tween::ScaleTo(
        gameObject(), engine::Tween::Hash("easetype", std::string(engine::easing::Name(easetype)), "time",
                                          circleTime, "scale", to, "looptype", "pingpong"));
}
