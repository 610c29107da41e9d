/*
 * Short provider names, with the same constant names as AnalyticsProviderId but different text:
 * FIREBASE is "firebase" here, and only BASE is upper case.
 */
#pragma once

namespace qzutil {

struct AnalyticsProviderName {
    static constexpr const char* BASE = "BASE";
    static constexpr const char* FIREBASE = "firebase";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* FABRIC = "fabric";
    static constexpr const char* UMENG = "umeng";
    static constexpr const char* APPSFLYER = "appsflyer";
    static constexpr const char* ADJUST = "adjust";
};

}  // namespace qzutil
