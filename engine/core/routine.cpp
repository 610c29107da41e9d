/*
 * Runs coroutines in steps spread over frames. A co_await passes through await_transform, which
 * records in the coroutine's state what it waits for; resumeRoutines tests that record on later
 * passes and runRoutineStep resumes the ones that are ready. World holds the adopted coroutine
 * frames in routines_, while parents and children are linked by id, so the id of a removed routine
 * simply reads as not running. Stopping only marks a routine, and its frame is destroyed at the
 * end of a resumeRoutines pass.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

using detail::WaitKind;

// Frame times summed in binary fall a hair short of round figures (30 frames
// of 1/60 s is 0.49999...); a wait of 0.5 s must still end on frame 30.
constexpr double kTimeSlop = 1e-6;

bool RoutineHandle::running() const { return id_ != 0 && World::Get().routineRunning(id_); }

// Each Routine owns its coroutine frame alone: the old frame is destroyed first, and the source is
// nulled so that its destructor does not destroy the moved one.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// Rethrows the current exception only to learn its type for the log. It does not reach whoever
// resumed the routine, which then goes to its final suspend point.
void Routine::promise_type::unhandled_exception() {
    state.failed = true;
    std::string who = state.owner && !state.owner->destroyed() ? state.owner->name() : std::string("?");
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("exception in a routine of '" + who + "': " + e.what());
    } catch (...) {
        log::error("unknown exception in a routine of '" + who + "'");
    }
}

namespace {
// The stored frame number keeps a one-frame, timed or condition wait from ending in the frame
// where it began.
Routine::Awaiter waitOn(detail::RoutineState& s, WaitKind kind) {
    s.wait = kind;
    s.waitFrame = static_cast<uint64_t>(Time::frameCount());
    return {};
}
}  // namespace

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return waitOn(state, WaitKind::NextFrame); }

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    state.resumeAt = Time::timeAsDouble() + w.seconds;
    return waitOn(state, WaitKind::Seconds);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    state.resumeAt = Time::realtimeAsDouble() + w.seconds;
    return waitOn(state, WaitKind::Realtime);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return waitOn(state, WaitKind::EndOfFrame);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    state.condition = std::move(w.condition);
    return waitOn(state, WaitKind::Condition);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    // Stored negated so that the scheduler has a single kind of condition to test.
    state.condition = [c = std::move(w.condition)] { return !c(); };
    return waitOn(state, WaitKind::Condition);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitFor w) {
    // A request that is already finished leaves no condition or cancel hook behind.
    if (w.ready && w.ready()) return {true};
    state.condition = std::move(w.ready);
    state.cancel = std::move(w.cancel);
    Awaiter a = waitOn(state, WaitKind::Condition);
    // A finished request resumes on the frame it finishes.
    state.waitFrame = 0;
    return a;
}

Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    if (!h.running()) return {true};
    state.waitRoutine = h.id();
    return waitOn(state, WaitKind::Routine);
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) { return {nested.release()}; }

// Hands the child to World and runs its first step at once. Returning false resumes the parent
// immediately, so a child that ends without waiting costs no frame; otherwise the parent sleeps
// until the child's id stops running.
bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    if (!child) return false;
    World& w = World::Get();
    auto& ps = parent.promise().state;
    // Adoption must come before the first step, because a nested await inside that step passes on
    // the child's own owner and id.
    uint64_t id = w.adoptRoutine(ps.owner, child, ps.id);
    ps.wait = WaitKind::Routine;
    ps.waitRoutine = id;
    ps.waitFrame = static_cast<uint64_t>(Time::frameCount());
    w.runRoutineStep(child);
    if (!w.routineRunning(id)) {
        ps.wait = WaitKind::None;
        return false;
    }
    return true;
}

// ---- the scheduler's side, in World ---------------------------------------

uint64_t World::adoptRoutine(Behaviour* owner, Routine::Handle h, uint64_t parent) {
    auto& s = h.promise().state;
    s.id = nextRoutineId_++;
    s.owner = owner;
    s.parent = parent;
    routines_.push_back(h);
    return s.id;
}

bool World::routineRunning(uint64_t id) const {
    for (auto h : routines_) {
        auto& s = h.promise().state;
        if (s.id == id) return !s.stopped && !h.done();
    }
    return false;
}

// The wait is cleared before resuming, since the body records its next one while it runs. The
// running flag blocks a second resume from within the step and keeps resumeRoutines from
// destroying a frame that is still executing.
void World::runRoutineStep(Routine::Handle h) {
    auto& s = h.promise().state;
    if (s.stopped || h.done() || s.running) return;
    s.running = true;
    s.wait = WaitKind::None;
    h.resume();
    s.running = false;
}

// Marks the routine and then, by recursion, those whose parent id leads back to it. A routine that
// stops itself still runs on to its next suspension, as the mark is only read by the scheduler.
void World::stopRoutine(uint64_t id) {
    std::vector<uint64_t> children;
    for (auto h : routines_) {
        auto& s = h.promise().state;
        if (s.id == id && !s.stopped) {
            s.stopped = true;
            if (auto cancel = std::move(s.cancel)) {
                s.cancel = nullptr;
                cancel();
            }
        }
        if (s.parent == id && !s.stopped) children.push_back(s.id);
    }
    for (uint64_t c : children) stopRoutine(c);
}

void World::stopRoutinesOf(Behaviour* b) {
    std::vector<uint64_t> ids;
    for (auto h : routines_) {
        auto& s = h.promise().state;
        if (s.owner == b && !s.stopped) ids.push_back(s.id);
    }
    for (uint64_t id : ids) stopRoutine(id);
}

void World::stopRoutinesBelow(GameObject* go) {
    if (routines_.empty()) return;
    for (auto& c : go->components_)
        if (Behaviour* b = c->asBehaviour(); b && b->script_) stopRoutinesOf(b);
    for (Transform* t : go->transform()->children()) stopRoutinesBelow(t->gameObject());
}

void World::resumeRoutines(bool endOfFrame) {
    if (routines_.empty()) return;
    const uint64_t frame = static_cast<uint64_t>(Time::frameCount());
    const double now = Time::timeAsDouble();
    // The count is fixed up front, so with 3 routines listed, a fourth adopted during the pass is
    // not visited until the next one. Indexing is used because adoption can reallocate the vector.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        Routine::Handle h = routines_[i];
        auto& s = h.promise().state;
        if (s.stopped || s.running || h.done()) continue;
        bool ready = false;
        if (endOfFrame) {
            ready = s.wait == WaitKind::EndOfFrame;
        } else {
            switch (s.wait) {
                case WaitKind::None:
                case WaitKind::NextFrame: ready = frame > s.waitFrame; break;
                // Even a wait of 0 seconds lasts until a later frame.
                case WaitKind::Seconds: ready = frame > s.waitFrame && now + kTimeSlop >= s.resumeAt; break;
                case WaitKind::Realtime: ready = frame > s.waitFrame && Time::realtimeAsDouble() + kTimeSlop >= s.resumeAt;
                    break;
                case WaitKind::EndOfFrame: break;
                case WaitKind::Condition:
                    if (frame > s.waitFrame) {
                        // A std::exception from the condition stops this routine alone and the
                        // pass goes on.
                        try {
                            ready = !s.condition || s.condition();
                        } catch (const std::exception& e) {
                            log::error(std::string("exception in a routine's wait condition: ") + e.what());
                            s.stopped = true;
                        }
                    }
                    break;
                // No frame test here: a waiter listed after the awaited routine can go on in the
                // same pass, one listed before it in the next.
                case WaitKind::Routine: ready = !routineRunning(s.waitRoutine); break;
            }
        }
        // The condition just called may itself have stopped the routine.
        if (!ready || s.stopped) continue;
        // Cleared before the step, because the body may set new ones, and a later stop must not
        // cancel a request that has finished.
        s.condition = nullptr;
        s.cancel = nullptr;
        runRoutineStep(h);
    }
    // Frames of finished and stopped routines go now.
    std::vector<Routine::Handle> dead;
    // Handles leave the list before their frames are destroyed, since destroying a frame runs the
    // destructors of its locals, which could call back into World while the list is being edited.
    std::erase_if(routines_, [&](Routine::Handle h) {
        auto& s = h.promise().state;
        if (s.running) return false;
        if (s.stopped || h.done()) {
            dead.push_back(h);
            return true;
        }
        return false;
    });
    for (auto h : dead) h.destroy();
}

}  // namespace engine
