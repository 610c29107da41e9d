#pragma once
// The Vexalon statistics service client. This build carries the desktop
// stand-in: every event is appended to "vexalon.jsonl" in the data folder
// and nothing leaves the machine. Custom counters keep their running totals
// in the preference store under keys that begin with "__VX_".
//
// The application key is a secret of the account: the event file notes that
// it was set, never its value.
#include <string>

namespace engine {

class VexalonGA {
public:
    static constexpr const char* kLogFileName = "vexalon.jsonl";
    static constexpr const char* kCounterKeyPrefix = "__VX_counter_";

    // "appKey", "appName" or "version", before Init.
    static void SetAppProfile(const std::string& key, const std::string& value);
    static void Init();
    static bool initialized();

    static void SetLevel(int level);
    static void OnMissionBegin(const std::string& mission);
    static void OnMissionCompleted(const std::string& mission);
    static void OnMissionFailed(const std::string& mission, const std::string& cause);
    // Adds value to the counter name.
    static void OnCustomEvent(const std::string& name, int value);
};

}  // namespace engine
