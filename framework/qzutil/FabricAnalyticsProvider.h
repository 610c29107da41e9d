#pragma once
#include "framework/qzutil/AnalyticsProviderId.h"
#include "framework/qzutil/AnalyticsProviderName.h"
#include "framework/qzutil/BaseAnalyticsProvider.h"

namespace qzutil {

// A provider that only writes console lines; nothing is sent anywhere.
class FabricAnalyticsProvider : public BaseAnalyticsProvider {
public:
    std::string providerId() const override { return _providerId; }
    std::string providerName() const override { return AnalyticsProviderName::FABRIC; }
    bool Initialize() override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void LogEvent_Retention_Daily(int day) override;
    bool LogEvent(const std::string& name, const AnalyticsParams& params) override;
    using BaseAnalyticsProvider::LogEvent;

    // The event name a level report would carry ("level_" and three digits),
    // or empty when the parameters are not a level report.
    static std::string LevelEventName(const AnalyticsParams& params);

private:
    std::string _providerId = AnalyticsProviderId::FABRIC;
};

}  // namespace qzutil
