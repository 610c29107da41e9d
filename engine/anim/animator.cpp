/*
 * Plays one controller state at a time. onLiveChanged, setRuntimeAnimatorController and Play pick
 * a state by name and hand its index to enter, which resets the clock. advance moves that clock
 * through step, which poses the object from the clip, fires the events passed and follows `next`
 * at the end. Event handlers can call back into the same animator during a step, so enter raises
 * serial_ and step compares it to notice that its state was replaced.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The short name when the text carries the layer prefix.
std::string_view withoutLayer(std::string_view name) {
    // The dot must follow the prefix: "Base Layer.dash" gives "dash", while "Base Layers" comes
    // back whole. The result is a view into the caller's text.
    std::string_view prefix = AnimatorController::kBaseLayer;
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix && name[prefix.size()] == '.')
        return name.substr(prefix.size() + 1);
    return name;
}

constexpr int kMaxChain = 8;  // states entered one after another within one step

}  // namespace

float AnimatorState::length() const {
    if (!motion) return 1.f;
    // The floor keeps the length above zero, since enter, step and the normalised time divide by
    // it.
    return std::max(motion->length(), 1e-3f);
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> motion,
                                                 float speed, std::string next) {
    // A known name is replaced in its slot, so an index held in current_ still means the same
    // name.
    if (int i = FindStateIndex(name); i >= 0) {
        states_[i] = AnimatorState{std::move(name), std::move(motion), speed, std::move(next)};
        return *this;
    }
    if (defaultState_.empty()) defaultState_ = name;
    states_.push_back(AnimatorState{std::move(name), std::move(motion), speed, std::move(next)});
    return *this;
}

int AnimatorController::FindStateIndex(std::string_view name) const {
    std::string_view shortName = withoutLayer(name);
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == shortName) return static_cast<int>(i);
    return -1;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    int i = FindStateIndex(name);
    return i >= 0 ? &states_[i] : nullptr;
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    return !name.empty() && withoutLayer(stateName) == name;
}

Animator::~Animator() {
    anim_detail::removeAnimator(this);
}

void Animator::onLiveChanged(bool live) {
    if (!live) {
        anim_detail::removeAnimator(this);
        return;
    }
    anim_detail::addAnimator(this);
    // A fresh start each time it comes alive, in the default state.
    current_ = -1;
    // An unknown default gives -1, which current() reports as no state.
    if (controller_) enter(controller_->FindStateIndex(controller_->defaultState()), 0);
}

void Animator::setRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    current_ = -1;
    // Raised even when no state is entered, so a step whose event handler swapped the controller
    // stops there.
    ++serial_;
    if (controller_ && isLive()) enter(controller_->FindStateIndex(controller_->defaultState()), 0);
}

// The pointer leads into the controller's vector, so it holds only until a state is added.
const AnimatorState* Animator::current() const {
    if (!controller_ || current_ < 0 || current_ >= static_cast<int>(controller_->states().size()))
        return nullptr;
    return &controller_->states()[current_];
}

void Animator::enter(int index, double time) {
    ++serial_;
    current_ = index;
    time_ = std::max(0.0, time);
    fresh_ = true;
    // A 2 s loop entered at 2.5 s starts at 0.5 s; a state that does not loop keeps the 2.5.
    if (const AnimatorState* st = current(); st && st->loop()) time_ = std::fmod(time_, st->length());
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        log::warning("Animator.Play: '" + name() + "' has no layer " + std::to_string(layer));
        return;
    }
    if (!controller_ || !isLive()) {
        log::warning("Animator.Play: '" + name() + "' is not playing a controller (" +
                     std::string(stateName) + ")");
        return;
    }
    int index = controller_->FindStateIndex(stateName);
    if (index < 0) {
        log::warning("Animator.Play: state '" + std::string(stateName) + "' not found on '" + name() + "'");
        return;
    }
    // Negative infinity is the default argument and means that no time was given.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (index == current_) return;  // already playing: it goes on
        enter(index, 0);
        return;
    }
    // An explicit time restarts even the state already playing: 0.5 on a 2 s state starts it at 1
    // s.
    enter(index, static_cast<double>(normalizedTime) * controller_->states()[index].length());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* st = layer == 0 ? current() : nullptr;
    if (!st) return info;
    info.name = st->name;
    info.length = st->length();
    info.loop = st->loop();
    info.speed = st->speed;
    info.normalizedTime = static_cast<float>(time_ / info.length);
    return info;
}

bool Animator::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindState(stateName) != nullptr;
}

void Animator::advance(float deltaTime) {
    step(deltaTime, 0);
}

void Animator::step(float deltaTime, int depth) {
    const AnimatorState* st = current();
    if (!st) return;
    Ref<Animator> self(this);
    const uint64_t serial = serial_;
    const double len = st->length();
    const bool loop = st->loop();
    const double rate = static_cast<double>(speed_) * st->speed;
    const double from = time_;
    const double to = from + deltaTime * rate;
    time_ = loop ? std::fmod(to, len) : std::max(0.0, to);
    // fmod keeps the sign, so a loop played backwards from 0.1 by 0.3 in a 2 s clip gives -0.2 and
    // becomes 1.8.
    if (time_ < 0) time_ += len;

    // Copies, because a handler may change the controller's states and leave `st` dangling.
    std::shared_ptr<AnimationClip> clip = st->motion;  // held while events run
    const std::string next = st->next;
    if (clip) {
        clip->SampleAnimation(gameObject(), static_cast<float>(loop ? time_ : std::min(time_, len)));
        anim_detail::fireEvents(gameObject(), *clip, from, to, fresh_, loop,
                                [&] { return self.get() && serial_ == serial && isLive(); });
    }
    // self is tested first, as serial_ cannot be read once a handler has destroyed the animator.
    if (!self.get() || serial_ != serial) return;
    // Lets a state entered at or past its end, as by Play with time 1, still move on.
    const bool wasFresh = fresh_;
    fresh_ = false;

    // Moves on once, at the step that reaches the end.
    if (loop || next.empty() || to < len || (from >= len && !wasFresh) || depth >= kMaxChain) return;
    int nextIndex = controller_->FindStateIndex(next);
    if (nextIndex < 0) {
        log::warning("Animator: next state '" + next + "' not found on '" + name() + "'");
        return;
    }
    // The rest of this step, in real seconds, goes to the next state.
    double rest = rate > 0 ? (to - len) / rate : 0;
    // With length 1 and rate 2, a step of 0.1 s from 0.9 reaches 1.1, and the next state receives
    // 0.05 s.
    enter(nextIndex, 0);
    step(static_cast<float>(rest), depth + 1);
}

}  // namespace engine
