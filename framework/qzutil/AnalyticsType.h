/*
 * Event category names; the base provider logs its start-up event under LOG.
 */
#pragma once

namespace qzutil {

struct AnalyticsType {
    static constexpr const char* LOG = "LOG";
    static constexpr const char* ADS = "ADS";
    static constexpr const char* GAME = "GAME";
};

}  // namespace qzutil
