#pragma once
// The device as the platform describes it. The unique identifier is a random
// one made at the first run and kept in the data folder ("device-id"): it
// names this installation, never the hardware. Model, name and operating
// system come from the system; tests can replace them.
#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

struct DeviceDescription {
    std::string model;
    std::string name;
    DeviceType type = DeviceType::Desktop;
    std::string operatingSystem;
};

class SystemInfo {
public:
    static constexpr const char* kDeviceIdFile = "device-id";

    // 32 lower-case hexadecimal digits.
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();
    static std::string deviceName();
    static DeviceType deviceType();
    // "Desktop", "Handheld", ...
    static std::string deviceTypeName();
    static std::string operatingSystem();

    // Tests: answer with these values until ClearOverride.
    static void Override(DeviceDescription device);
    static void ClearOverride();
};

}  // namespace engine
