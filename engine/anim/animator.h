#pragma once
// The animator: plays one named state at a time out of its controller. A
// controller is a set of named states, each a clip with a speed, and a default
// state entered whenever the animator becomes live (its object activated, the
// component enabled). A state that does not loop holds its last pose when it
// ends, or moves on to its `next` state when one is named. State names are
// matched with or without the layer prefix "Base Layer.".
//
// Animators advance after routines and before LateUpdate, on scaled frame
// time unless their update mode says otherwise; their clips' events call named
// methods on the animator's object through SendMessage.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;  // may be null: an empty state lasting 1 s
    float speed = 1;
    // Entered when this state, not looping, reaches its end; empty holds.
    std::string next;

    float length() const;
    bool loop() const { return motion && motion->isLooping(); }
};

class AnimatorController {
public:
    static constexpr std::string_view kBaseLayer = "Base Layer";

    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
    static std::shared_ptr<AnimatorController> Create(std::string name = {}) {
        return std::make_shared<AnimatorController>(std::move(name));
    }

    const std::string& name() const { return name_; }
    // The first state added is the default until another is named.
    AnimatorController& AddState(std::string name, std::shared_ptr<AnimationClip> motion, float speed = 1.f,
                                 std::string next = {});
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const { return defaultState_; }
    // By short name or by "Base Layer." path; null when there is none.
    const AnimatorState* FindState(std::string_view name) const;
    int FindStateIndex(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return states_; }

private:
    std::string name_;
    std::string defaultState_;
    std::vector<AnimatorState> states_;
};

// A snapshot of the current state, as GetCurrentAnimatorStateInfo gives it.
struct AnimatorStateInfo {
    std::string name;  // short name; empty when no state plays
    // Seconds played over the length: past 1 once a state that does not loop
    // has ended; a looping state wraps within [0, 1).
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    // "dash" and "Base Layer.dash" both name the state "dash".
    bool IsName(std::string_view stateName) const;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
public:
    Animator() : Behaviour(false) {}
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Enters the default state at once when the animator is live.
    void setRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Switches to the state. Without a normalised time, a state already
    // playing goes on where it is and another starts from its beginning; with
    // one, the state starts there. Layer -1 or 0 (there is one layer).
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(std::string_view stateName) const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // The frame step (the animation module calls it with the frame time).
    void advance(float deltaTime);

protected:
    void onLiveChanged(bool live) override;

private:
    const AnimatorState* current() const;
    void enter(int index, double time);
    void step(float deltaTime, int depth);

    std::shared_ptr<AnimatorController> controller_;
    int current_ = -1;     // index into the controller's states (they are only ever appended)
    double time_ = 0;      // seconds into the current state (wrapped for loops)
    bool fresh_ = false;   // events at the very start still to fire
    uint64_t serial_ = 0;  // rises on every state entry
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
