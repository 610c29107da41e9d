#pragma once
// The game's settings: server addresses, advert unit identifiers, the
// statistics application key, the store environment, the web timeout.
//
// Three layers, the later winning: the shipped defaults (resources/
// settings.json, which names every setting and its type), the user's file
// (<data folder>/settings.json), and the --set key=value pairs given to Load.
// A key the shipped file does not name is refused, and so is a value of
// another type than its reader expects (in the shipped file too, which then
// leaves the reader's own default: empty text, or 10 seconds) and a number
// that is not finite; a number outside its bounds takes the nearest bound.
// The log names the key, never a value (keys and addresses may be private).
//
// A base address left empty means no server: requests to it fail at once,
// which the game treats like any failed request.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Settings {
public:
    static constexpr const char* kResourceName = "settings";  // resources/settings.json
    static constexpr const char* kUserFileName = "settings.json";

    // Names of the settings the game reads.
    static constexpr const char* kConfigServerUrl = "configServerUrl";
    static constexpr const char* kStatsServerUrl = "statsServerUrl";
    static constexpr const char* kInterstitialUnitId = "interstitialUnitId";
    static constexpr const char* kRewardedUnitId = "rewardedUnitId";
    static constexpr const char* kBannerUnitId = "bannerUnitId";
    static constexpr const char* kStatsAppKey = "statsAppKey";
    static constexpr const char* kStoreEnv = "storeEnv";
    static constexpr const char* kAndroidMainActivity = "androidMainActivity";
    static constexpr const char* kWebTimeoutSeconds = "webTimeoutSeconds";

    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // (Re)loads all three layers; the app calls it at start with its --set
    // pairs. The first read loads without overrides when nobody did.
    static void Load(const Pairs& overrides = {});

    // A string setting, or a number setting in its text form; empty when unknown.
    static std::string GetString(std::string_view key);
    // A number setting; the fallback when unknown or not a number.
    static double GetNumber(std::string_view key, double fallback = 0);
    static bool Has(std::string_view key);
    static std::vector<std::string> Keys();

    // One more override until the next Load (the same checks as --set).
    static bool Set(std::string_view key, std::string_view value);
};

}  // namespace engine
