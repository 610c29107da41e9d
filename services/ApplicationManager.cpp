/*
 * Starts the statistics client and the store SDK, then decides for each advert request whether it
 * may reach the screen. OnPreInitialize() must run first, because it fills the unit identifiers
 * that the readiness checks and shows read later. The SDK object is looked up afresh on each use
 * and may be absent, in which case adverts count as not ready and the game goes on. Rewarded
 * videos pass through ShowRewardedVideo(), which hands the SDK a listener from RewardedListener();
 * the reward is paid from that listener's closed callback, long after the show call returned.
 */
#include "services/ApplicationManager.h"

#include <memory>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "services/ADButton.h"
#include "services/ShowSdkData.h"
#include "ui/UIManager.h"

using engine::Plexora;
using engine::PlexoraShowListener;
using engine::Settings;

std::string ApplicationManager::initUnitId;
std::string ApplicationManager::rewardedUnitId;
bool ApplicationManager::bannerIsShow = false;
// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept = engine::launch::Keep(
    ApplicationManager::initUnitId, ApplicationManager::rewardedUnitId, ApplicationManager::bannerIsShow);

// The values follow the struct's order: caller, scene placement, sub-placement, reward code,
// offline check, not-ready tip, log line, then the daily coin limit, which is false where it is
// left out.
const ApplicationManager::RewardedPlacement ApplicationManager::kLifeUp = {
    "seeAdGetRevive", "GameScene", "LifeUp", 3, true, false, "No3"};
const ApplicationManager::RewardedPlacement ApplicationManager::kMoreCoin = {
    "UIManager.x5Coin", "GameScene", "MoreCoin", 9, true, true, "No9"};
const ApplicationManager::RewardedPlacement ApplicationManager::kTenTimesReward = {
    "LevelRewardControlB.getRewardX10", "RewardScene", "TenTimesReward", 10, false, false, "No10"};
// Shares code 11 with kMoreCoin200, so the code alone does not tell a dispatcher which of the two
// was watched.
const ApplicationManager::RewardedPlacement ApplicationManager::kMoreSkinCoin200 = {
    "UIManager.Add200Coin", "GameScene", "MoreSkinCoin200", 11, true, true, "showReward !isAdReady11", true};
const ApplicationManager::RewardedPlacement ApplicationManager::kMoreCoin200 = {
    "adcoin200", "GameScene", "MoreCoin200", 11, false, false, "No11", true};
const ApplicationManager::RewardedPlacement ApplicationManager::kGetSkin = {
    "UIManager.UnlockSkin", "SkinScene", "GetSkin", 12, false, false, "No12"};

const std::array<const ApplicationManager::RewardedPlacement*, 6>& ApplicationManager::RewardedPlacements() {
    static const std::array<const RewardedPlacement*, 6> all = {
        &kLifeUp, &kMoreCoin, &kTenTimesReward, &kMoreSkinCoin200, &kMoreCoin200, &kGetSkin};
    return all;
}

std::string ApplicationManager::BANNER_UNIT_ID() {
    return Settings::GetString(Settings::kBannerUnitId);
}

namespace {

// The comparison is exact: "test" in lower case, or an empty setting, logs the warning and counts
// as "Prod".
std::string storeEnv() {
    std::string env = Settings::GetString(Settings::kStoreEnv);
    if (env == "Prod" || env == "Test") return env;
    engine::log::warning("[ApplicationManager] unknown store environment setting, Prod used");
    return "Prod";
}

// Used for interstitials, where no game state hangs on how the show ends, so the five callbacks do
// nothing.
PlexoraShowListener silentListener() {
    PlexoraShowListener l;
    l.onShowFailed = [](const std::string&, int, const std::string&) {};
    l.onImpression = [](const std::string&, const std::string&) {};
    l.onClicked = [](const std::string&, const std::string&) {};
    l.onRewarded = [](const std::string&, const std::string&) {};
    l.onClosed = [](const std::string&, const std::string&, bool) {};
    return l;
}

}  // namespace

Plexora* ApplicationManager::sdk() {
    return Plexora::Instance();
}

void ApplicationManager::makeSdkObject() {
    // The screen controller names the SDK's template (a prefab).
    const UIManager* ui = UIManager::Instance();
    // Without a screen controller the name stays empty and takes the same way out as an unknown
    // prefab.
    const std::string name = ui ? ui->sdkTemplate : std::string();
    engine::World& world = engine::World::Get();
    if (name.empty() || !world.HasPrefab(name)) {
        engine::log::warning("[ApplicationManager] no store SDK template: adverts are off");
        return;
    }
    // The object has to outlive scene loads, since sdk() asks for the living instance at each
    // advert call.
    if (engine::GameObject* go = world.Instantiate(name)) engine::DontDestroyOnLoad(go);
}

bool ApplicationManager::OnPreInitialize() {
    if (!ApplicationT::OnPreInitialize()) return false;

    // Read before the SDK is looked for, so both identifiers are set even when the early return
    // below is taken.
    initUnitId = Settings::GetString(Settings::kInterstitialUnitId);
    rewardedUnitId = Settings::GetString(Settings::kRewardedUnitId);

    engine::VexalonGA::SetAppProfile("appKey", Settings::GetString(Settings::kStatsAppKey));
    engine::VexalonGA::SetAppProfile("appName", kAppName);
    engine::VexalonGA::SetAppProfile("version", kStatsVersion);
    engine::VexalonGA::Init();

    // A template is instantiated only when no instance exists yet. The lookup is repeated
    // afterwards because makeSdkObject() may give up; a missing SDK still returns true, so the
    // facade itself starts.
    if (!sdk()) makeSdkObject();
    Plexora* plexora = sdk();
    if (!plexora) return true;

    const std::string env = storeEnv();
    engine::PlexoraInitConfig config;
    // storeEnv() yields only "Prod" or "Test", so everything that is not "Test" here is "Prod".
    config.env = env == "Test" ? engine::PlexoraEnv::Test : engine::PlexoraEnv::Prod;
    config.isMainProcess = true;
    config.mainHostClass = Settings::GetString(Settings::kAndroidMainActivity);
    config.channel = kChannel;
    config.isEUAgreed = false;
    plexora->init(config);
    engine::PlayerPrefs::SetString(kEnvPrefsKey, env);
    plexora->setEnv(env);
    return true;
}

bool ApplicationManager::RewardedVideoReady() {
    ApplicationManager* ads = qzutil::SingletonManager<ApplicationManager>::Singleton();
    return ads && ads->isRewardVideoAdReady();
}

bool ApplicationManager::isRewardVideoAdReady() {
    Plexora* plexora = sdk();
    return plexora && plexora->isRewardedAdReady(rewardedUnitId, kLoopPlacement);
}

// The StartGame flag is cleared ahead of the early returns, so it is reset even when no advert is
// shown.
void ApplicationManager::ShowInterstitial() {
    // Coming back from the advert is no new look at the badges.
    ShowSdkData::StartGame = false;
    // Adverts bought away stay away, interstitials included.
    if (BaseManager::isNoAds) return;
    Plexora* plexora = sdk();
    if (!plexora || !plexora->isInterstitialAdReady(initUnitId, kLevelEndPlacement)) {
        engine::log::info("showInterstitial !isAdReady");
        return;
    }
    plexora->showInterstitialAd(initUnitId, silentListener());
}

bool ApplicationManager::isInterstitialAdReady() {
    Plexora* plexora = sdk();
    return plexora && plexora->isInterstitialAdReady(initUnitId, kLevelStartPlacement);
}

bool ApplicationManager::showInterstitialAd() {
    if (!isInterstitialAdReady()) return false;
    // sdk() needs no null check here: isInterstitialAdReady() returns true only when the SDK
    // object exists.
    sdk()->showInterstitialAd(initUnitId, silentListener());
    return true;
}

void ApplicationManager::ShowBanner() {
    if (BaseManager::isNoAds) return;
    if (Plexora* plexora = sdk()) plexora->showBanner(BANNER_UNIT_ID(), 1);
}

void ApplicationManager::HideBanner() {
    // isNoAds is not consulted, since the banner must also go away once that flag is set.
    if (Plexora* plexora = sdk()) plexora->hideBanner(BANNER_UNIT_ID());
}

// Builds the listener for one show. The reward waits for the closed callback, which carries the
// earned flag, so onRewarded stays empty and nothing is paid while the video still covers the
// game.
PlexoraShowListener ApplicationManager::RewardedListener(int code, std::function<void(int code)> onEarned) {
    // Shared by the callbacks of this one show: the first closed (or failed)
    // callback ends it, so a repeated or stray closed callback grants nothing.
    auto open = std::make_shared<bool>(true);
    // A copy, so the closed callback compares with the unit that was current when the listener was
    // built, whatever rewardedUnitId holds later.
    const std::string unit = rewardedUnitId;
    PlexoraShowListener l;
    l.onShowFailed = [open](const std::string&, int, const std::string&) { *open = false; };
    l.onImpression = [](const std::string&, const std::string&) {};
    l.onClicked = [](const std::string&, const std::string&) {};
    l.onRewarded = [](const std::string&, const std::string&) {};
    l.onClosed = [open, unit, code, onEarned = std::move(onEarned)](const std::string& unitId,
                                                                    const std::string&, bool rewardEarned) {
        // A callback for another unit returns with the show still open. The first matching one
        // closes it, earned or not: after a close with rewardEarned false, a second close with
        // true finds *open false and pays nothing.
        if (!*open || unitId != unit) return;
        *open = false;
        // An empty onEarned is accepted; the show then ends without a reward call.
        if (rewardEarned && onEarned) onEarned(code);
    };
    return l;
}

// The checks run in a fixed order, daily limit, network, readiness, and the first refusal decides
// the result. With three coin videos claimed and no network, kMoreCoin200 gives LimitReached, not
// Offline. A refusal never calls onEarned.
ApplicationManager::RewardedShow ApplicationManager::ShowRewardedVideo(
    const RewardedPlacement& placement, std::function<void(int code)> onEarned) {
    if (placement.dailyCoinLimit && BaseManager::daycoin >= ADButton::kDailyCoinAdverts) {
        engine::log::info(std::string(placement.caller) + ": today's coin videos are all claimed");
        return RewardedShow::LimitReached;
    }
    if (placement.offlineCheck && LevelManager::isOffline()) return RewardedShow::Offline;
    Plexora* plexora = sdk();
    // Asks with the placement's own pair, while RewardedVideoReady() asks with "loop", so a button
    // that was shown on that check can still end in NotReady.
    if (!plexora ||
        !plexora->isRewardedAdReady(rewardedUnitId, placement.scenePlacement, placement.subPlacement)) {
        engine::log::info(placement.notReadyLog);
        return RewardedShow::NotReady;
    }
    plexora->showRewardedAd(rewardedUnitId, RewardedListener(placement.code, std::move(onEarned)));
    // Shown means that the request was handed to the SDK. A later failure arrives through
    // onShowFailed, which closes the show without calling onEarned.
    return RewardedShow::Shown;
}
