/*
 * Integer result codes; success is 100, while zero stands for NONE.
 */
#pragma once

namespace qzutil {

struct AnalyticsLevelResult {
    static constexpr int NONE = 0;
    static constexpr int OK = 100;
    static constexpr int FAIL = 1;
    static constexpr int ERROR = -1;
};

}  // namespace qzutil
