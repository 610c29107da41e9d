/*
 * Answers the analytics calls with log lines for user properties and daily retention, while
 * LogEvent only reports whether Initialize has run. LevelEventName stands apart: it works from its
 * parameters alone and needs no initialised provider.
 */
#include "framework/qzutil/FabricAnalyticsProvider.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/qzutil/AnalyticsKey.h"
#include "framework/qzutil/AnalyticsValue.h"

namespace qzutil {

bool FabricAnalyticsProvider::Initialize() {
    engine::log::info("[Fabric SDK] Initialize ...");
    if (!_initialized) {
        _initialized = true;
        // The flag is already set, so a nested or repeated Initialize does not run this hook
        // twice. Its result is ignored.
        OnInitialize();
    }
    return true;
}

void FabricAnalyticsProvider::SetUserProperty(const std::string& key, const std::string& value) {
    engine::log::info("[AnalyticsSystemProvider] (" + providerName() + ") UserProperty : (" + key + ") " +
                      value);
}

void FabricAnalyticsProvider::LogEvent_Retention_Daily(int day) {
    engine::log::info("[AnalyticsSystemProvider] (" + providerName() + ") LogEvent : user_retention_" +
                      engine::fmt::Int(day) + "day");
}

std::string FabricAnalyticsProvider::LevelEventName(const AnalyticsParams& params) {
    auto name = params.find(AnalyticsKey::Name);
    if (name == params.end()) return {};
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A name held
    // as neither string type leaves kind empty.
    const std::string* text = std::any_cast<std::string>(&name->second);
    const char* const* literal = std::any_cast<const char*>(&name->second);
    const std::string kind = text ? *text : literal && *literal ? std::string(*literal) : std::string();
    if (kind != AnalyticsValue::LEVEL) return {};
    auto level = params.find(AnalyticsKey::Level);
    // A missing or non-integer level counts as 0: level 7 gives "level_007", no level gives
    // "level_000".
    auto number = level == params.end() ? std::nullopt : TryValueToInteger(level->second);
    return "level_" + engine::fmt::D(number.value_or(0), 3);
}

bool FabricAnalyticsProvider::LogEvent(const std::string&, const AnalyticsParams&) {
    // This back end sends nothing; a level report would be named by LevelEventName.
    return _initialized;
}

}  // namespace qzutil
