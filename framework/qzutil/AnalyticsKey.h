/*
 * Shared parameter names for analytics events, as compile-time strings without state. Their case
 * is not uniform: Device is "DEVICE", while the others are written like "Count".
 */
#pragma once

namespace qzutil {

struct AnalyticsKey {
    static constexpr const char* Name = "Name";
    static constexpr const char* Type = "Type";
    static constexpr const char* Value = "Value";
    static constexpr const char* Message = "Message";
    static constexpr const char* Device = "DEVICE";
    static constexpr const char* Count = "Count";
    static constexpr const char* Description = "Description";
    static constexpr const char* Level = "Level";
    static constexpr const char* Result = "Result";
};

}  // namespace qzutil
