#pragma once
// An analytics back end. This build connects none; the framework's providers
// only write console lines.
#include <any>
#include <map>
#include <string>

namespace qzutil {

using AnalyticsParams = std::map<std::string, std::any>;

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual std::string providerId() const = 0;
    virtual bool Initialize() = 0;
    virtual bool LogEvent(const std::string& name, const std::string& key, const std::any& value) = 0;
    virtual bool LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace qzutil
