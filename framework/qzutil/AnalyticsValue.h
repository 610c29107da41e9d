/*
 * Text values for analytics parameters; OK, FAIL and ERROR are strings here, integers in
 * AnalyticsLevelResult.
 */
#pragma once

namespace qzutil {

struct AnalyticsValue {
    static constexpr const char* OK = "OK";
    static constexpr const char* FAIL = "FAIL";
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* IGNORE = "IGNORE";
    static constexpr const char* LEVEL = "LEVEL";
};

}  // namespace qzutil
