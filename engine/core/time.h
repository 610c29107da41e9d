#pragma once
// Frame time and the clock seam. One Clock drives everything: the app uses
// the system clock, the headless runner and tests a ManualClock, which also
// lets a test move the calendar date.
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds, any origin.
    virtual double monotonicSeconds() = 0;
    // Wall clock: microseconds since 1970-01-01 UTC.
    virtual int64_t utcUnixMicros() = 0;
    // Offset of local time from UTC at the given instant, in seconds.
    virtual int64_t localOffsetSeconds(int64_t unixSeconds);
};

class SystemClock : public Clock {
public:
    double monotonicSeconds() override;
    int64_t utcUnixMicros() override;
};

class ManualClock : public Clock {
public:
    // Starts at 2027-01-01 12:00:00 UTC with a zero local offset.
    ManualClock();
    double monotonicSeconds() override { return mono_; }
    int64_t utcUnixMicros() override { return utcMicros_; }
    int64_t localOffsetSeconds(int64_t) override { return offset_; }
    // Moves both the monotonic and the wall clock.
    void advance(double seconds);
    void setUtcUnixMicros(int64_t micros) { utcMicros_ = micros; }
    void setLocalOffsetSeconds(int64_t offset) { offset_ = offset; }

private:
    double mono_ = 0;
    int64_t utcMicros_;
    int64_t offset_ = 0;
};

// The clock in force (a SystemClock unless one was set). Not owned.
Clock& clock();
void setClock(Clock* clock);

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double realtimeAsDouble();
    static float timeScale();
    static void setTimeScale(float scale);
    static int frameCount();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float dt);
    static float fixedTime();
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float dt);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    // Inside FixedUpdate and the physics step, deltaTime reads fixedDeltaTime.
    static bool inFixedStep();
};

}  // namespace engine
