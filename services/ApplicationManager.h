#pragma once
// The advert facade: the game's one door to the store SDK and the statistics
// client. The screen controller's wake makes it once per launch under the
// kept root "SingletonManager[KEEP]", so both start once although every level
// reloads the scene.
//
// Every rewarded advert takes the same road (ShowRewardedVideo): optional
// offline refusal, readiness for the caller's placement pair, then the video
// with a listener whose closed callback dispatches the caller's reward code
// only when the reward was earned, and at most once per shown video.
#include <array>
#include <functional>
#include <string>

#include "engine/platform/plexora.h"
#include "framework/qzutil/ApplicationT.h"

class ApplicationManager : public qzutil::ApplicationT<ApplicationManager> {
public:
    // One rewarded-advert caller and what its button relies on.
    struct RewardedPlacement {
        const char* caller;
        const char* scenePlacement;
        const char* subPlacement;
        // Handed to the caller's dispatcher when the video closes with the reward earned.
        int code;
        // Refuses with the red "NONETWORK" tip before asking the SDK.
        bool offlineCheck;
        // The caller shows the red "ADNOTREADY" tip when no video is ready.
        bool notReadyTip;
        // Engine console line when no video is ready.
        const char* notReadyLog;
        // A coin video: refused once the day's three are claimed, since a
        // tap can come before the button's rule hides it.
        bool dailyCoinLimit = false;
    };
    static const RewardedPlacement kLifeUp;
    static const RewardedPlacement kMoreCoin;
    static const RewardedPlacement kTenTimesReward;
    static const RewardedPlacement kMoreSkinCoin200;
    static const RewardedPlacement kMoreCoin200;
    static const RewardedPlacement kGetSkin;
    static const std::array<const RewardedPlacement*, 6>& RewardedPlacements();

    // Readiness checks that name no pair.
    static constexpr const char* kLoopPlacement = "loop";
    static constexpr const char* kLevelEndPlacement = "itl_ame_level_end";
    static constexpr const char* kLevelStartPlacement = "itl_game_level_start";
    static constexpr const char* kAppName = "Zandorin";
    static constexpr const char* kStatsVersion = "1.09";
    static constexpr const char* kChannel = "goo";
    static constexpr const char* kEnvPrefsKey = "plexoraEnv";

    // Unit identifiers, from the settings at the facade's start.
    static std::string initUnitId;
    static std::string rewardedUnitId;
    static std::string BANNER_UNIT_ID();
    // True once the SDK's level-start event went out for the current attempt.
    static bool bannerIsShow;

    ApplicationManager() = default;

    // A rewarded video can be shown now (placement "loop").
    bool isRewardVideoAdReady();
    // The same asked of the facade, false while there is none.
    static bool RewardedVideoReady();
    // The level-end interstitial, shown only when one is ready.
    void ShowInterstitial();
    bool isInterstitialAdReady();
    bool showInterstitialAd();

    // The banner at the bottom, unless adverts were removed.
    static void ShowBanner();
    // Off the screen at once, as when adverts are bought away.
    static void HideBanner();

    enum class RewardedShow { LimitReached, Offline, NotReady, Shown };
    // The rewarded-advert road; the caller shows its own tip for Offline and
    // NotReady (the button of a reached limit hides itself within a second).
    // onEarned gets the placement's code, at most once.
    static RewardedShow ShowRewardedVideo(const RewardedPlacement& placement,
                                          std::function<void(int code)> onEarned);
    // The listener of one shown video: only a closed callback for the rewarded
    // unit, with the reward earned, and the first one after the show, grants.
    static engine::PlexoraShowListener RewardedListener(int code, std::function<void(int code)> onEarned);

protected:
    bool OnPreInitialize() override;

private:
    static engine::Plexora* sdk();
    static void makeSdkObject();
};
