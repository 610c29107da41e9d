#pragma once
// The application as the platform describes it: identifier, version, product
// name, the system language and the network reachability.
#include <string>

#include "engine/platform/system_language.h"

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Application {
public:
    static const std::string& identifier();
    static const std::string& version();
    static const std::string& productName();

    // --lang wins; else the first set of LC_ALL, LC_MESSAGES and LANG.
    static SystemLanguage systemLanguage();
    // A locale name as --lang takes it ("fr", "zh_CN"); empty goes back to
    // the environment.
    static void setLanguageOverride(const std::string& locale);

    // A desktop counts as on a local network; --offline and tests set it.
    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
