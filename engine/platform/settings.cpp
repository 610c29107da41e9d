#include "engine/platform/settings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

using json = nlohmann::json;

struct SettingsState {
    json defaults = json::object();  // names every setting and fixes its type
    json values = json::object();
    bool loaded = false;
};

SettingsState& state() {
    static auto* s = new SettingsState();
    return *s;
}

void ensureLoaded() {
    if (!state().loaded) Settings::Load();
}

std::optional<double> parseNumber(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// Checks a value against the shipped type; logs the key (never the value) on refusal.
bool apply(SettingsState& s, const std::string& key, const json& value, std::string_view source) {
    auto def = s.defaults.find(key);
    if (def == s.defaults.end()) {
        log::warning("settings: unknown setting '" + key + "' in " + std::string(source) + ", ignored");
        return false;
    }
    if (def->is_string()) {
        if (!value.is_string()) {
            log::warning("settings: '" + key + "' in " + std::string(source) + " must be text, ignored");
            return false;
        }
        s.values[key] = value;
        return true;
    }
    if (value.is_number()) {
        s.values[key] = value.get<double>();
        return true;
    }
    if (value.is_string())
        if (auto v = parseNumber(value.get<std::string>())) {
            s.values[key] = *v;
            return true;
        }
    log::warning("settings: '" + key + "' in " + std::string(source) + " must be a number, ignored");
    return false;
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
        if (!value.is_string() && !value.is_number()) {
            log::warning("settings: shipped setting '" + key + "' is neither text nor a number, ignored");
            continue;
        }
        s.defaults[key] = value;
        s.values[key] = value;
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
    double d = it->get<double>();
    if (d == static_cast<double>(static_cast<long long>(d))) return std::to_string(static_cast<long long>(d));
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
    ensureLoaded();
    std::vector<std::string> keys;
    for (auto& [key, value] : state().defaults.items()) keys.push_back(key);
    return keys;
}

bool Settings::Set(std::string_view key, std::string_view value) {
    ensureLoaded();
    SettingsState& s = state();
    std::string k(key);
    auto def = s.defaults.find(k);
    if (def != s.defaults.end() && def->is_number()) {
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
