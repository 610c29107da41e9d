/*
 * Takes statistics calls and appends each as one JSON line to a local event file. The reporting
 * methods all go through record, which stamps the frame and UTC ticks on the fields they pass.
 * Profile entries and the initialized flag share one ClientState, while custom counters keep their
 * totals in PlayerPrefs. Profile entries are expected first, then Init, then events; an event that
 * comes before Init is still written, with a mark.
 */
#include "engine/platform/vexalon_ga.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/datetime.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/json_lines.h"
#include "engine/storage/player_prefs.h"

namespace engine {

namespace {

using json = nlohmann::json;

struct ClientState {
    std::map<std::string, std::string> profile;
    bool initialized = false;
};

ClientState& state() {
    return launch::KeptState<ClientState>();
}

void record(const std::string& event, json fields = json::object()) {
    json line = {{"frame", Time::frameCount()}, {"utcTicks", DateTime::UtcNow().Ticks()}, {"event", event}};
    // Calls out of order show in the file rather than vanish.
    if (!state().initialized && event != "SetAppProfile" && event != "Init") line["beforeInit"] = true;
    // update overwrites, so a field called frame, utcTicks or event would replace the stamp above;
    // the callers' field names stay clear of these.
    line.update(fields);
    platform_detail::AppendJsonLine(VexalonGA::kLogFileName, line);
}

// Accepts the text only if all of it is a number that fits: "42" gives 42, while "42x", an empty
// text or an overflowing number gives 0.
long long storedTotal(const std::string& key) {
    std::string text = PlayerPrefs::GetString(key, "0");
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

}  // namespace

void VexalonGA::SetAppProfile(const std::string& key, const std::string& value) {
    ClientState& s = state();
    if (key != "appKey" && key != "appName" && key != "version")
        log::warning("[VexalonGA] unknown profile entry '" + key + "'");
    if (s.initialized) log::warning("[VexalonGA] profile entry '" + key + "' set after Init");
    s.profile[key] = value;
    if (key == "appKey")
        record("SetAppProfile", {{"key", key}, {"set", !value.empty()}});
    else
        record("SetAppProfile", {{"key", key}, {"value", value}});
}

void VexalonGA::Init() {
    ClientState& s = state();
    if (s.initialized) {
        log::warning("[VexalonGA] Init called again: ignored");
        return;
    }
    // operator[] adds an empty entry for a key never set, so missing and empty look the same here.
    if (s.profile["appKey"].empty()) log::warning("[VexalonGA] Init without an application key");
    s.initialized = true;
    record("Init", {{"appName", s.profile["appName"]}, {"version", s.profile["version"]}});
    log::info("[VexalonGA] desktop stand-in: events are kept in " + std::string(kLogFileName));
}

bool VexalonGA::initialized() {
    return state().initialized;
}

void VexalonGA::SetLevel(int level) {
    record("SetLevel", {{"level", level}});
}

void VexalonGA::OnMissionBegin(const std::string& mission) {
    record("OnMissionBegin", {{"mission", mission}});
}

void VexalonGA::OnMissionCompleted(const std::string& mission) {
    record("OnMissionCompleted", {{"mission", mission}});
}

void VexalonGA::OnMissionFailed(const std::string& mission, const std::string& cause) {
    record("OnMissionFailed", {{"mission", mission}, {"cause", cause}});
}

void VexalonGA::OnCustomEvent(const std::string& name, int value) {
    const std::string key = std::string(kCounterKeyPrefix) + name;
    // Summed as long long, so the total can outgrow an int: a stored "40" and a value of 5 write
    // back "45".
    long long total = storedTotal(key) + value;
    PlayerPrefs::SetString(key, std::to_string(total));
    record("OnCustomEvent", {{"name", name}, {"value", value}, {"total", total}});
}

}  // namespace engine
