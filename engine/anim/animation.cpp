/*
 * Runs a set of named play heads, samples their clips onto the object and fires the events they
 * pass. Becoming live registers the player with the animation module, which then calls advance
 * with the frame time. Play, Stop and AddClip raise a shared serial number, and advance compares
 * it after events have run to notice that the states it was working on may have changed or gone.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)),
      clip_(std::move(clip)),
      wrapMode_(clip_ ? clip_->wrapMode() : AnimationWrapMode::Once) {}

float AnimationState::length() const {
    // Never zero, as normalizedTime divides by it and the looping case takes a remainder by it;
    // without a clip it is 1.
    return clip_ ? std::max(clip_->length(), 1e-3f) : 1.f;
}

void AnimationState::setTime(float seconds) {
    time_ = seconds;
    // Fresh makes the next step include events exactly at the starting time. Only a head at 0 gets
    // this, so a jump to 0.5 does not fire an event placed at 0.5.
    fresh_ = seconds == 0;
}

float AnimationState::normalizedTime() const {
    return static_cast<float>(time_ / length());
}

void AnimationState::setEnabled(bool enabled) {
    // Enabling again in the middle of a clip is a resume, not a fresh start.
    if (enabled && !enabled_) fresh_ = time_ == 0;
    enabled_ = enabled;
}

Animation::~Animation() {
    anim_detail::removePlayer(this);
}

void Animation::onLiveChanged(bool live) {
    if (!live) {
        anim_detail::removePlayer(this);
        // Cleared so that a clip set while the player is off does not start it; becoming live
        // decides anew.
        waitingForClip_ = false;
        return;
    }
    anim_detail::addPlayer(this);
    waitingForClip_ = false;
    if (!playAutomatically_) return;
    if (!clip_) {
        // Built in code, the clip may come just after the component.
        waitingForClip_ = true;
        return;
    }
    // Play leaves a running clip where it is, so Stop is needed first to begin from 0.
    Stop();
    Play();
}

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = std::move(clip);
    // A state already held under this name is kept, together with its clip and settings.
    if (clip_ && !state(clip_->name())) AddClip(clip_);
    if (clip_ && waitingForClip_ && isLive() && playAutomatically_) {
        waitingForClip_ = false;
        Play();
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        log::warning("Animation.AddClip: no clip given on '" + this->name() + "'");
        return;
    }
    if (name.empty()) name = clip->name();
    // Replacing a state destroys the old one, which advance may be using while an event runs; the
    // new serial makes it leave.
    ++serial_;
    for (auto& s : states_)
        if (s->name_ == name) {
            s = std::make_unique<AnimationState>(std::move(name), std::move(clip));
            return;
        }
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

bool Animation::Play(PlayMode mode) {
    if (!clip_) return false;
    return Play(clip_->name(), mode);
}

bool Animation::Play(std::string_view name, PlayMode) {
    AnimationState* s = state(name);
    if (!s) {
        log::warning("Animation.Play: no clip '" + std::string(name) + "' on '" + this->name() + "'");
        return false;
    }
    ++serial_;
    for (auto& o : states_)
        if (o.get() != s) {
            o->enabled_ = false;
            o->time_ = 0;
        }
    // Only a stopped clip is rewound; for a running one the call just stops the others.
    if (!s->enabled_) {
        s->enabled_ = true;
        s->time_ = 0;
        s->fresh_ = true;
    }
    return true;
}

void Animation::Stop() {
    ++serial_;
    for (auto& s : states_) {
        s->enabled_ = false;
        s->time_ = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        ++serial_;
        s->enabled_ = false;
        s->time_ = 0;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (s->name_ == name) return s->enabled_;
    return false;
}

AnimationState* Animation::state(std::string_view name) {
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = state(name)) return *s;
    if (!missing_ || missing_->name_ != name) {
        log::error("Animation: no clip '" + std::string(name) + "' on '" + this->name() + "'");
        missing_ = std::make_unique<AnimationState>(std::string(name), nullptr);
    }
    missing_->enabled_ = false;
    missing_->time_ = 0;
    return *missing_;
}

void Animation::advance(float deltaTime) {
    // An event may destroy this player; the reference lets the code below find out before touching
    // a member.
    Ref<Animation> self(this);
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState* s = states_[i].get();
        if (!s->enabled_ || !s->clip_) continue;
        const uint64_t serial = serial_;
        std::shared_ptr<AnimationClip> clip = s->clip_;  // held while events run
        const double len = s->length();
        const double from = s->time_;
        // The unwrapped target time: 0.5 s at speed 2 moves the head by 1, and a negative speed
        // moves it back.
        const double to = from + static_cast<double>(deltaTime) * s->speed_;
        const bool fresh = s->fresh_;
        // Cleared before the events run, so that a setTime(0) made by an event still counts as
        // fresh in the next frame.
        s->fresh_ = false;
        double sampleAt = 0, eventsTo = to;
        switch (s->wrapMode_) {
            case AnimationWrapMode::Loop:
                // With length 2, a step from 1.5 to 2.5 leaves the head at 0.5, while events are
                // still matched against 1.5 to 2.5.
                s->time_ = std::fmod(to, len);
                // fmod keeps the sign, so playing backwards to -0.5 in a clip of length 2 gives
                // 1.5.
                if (s->time_ < 0) s->time_ += len;
                sampleAt = s->time_;
                break;
            case AnimationWrapMode::Once:
                s->time_ = std::max(0.0, to);
                // Taken before the rewind below, so the pose shown is the last one even though the
                // time returns to 0.
                sampleAt = std::min(s->time_, len);
                eventsTo = std::min(to, len);
                if (to >= len) {
                    // Ends on its last pose, rewound and stopped.
                    s->enabled_ = false;
                    s->time_ = 0;
                }
                break;
            case AnimationWrapMode::ClampForever:
                s->time_ = std::max(0.0, to);
                sampleAt = std::min(s->time_, len);
                // Once the head is past the end, this lies before the starting time and fireEvents
                // sends nothing, so events at the end do not repeat.
                eventsTo = std::min(to, len);
                break;
        }
        // The pose is set before the events, so receivers see the object at the new time. Sampling
        // can also deactivate the object, in which case the isLive test below holds the events
        // back.
        clip->SampleAnimation(gameObject(), static_cast<float>(sampleAt));
        anim_detail::fireEvents(gameObject(), *clip, from, eventsTo, fresh,
                                s->wrapMode_ == AnimationWrapMode::Loop,
                                [&] { return self.get() && serial_ == serial && isLive(); });
        // A Play or Stop from an event takes over; the rest waits for the next frame.
        if (!self.get() || serial_ != serial) return;
    }
}

}  // namespace engine
