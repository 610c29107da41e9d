/*
 * Supplies default behaviour for an analytics provider that sends nothing itself. OnInitialize
 * logs the device model and then runs the retention check; the single-value LogEvent wraps its
 * pair and forwards to the parameter-set form. The TryValue helpers unpack a loosely typed value
 * into a number.
 */
#include "framework/qzutil/BaseAnalyticsProvider.h"

#include "engine/platform/system_info.h"
#include "framework/qzutil/AnalyticsKey.h"
#include "framework/qzutil/AnalyticsType.h"

namespace qzutil {

BaseAnalyticsProvider::BaseAnalyticsProvider() : _localFirstAppOpenedTime(engine::DateTime::Now()) {}

engine::Routine BaseAnalyticsProvider::PostInitialized() {
    // The co_await makes this function a coroutine; it ends after waiting one frame.
    co_await engine::NextFrame{};
}

bool BaseAnalyticsProvider::OnInitialize() {
    LogEvent(AnalyticsType::LOG, AnalyticsKey::Device, std::any(engine::SystemInfo::deviceModel()));
    CheckUserRetention();
    // The result of LogEvent is not looked at, so initialisation succeeds even when the event is
    // refused.
    return true;
}

void BaseAnalyticsProvider::SetUserProperty(const std::string&, const std::string&) {}

// Retention would be counted in days on the game's own clock (UTC+8) within
// the first week after the first open; no back end takes such a report here.
bool BaseAnalyticsProvider::CheckUserRetention() {
    return true;
}

void BaseAnalyticsProvider::LogEvent_Retention_Daily(int) {}
void BaseAnalyticsProvider::LogEvent_Retention_Weekly(int) {}

bool BaseAnalyticsProvider::LogEvent(const std::string& name, const std::string& key, const std::any& value) {
    return LogEvent(name, AnalyticsParams{{key, value}});
}

bool BaseAnalyticsProvider::LogEvent(const std::string&, const AnalyticsParams&) {
    // The event itself is ignored; the answer only tells whether the provider is initialised.
    return _initialized;
}

// any_cast matches the exact stored type and converts nothing, so each accepted type needs its own
// test. A short, a bool or a double gives nullopt.
std::optional<int64_t> BaseAnalyticsProvider::TryValueToInteger(const std::any& value) {
    if (auto* v = std::any_cast<int>(&value)) return *v;
    if (auto* v = std::any_cast<unsigned short>(&value)) return *v;
    if (auto* v = std::any_cast<unsigned int>(&value)) return *v;
    if (auto* v = std::any_cast<long>(&value)) return *v;
    if (auto* v = std::any_cast<long long>(&value)) return *v;
    if (auto* v = std::any_cast<unsigned long>(&value)) return static_cast<int64_t>(*v);
    return std::nullopt;
}

// Whole numbers are not accepted: an int 3 gives nullopt here but 3 from TryValueToInteger.
std::optional<double> BaseAnalyticsProvider::TryValueToFloat(const std::any& value) {
    if (auto* v = std::any_cast<float>(&value)) return *v;
    if (auto* v = std::any_cast<double>(&value)) return *v;
    return std::nullopt;
}

}  // namespace qzutil
