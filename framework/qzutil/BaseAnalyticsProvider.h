#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/datetime.h"
#include "engine/core/routine.h"
#include "framework/qzutil/IAnalyticsProvider.h"

namespace qzutil {

class BaseAnalyticsProvider : public IAnalyticsProvider {
public:
    BaseAnalyticsProvider();

    std::string providerId() const override = 0;
    virtual std::string providerName() const = 0;
    bool Initialize() override = 0;
    // A routine for a Behaviour to run once the provider is up.
    virtual engine::Routine PostInitialized();
    virtual bool OnInitialize();
    virtual void SetUserProperty(const std::string& key, const std::string& value);
    virtual bool CheckUserRetention();
    virtual void LogEvent_Retention_Daily(int day);
    virtual void LogEvent_Retention_Weekly(int week);
    bool LogEvent(const std::string& name, const std::string& key, const std::any& value) override;
    bool LogEvent(const std::string& name, const AnalyticsParams& params) override;

    engine::DateTime localFirstAppOpenedTime() const { return _localFirstAppOpenedTime; }
    void SetLocalFirstAppOpenedTime(engine::DateTime time) { _localFirstAppOpenedTime = time; }
    bool initialized() const { return _initialized; }

    // int, unsigned short, unsigned int, long and unsigned long values.
    static std::optional<int64_t> TryValueToInteger(const std::any& value);
    // float and double values.
    static std::optional<double> TryValueToFloat(const std::any& value);

protected:
    bool _initialized = false;
    engine::DateTime _localFirstAppOpenedTime;
};

}  // namespace qzutil
