#pragma once
// The animation module's turn in the frame: after routines, before
// LateUpdate, every live animator, then every live clip player, then every
// tween advances.
namespace engine {
class Animator;
class Animation;
}  // namespace engine

namespace engine::anim_detail {

void addAnimator(Animator* a);
void removeAnimator(Animator* a);
void addPlayer(Animation* a);
void removePlayer(Animation* a);
// Joins the frame loop once (again after a world shutdown).
void ensureHooks();

// tween.cpp
void advanceTweens();
void clearTweens();

}  // namespace engine::anim_detail

#include <functional>

namespace engine {
class AnimationClip;
class GameObject;
}  // namespace engine

namespace engine::anim_detail {

// Calls the clip's events whose times the play head passed going from `from`
// to `to` (seconds, not wrapped; a looping clip repeats its events every
// length). `includeFrom` also takes events exactly at `from` (a fresh start).
// Stops early when `stillValid` turns false (an event changed the player).
void fireEvents(GameObject* go, const AnimationClip& clip, double from, double to, bool includeFrom,
                bool loop, const std::function<bool()>& stillValid);

}  // namespace engine::anim_detail
