/*
 * Gives components shortcuts to their game object and lets behaviours run routines, delayed calls
 * and named methods. Routines and delayed calls are handed to the World, while named methods live
 * in each Behaviour's own methods_ map.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// These accessors use gameObject_ unchecked, so the component must already be attached to an
// object.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().componentEnabledChanged(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // release() hands the handle over to this function, so the refusal below has to destroy it.
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!gameObject()->activeInHierarchy() || destroyed()) {
        log::error("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        h.destroy();
        return {};
    }
    World& w = World::Get();
    // The world adopts the routine before its first step runs, and the caller gets the id, not the
    // handle.
    uint64_t id = w.adoptRoutine(this, h, 0);
    w.runRoutineStep(h);
    return RoutineHandle(id);
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (handle) World::Get().stopRoutineById(handle.id());
}

void Behaviour::StopAllCoroutines() { World::Get().stopAllRoutinesOf(this); }

void Behaviour::Invoke(const std::string& method, float delay) { World::Get().addInvoke(this, method, delay); }
// A null method cancels all of this behaviour's delayed calls; a name cancels only those for it.
void Behaviour::CancelInvoke() { World::Get().cancelInvokes(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { World::Get().cancelInvokes(this, &method); }
bool Behaviour::IsInvoking(const std::string& method) const { return World::Get().isInvoking(this, method); }

void Behaviour::RegisterMethod(const std::string& name, std::function<void()> fn) {
    methods_[name].plain = std::move(fn);
}
void Behaviour::RegisterMethod(const std::string& name, std::function<void(const std::any&)> fn) {
    methods_[name].withArg = std::move(fn);
}
bool Behaviour::HasMethod(const std::string& name) const { return methods_.count(name) != 0; }

bool Behaviour::CallMethod(const std::string& name, const std::any& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    // Copy: the method may register or replace methods.
    Method m = it->second;
    // With an argument the withArg form is preferred, without one the plain form. A method that
    // has only withArg gets an empty any, which a RegisterMethodWith wrapper ignores, yet the
    // result is still true.
    if (arg.has_value() && m.withArg)
        m.withArg(arg);
    else if (m.plain)
        m.plain();
    else if (m.withArg)
        m.withArg(arg);
    return true;
}

}  // namespace engine
