/*
 * Identifier strings for the analytics providers, one constant each. These are plain character
 * pointers, so compare their text, for example through std::string, since == on two pointers
 * compares addresses.
 */
#pragma once

namespace qzutil {

struct AnalyticsProviderId {
    static constexpr const char* BASE = "BASE_ANALYTICS_PROVIDER";
    static constexpr const char* FIREBASE = "Firebase_Analytics_Provider";
    static constexpr const char* FACEBOOK = "Facebook_Analytics_Provider";
    static constexpr const char* FABRIC = "Fabric_Analytics_Provider";
    static constexpr const char* UMENG = "Umeng_Analytics_Provider";
    static constexpr const char* APPSFLYER = "AppsFlyer_Analytics_Provider";
    static constexpr const char* ADJUST = "Adjust_Analytics_Provider";
};

}  // namespace qzutil
