/*
 * Serves frame times and the clock in force from two process-wide singletons: the Clock pointer
 * that setClock swaps, and the TimeState that the World's frame loop fills. The Time getters read
 * that state, except for realtime, which asks the clock itself and so moves on within a frame.
 * Running totals are kept as doubles and narrowed to float on return.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

#include "engine/core/launch_state.h"
#include "engine/core/time_internal.h"

namespace engine {

int64_t Clock::localOffsetSeconds(int64_t unixSeconds) {
    time_t t = static_cast<time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

double SystemClock::monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::utcUnixMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// 2027-01-01 12:00:00 UTC: a fixed, plain day for deterministic runs.
ManualClock::ManualClock() : utcMicros_(1798804800LL * 1000000LL) {}

void ManualClock::advance(double seconds) {
    mono_ += seconds;
    // The cast drops any fraction of a microsecond: a step of 1/60 s adds 16666.
    utcMicros_ += static_cast<int64_t>(seconds * 1e6);
}

namespace {
Clock*& currentClock() {
    static SystemClock system;
    static Clock* c = &system;
    [[maybe_unused]] static const bool kept = launch::Keep(c);
    return c;
}
}  // namespace

Clock& clock() { return *currentClock(); }

void setClock(Clock* c) {
    static SystemClock system;
    currentClock() = c ? c : &system;
    // Another clock may count from another origin, so the start mark is cleared and taken afresh
    // from the new one.
    detail::timeState().startupMono = -1;
}

namespace detail {
TimeState& timeState() {
    static TimeState s;
    return s;
}
}  // namespace detail

using detail::timeState;

float Time::deltaTime() {
    auto& s = timeState();
    return s.inFixedStep ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(timeState().unscaledDeltaTime); }
// FixedUpdate sees the fixed-step total here, while timeAsDouble stays on frame time in both
// cases.
float Time::time() { return static_cast<float>(timeState().inFixedStep ? timeState().fixedTime : timeState().time); }
float Time::unscaledTime() { return static_cast<float>(timeState().unscaledTime); }
double Time::timeAsDouble() { return timeState().time; }
double Time::realtimeAsDouble() {
    auto& s = timeState();
    double now = clock().monotonicSeconds();
    // A negative mark means unset: the first reader gets 0 unless RunFrameDelta has already set
    // it.
    if (s.startupMono < 0) s.startupMono = now;
    return now - s.startupMono;
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeAsDouble()); }
float Time::timeScale() { return timeState().timeScale; }
void Time::setTimeScale(float scale) { timeState().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return timeState().frameCount; }
float Time::fixedDeltaTime() { return timeState().fixedDeltaTime; }
// The floor also catches zero, negatives and NaN, so each fixed step moves time forward.
void Time::setFixedDeltaTime(float dt) { timeState().fixedDeltaTime = dt > 0.0001f ? dt : 0.0001f; }
float Time::fixedTime() { return static_cast<float>(timeState().fixedTime); }
float Time::maximumDeltaTime() { return timeState().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float dt) { timeState().maximumDeltaTime = dt; }
int Time::targetFrameRate() { return timeState().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { timeState().targetFrameRate = fps; }
bool Time::inFixedStep() { return timeState().inFixedStep; }

}  // namespace engine
