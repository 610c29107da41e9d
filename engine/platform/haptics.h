#pragma once
// Haptic pulses. Each pulse is recorded (a count, and the frames of the
// latest 1000) so tests and headless runs can see it; a device output (SDL
// rumble) can be plugged in later through setOutput. Whether a pulse is
// wanted at all (the "vibrateOn" setting) is the caller's decision.
#include <functional>
#include <vector>

namespace engine {

enum class HapticPulse { LightImpact };

class Haptics {
  public:
    static void LightImpact();

    struct Record {
        HapticPulse pulse;
        int frame;  // Time::frameCount() when it was asked for
    };
    static int lightImpactCount();
    static const std::vector<Record>& log();
    // Clears the log and the count.
    static void ClearLog();

    // Called for every pulse after it is recorded; empty for none.
    static void setOutput(std::function<void(HapticPulse)> output);
};

}  // namespace engine
