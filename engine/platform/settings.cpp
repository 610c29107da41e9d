#include "engine/platform/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Every setting the game reads, with the type its reader expects and the
// value it takes when no file gives a usable one.
struct Known {
    const char* key;
    bool number;
    const char* text;
    double value;
    double low, high;
};
// The web timeout: below a tenth of a second not even a local answer comes
// back in time, and a request held open for more than five minutes outlives
// every screen that waits for it.
constexpr Known kKnown[] = {
    {Settings::kConfigServerUrl, false, "", 0, 0, 0},
    {Settings::kStatsServerUrl, false, "", 0, 0, 0},
    {Settings::kInterstitialUnitId, false, "", 0, 0, 0},
    {Settings::kRewardedUnitId, false, "", 0, 0, 0},
    {Settings::kBannerUnitId, false, "", 0, 0, 0},
    {Settings::kStatsAppKey, false, "", 0, 0, 0},
    {Settings::kStoreEnv, false, "", 0, 0, 0},
    {Settings::kAndroidMainActivity, false, "", 0, 0, 0},
    {Settings::kWebTimeoutSeconds, true, "", 10, 0.1, 300},
};

const Known* known(std::string_view key) {
    for (const Known& k : kKnown)
        if (key == k.key) return &k;
    return nullptr;
}

json builtIn(const Known& k) {
    return k.number ? json(k.value) : json(k.text);
}

struct SettingsState {
    std::set<std::string> named;  // by the shipped file: the only keys the other layers may set
    json values = json::object();
    bool loaded = false;
};

SettingsState& state() {
    return launch::KeptState<SettingsState>();
}

void ensureLoaded() {
    if (!state().loaded) Settings::Load();
}

// Also "inf" and "nan", which check() refuses by name.
std::optional<double> parseNumber(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// Checks a value against the type its reader expects and a number against
// its bounds; logs the key (never the value) on refusal.
bool apply(SettingsState& s, const std::string& key, const json& value, std::string_view source) {
    const Known* k = known(key);
    const std::string where = "'" + key + "' in " + std::string(source);
    if (!k || !s.named.contains(key)) {
        log::warning("settings: unknown setting " + where + ", ignored");
        return false;
    }
    if (!k->number) {
        if (!value.is_string()) {
            log::warning("settings: " + where + " must be text, ignored");
            return false;
        }
        s.values[key] = value;
        return true;
    }
    std::optional<double> v;
    if (value.is_number()) v = value.get<double>();
    if (value.is_string()) v = parseNumber(value.get<std::string>());
    if (!v) {
        log::warning("settings: " + where + " must be a number, ignored");
        return false;
    }
    if (!std::isfinite(*v)) {
        log::warning("settings: " + where + " must be a finite number, ignored");
        return false;
    }
    if (*v < k->low || *v > k->high) {
        std::ostringstream bounds;
        bounds << k->low << " to " << k->high;
        log::warning("settings: " + where + " must lie within " + bounds.str() +
                     "; the nearest bound applies");
        v = std::clamp(*v, k->low, k->high);
    }
    s.values[key] = *v;
    return true;
}

void loadDefaults(SettingsState& s) {
    auto asset = Resources::LoadText(Settings::kResourceName);
    if (!asset) {
        log::error("settings: resources/settings.json is missing; every setting is empty");
        return;
    }
    json parsed = json::parse(asset->text(), nullptr, false);
    if (!parsed.is_object()) {
        log::error("settings: resources/settings.json is not a JSON object; every setting is empty");
        return;
    }
    for (auto& [key, value] : parsed.items()) {
        const Known* k = known(key);
        if (k) s.named.insert(key);
        // A shipped value of the wrong type leaves the reader's own default.
        if (!apply(s, key, value, "resources/settings.json") && k) s.values[key] = builtIn(*k);
    }
}

int loadUserFile(SettingsState& s) {
    const auto path = paths::dataDir() / Settings::kUserFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return 0;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        log::warning("settings: cannot read " + path.string() + ", ignored");
        return 0;
    }
    json parsed = json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        log::warning("settings: " + path.string() + " is not a JSON object, ignored");
        return 0;
    }
    int n = 0;
    for (auto& [key, value] : parsed.items()) n += apply(s, key, value, "the user settings file");
    return n;
}

}  // namespace

void Settings::Load(const Pairs& overrides) {
    SettingsState& s = state();
    s = SettingsState{};
    s.loaded = true;
    loadDefaults(s);
    int fromFile = loadUserFile(s);
    int fromArgs = 0;
    for (const auto& [key, value] : overrides) fromArgs += Set(key, value);
    if (fromFile || fromArgs)
        log::info("settings: " + std::to_string(fromFile) + " from the user file, " +
                  std::to_string(fromArgs) + " from --set");
}

std::string Settings::GetString(std::string_view key) {
    ensureLoaded();
    const json& v = state().values;
    auto it = v.find(std::string(key));
    if (it == v.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Numbers are bounded, so a whole one converts exactly.
    double d = it->get<double>();
    if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return it->dump();
}

double Settings::GetNumber(std::string_view key, double fallback) {
    ensureLoaded();
    const json& v = state().values;
    auto it = v.find(std::string(key));
    if (it == v.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

bool Settings::Has(std::string_view key) {
    ensureLoaded();
    return state().values.contains(std::string(key));
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const Known& k : kKnown) keys.push_back(k.key);
    return keys;
}

bool Settings::Set(std::string_view key, std::string_view value) {
    ensureLoaded();
    SettingsState& s = state();
    std::string k(key);
    const Known* spec = known(k);
    if (spec && spec->number) {
        auto v = parseNumber(value);
        if (!v) {
            log::warning("settings: '" + k + "' in --set must be a number, ignored");
            return false;
        }
        return apply(s, k, *v, "--set");
    }
    return apply(s, k, std::string(value), "--set");
}

}  // namespace engine
