// The difficulty case: asked once from the configuration server while the
// player is in the first five levels, or settled locally. The first reply or
// failure settles it for good; nothing is retried.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/LanguageManager.h"
#include "engine/core/format.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_info.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"

using engine::PlayerPrefs;
using nlohmann::json;

namespace {

constexpr const char* kCasePath = "/api/vq/getdata.aspx";

// The text form of a reply value read as a whole number; nullopt when it
// does not parse. A JSON number counts by its value, whatever its spelling.
std::optional<int> replyInt(const json& v) {
    if (v.is_number_integer() || v.is_number_unsigned()) {
        if (v.is_number_unsigned() &&
            v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        if (v.is_number_integer()) {
            int64_t n = v.get<int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return std::nullopt;
            return static_cast<int>(n);
        }
        return static_cast<int>(v.get<uint64_t>());
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    if (v.is_string()) return engine::fmt::ParseInt(v.get<std::string>());
    return std::nullopt;
}

// The text form read as a decimal number ('.' as the point). A number too
// large or too small for a double is no usable setting: it reads as NaN,
// which the caller treats as missing.
std::optional<double> replyNumber(const json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    const std::string& text = v.get_ref<const std::string&>();
    if (std::optional<double> d = engine::fmt::ParseDouble(text)) return d;
    double ignored = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    while (last > first && (last[-1] == ' ' || last[-1] == '\t')) --last;
    if (first < last && *first == '+') ++first;
    auto r = std::from_chars(first, last, ignored);
    if (r.ec == std::errc::result_out_of_range && r.ptr == last)
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

std::string numberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", v);
    return text;
}

// A present value outside the range that plays counts as absent, so that
// the reply's own default applies.
bool plays(double value, double fallback, const caserange::Range& range, const char* replyKey) {
    if (range.holds(value)) return true;
    Debug::LogWarning(std::string("[BaseManager] case reply ") + replyKey + " " + numberText(value) +
                      " is outside " + numberText(range.low) + " to " + numberText(range.high) +
                      "; the reply default " + numberText(fallback) + " applies");
    return false;
}

void storeInt(const json& reply, const char* replyKey, const char* key, int fallback, int& field,
              const caserange::Range* range = nullptr) {
    auto it = reply.find(replyKey);
    field = it == reply.end() ? fallback : replyInt(*it).value_or(0);
    if (range && it != reply.end() && !plays(field, fallback, *range, replyKey)) field = fallback;
    PlayerPrefs::SetInt(key, field);
}

void storeFloat(const json& reply, const char* replyKey, const char* key, float fallback, float& field,
                const caserange::Range& range) {
    auto it = reply.find(replyKey);
    field = fallback;
    if (it != reply.end()) {
        const double v = replyNumber(*it).value_or(0.0);
        if (plays(v, fallback, range, replyKey)) field = static_cast<float>(v);
    }
    PlayerPrefs::SetFloat(key, field);
}

}  // namespace

std::string BaseManager::CaseUrl(std::string_view baseAddress, std::string_view deviceId, int language) {
    return engine::BuildUrl(
        baseAddress, kCasePath,
        {{"action", "firstdata"}, {"id", std::string(deviceId)}, {"lang", std::to_string(language)}});
}

std::string BaseManager::caseRequestUrl(int language) {
    // No configured server gives an empty address, which fails at once and
    // settles the local case like any failed request.
    return CaseUrl(engine::Settings::GetString(engine::Settings::kConfigServerUrl),
                   engine::SystemInfo::deviceUniqueIdentifier(), language);
}

void BaseManager::GetJsonCase(std::string url) {
    StartCoroutine(caseRoutine(std::move(url)));
}

engine::Routine BaseManager::caseRoutine(std::string url) {
    engine::WebRequest www = engine::WebRequest::Get(url);
    co_await www;
    // The answer is stored after the pause; an exit meanwhile waits for it.
    PlayerPrefs::DueSave due;
    co_await engine::WaitForSeconds(0.5f);
    if (updated != 0) co_return;
    if (www.isError()) {
        SetBaseData();
        // The engine's error texts never carry the address (it holds the device id).
        Debug::Log(www.error());
        co_return;
    }
    ApplyCaseReply(www.text());
}

void BaseManager::ApplyCaseReply(const std::string& text) {
    json reply = json::parse(text, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        SetBaseData();
        return;
    }
    storeInt(reply, "gradeCase", "gradeCase", 0, gradeCase);
    storeFloat(reply, "compare", "casevalue", 1.0f, casevalue, caserange::kCaseValue);
    storeFloat(reply, "addvalue", "addvalue", 0.0f, addvalue, caserange::kAddValue);
    storeInt(reply, "slevel", "slevel", 5, slevel, &caserange::kFirstLevel);
    storeInt(reply, "adtime", "adRestTime", 0, adRestTime);
    storeInt(reply, "ai", "useai", 0, useai);
    storeInt(reply, "coin", "usecoin", 0, usecoin);
    storeInt(reply, "infinity", "infinity", 0, infinity);
    storeFloat(reply, "gravity", "gravity", 0.0f, gravity, caserange::kGravity);
    storeInt(reply, "uhelix", "uhelix", 0, uhelix);
    storeInt(reply, "roll", "roll", 0, roll);
    updated = 1;
    PlayerPrefs::SetInt("updated", 1);
    if (gradeCase == 0) SetBaseData();
}

float BaseManager::LoadCaseFloat(const char* key, float fallback, const caserange::Range& range) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    const float v = PlayerPrefs::GetFloat(key, fallback);
    if (range.holds(v)) return v;
    // Removed, so that the next load reads the default without a word.
    Debug::LogWarning(std::string("[BaseManager] stored ") + key + " " + numberText(v) + " is outside " +
                      numberText(range.low) + " to " + numberText(range.high) + "; it reads as " +
                      numberText(fallback));
    PlayerPrefs::DeleteKey(key);
    return fallback;
}

int BaseManager::LoadCaseInt(const char* key, int fallback, const caserange::Range& range) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    const int v = PlayerPrefs::GetInt(key, fallback);
    if (range.holds(v)) return v;
    Debug::LogWarning(std::string("[BaseManager] stored ") + key + " " + std::to_string(v) + " is outside " +
                      numberText(range.low) + " to " + numberText(range.high) + "; it reads as " +
                      std::to_string(fallback));
    PlayerPrefs::DeleteKey(key);
    return fallback;
}

void BaseManager::loadCaseDefaults() {
    const bool chinese = LanguageManager::CurrentLanguageIndex() == LanguageManager::kSimplifiedChinese;
    slevel = LoadCaseInt("slevel", chinese ? 5 : 10, caserange::kFirstLevel);
    casevalue = LoadCaseFloat("casevalue", chinese ? 0.5f : 0.8f, caserange::kCaseValue);
    addvalue = LoadCaseFloat("addvalue", chinese ? 1.0f : 0.0f, caserange::kAddValue);
}

void BaseManager::SetBaseData() {
    loadCaseDefaults();
    gradeCase = 0;
    PlayerPrefs::SetInt("gradeCase", gradeCase);
    roll = 1;
    PlayerPrefs::SetInt("roll", roll);
    adRestTime = -1;
    PlayerPrefs::SetInt("adRestTime", adRestTime);
    useai = 0;
    PlayerPrefs::SetInt("useai", useai);
    infinity = 0;
    PlayerPrefs::SetInt("infinity", infinity);
    uhelix = 0;
    PlayerPrefs::SetInt("uhelix", uhelix);
    usecoin = 0;
    PlayerPrefs::SetInt("usecoin", usecoin);
    gravity = 0.f;
    PlayerPrefs::SetFloat("gravity", gravity);
    updated = 1;
    PlayerPrefs::SetInt("updated", updated);
}

void BaseManager::GetCase(std::string url) {
    StartCoroutine(bareCaseRoutine(std::move(url)));
}

engine::Routine BaseManager::bareCaseRoutine(std::string url) {
    engine::WebRequest www = engine::WebRequest::Get(url);
    co_await www;
    co_await engine::WaitForSeconds(1.f);
    if (www.isError()) {
        Debug::Log(www.error());
        co_return;
    }
    std::optional<int> n = engine::fmt::ParseInt(www.text());
    if (n && *n >= 0 && *n != gradeCase) {
        gradeCase = currentLevel != 0 ? 0 : *n;
        PlayerPrefs::SetInt("gradeCase", gradeCase);
    }
}
