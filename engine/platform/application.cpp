/*
 * Supplies fixed identity strings and two settings, a language override and a reachability value,
 * kept together in one AppState. systemLanguage() reads the override and the environment afresh at
 * each call, so a change shows at the next query.
 */
#include "engine/platform/application.h"

#include <cstdlib>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace engine {

namespace {
struct AppState {
    std::string languageOverride;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

AppState& state() {
    return launch::KeptState<AppState>();
}

std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset: with LC_ALL empty, LC_MESSAGES missing and
        // LANG=fr_FR, the result is fr_FR.
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return {};
}
}  // namespace

const std::string& Application::identifier() {
    static const std::string id = "org.zandorin.game";
    return id;
}

const std::string& Application::version() {
    static const std::string v = "1.09";
    return v;
}

const std::string& Application::productName() {
    static const std::string name = "Zandorin";
    return name;
}

SystemLanguage Application::systemLanguage() {
    const std::string& forced = state().languageOverride;
    return LanguageFromLocale(forced.empty() ? environmentLocale() : forced);
}

void Application::setLanguageOverride(const std::string& locale) {
    if (!locale.empty() && LanguageFromLocale(locale) == SystemLanguage::Unknown)
        log::warning("--lang " + locale + " names no language the game knows");
    // An unknown locale is stored despite the warning, so systemLanguage() then answers Unknown
    // and does not consult the environment.
    state().languageOverride = locale;
}

NetworkReachability Application::internetReachability() {
    return state().reachability;
}

void Application::setInternetReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

}  // namespace engine
