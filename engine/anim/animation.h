#pragma once
// The clip player: a set of named clips of which one plays at a time. With
// playAutomatically it plays its default clip from the start whenever it
// becomes live (or when the default clip is set on a live player that has
// had none). A clip that plays once stops at its end and rewinds: from the
// next frame isPlaying is false and its normalised time reads 0 again. A
// looping clip wraps within [0, 1); a clamped one holds its last pose and
// counts on past 1.
//
// Players advance after routines and before LateUpdate on scaled frame time;
// clip events call named methods on the player's object through SendMessage.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class Animation;

// One clip's play head inside a player.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const;
    // Seconds from the start of the clip.
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    float normalizedTime() const;
    void setNormalizedTime(float t) { setTime(t * length()); }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    // Whether this clip is playing.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    AnimationWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(AnimationWrapMode mode) { wrapMode_ = mode; }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    double time_ = 0;
    float speed_ = 1;
    bool enabled_ = false;
    bool fresh_ = false;
    AnimationWrapMode wrapMode_;
};

enum class PlayMode { StopSameLayer, StopAll };

class Animation : public Behaviour {
public:
    Animation() : Behaviour(false) {}
    ~Animation() override;

    // The default clip; it is added to the player's clips when set.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AnimationClip> clip);
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Adds (or replaces) a clip under the name (the clip's own name when empty).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // Plays the default clip. False when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // Plays the named clip and stops every other (there is one layer, so
    // both modes stop them all). A clip already playing goes on where it is.
    // False, with a warning, when there is no clip of that name.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Stops and rewinds every clip, or one clip. The pose stays as it is.
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The named clip's state; null when there is none.
    AnimationState* state(std::string_view name);
    // As `state`, but always a state: an unknown name logs an error and gives
    // a stand-in that reads 0 and never plays.
    AnimationState& operator[](std::string_view name);

    // The frame step (the animation module calls it with the frame time).
    void advance(float deltaTime);

protected:
    void onLiveChanged(bool live) override;

private:
    std::shared_ptr<AnimationClip> clip_;
    bool playAutomatically_ = true;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::unique_ptr<AnimationState> missing_;
    uint64_t serial_ = 0;          // rises on every Play and Stop
    bool waitingForClip_ = false;  // live with playAutomatically but no clip yet
};

}  // namespace engine
