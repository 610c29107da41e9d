#pragma once
// Routines: C++20 coroutines owned by a Behaviour and resumed by the frame
// loop. Write them as member or free coroutines that take their parameters by
// value (a lambda's captures die when StartCoroutine returns):
//
//   Routine Fader::fade(float seconds) {
//       co_await WaitForSeconds(seconds);
//       ...
//   }
//   StartCoroutine(fade(0.5f));
//
// Awaitables: NextFrame, WaitForSeconds (scaled time), WaitForSecondsRealtime,
// WaitForEndOfFrame, WaitUntil, WaitWhile, another Routine (runs nested; its
// first step runs at once), a RoutineHandle (waits for that routine to end),
// and WaitFor, the generic form other modules build on (a web request).
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Behaviour;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
};
// Polled once a frame in the routine step; `cancel` runs if the routine is
// stopped or destroyed while it waits.
struct WaitFor {
    std::function<bool()> ready;
    std::function<void()> cancel;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // True while the routine has neither finished nor been stopped.
    bool running() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Condition, Routine };

struct RoutineState {
    uint64_t id = 0;
    uint64_t parent = 0;  // a nested routine's awaiting parent
    Behaviour* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    uint64_t waitFrame = 0;
    uint64_t waitRoutine = 0;
    std::function<bool()> condition;
    std::function<void()> cancel;
    bool stopped = false;
    bool running = false;
    bool failed = false;
};
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState state;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(WaitFor w);
        Awaiter await_transform(RoutineHandle h);
        NestedAwaiter await_transform(Routine&& nested);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    // Hands the frame to the scheduler.
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_ = nullptr;
};

}  // namespace engine
