#pragma once
// Haptic pulses on a real device: SDL rumble on the first game controller or
// haptic device that can rumble. Where there is none, pulses are only
// recorded (engine/platform/haptics.h), as on a phone without a motor.
#include <memory>
#include <string>

namespace engine::window {

class SdlRumble {
public:
    // Null when no device can rumble. While it lives, Haptics pulses reach it.
    static std::unique_ptr<SdlRumble> Open();
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    const std::string& deviceName() const { return name_; }
    // One light impact: a short, soft rumble.
    void LightImpact();

private:
    SdlRumble() = default;
    void* controller_ = nullptr;
    void* haptic_ = nullptr;
    std::string name_;
};

}  // namespace engine::window
