#pragma once
// The Plexora store SDK: banner, interstitial and rewarded-video adverts,
// reward-badge impressions and level events. This build carries the desktop
// stand-in, a component on a kept object that the game makes from its SDK
// template; Plexora::Instance() finds it.
//
// Desktop behaviour, honest and visible:
//   - an advert loads a moment after its load call while online (never
//     offline) and is ready while online; readiness is false before init;
//   - an SDK initialised online has warmed up: the first rewarded unit it
//     is asked about or told to load has its video cached already;
//   - a rewarded video is an on-screen panel saying it is simulated; it closes
//     itself after a few seconds and then reports the reward, exactly once;
//     an interstitial is a shorter panel; the banner a strip at the bottom
//     (the panels come from PlexoraPanels on the same object; without it the
//     adverts still run, unseen);
//   - while a full-screen advert is up the game loses focus and is paused,
//     as on a phone, and gets both back when it closes;
//   - a shown advert's unit loads again by itself after it closes.
// Every listener callback arrives on the main thread in a later frame, never
// inside the call. Every call and callback is appended to "plexora.jsonl" in
// the data folder.
//
// Listener callbacks may outlive the scene that asked for them: capture
// Ref<> handles, not raw pointers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

enum class PlexoraEnv { Prod, Test };

struct PlexoraInitConfig {
    PlexoraEnv env = PlexoraEnv::Prod;
    bool isMainProcess = true;
    std::string mainHostClass;
    std::string channel;
    bool isEUAgreed = false;
};

struct PlexoraShowListener {
    std::function<void(const std::string& unitId, int errorCode, const std::string& errorMessage)>
        onShowFailed;
    std::function<void(const std::string& unitId, const std::string& source)> onImpression;
    std::function<void(const std::string& unitId, const std::string& source)> onClicked;
    std::function<void(const std::string& unitId, const std::string& source)> onRewarded;
    std::function<void(const std::string& unitId, const std::string& source, bool rewardEarned)> onClosed;
};

class Plexora : public Component {
public:
    static constexpr const char* kLogFileName = "plexora.jsonl";
    // The advert source every callback names here.
    static constexpr const char* kSource = "simulated";
    // onShowFailed codes.
    static constexpr int kErrorNotInitialized = 1;
    static constexpr int kErrorNotReady = 2;
    static constexpr int kErrorAlreadyShowing = 3;
    static constexpr int kErrorShowFailed = 4;

    // The live SDK object, or null before one is made.
    static Plexora* Instance();

    Plexora();
    ~Plexora() override;

    void init(const PlexoraInitConfig& config);
    void setEnv(const std::string& env);  // "Prod" or "Test"

    void preloadBannerAd(const std::string& unitId);
    // Gravity 1 puts the banner at the bottom of the screen, anything else at the top.
    void showBanner(const std::string& unitId, int gravity);
    // Takes the banner off the screen until the next showBanner.
    void hideBanner(const std::string& unitId);

    void loadInterstitialAd(const std::string& unitId);
    bool isInterstitialAdReady(const std::string& unitId, const std::string& scenePlacement);
    void showInterstitialAd(const std::string& unitId, const PlexoraShowListener& listener);

    void loadRewardedAd(const std::string& unitId);
    bool isRewardedAdReady(const std::string& unitId, const std::string& scenePlacement);
    bool isRewardedAdReady(const std::string& unitId, const std::string& scenePlacement,
                           const std::string& subPlacement);
    void showRewardedAd(const std::string& unitId, const PlexoraShowListener& listener);

    void showRewardedBadgeView(const std::string& scenePlacement, const std::string& subPlacement);
    void gameLevelStart(const std::string& level);
    void gameLevelEnd(const std::string& level);

    bool initialized() const { return initialized_; }
    PlexoraEnv env() const { return env_; }

    // What is on screen, for the panels.
    enum class AdKind { None, Rewarded, Interstitial };
    struct Screen {
        AdKind showing = AdKind::None;
        std::string unitId;
        float secondsLeft = 0;       // until the advert closes itself
        bool rewardFollows = false;  // a rewarded video that will report the reward
        bool banner = false;
        int bannerGravity = 1;
    };
    const Screen& screen() const { return screen_; }
    // Runs whenever the advert shown, the whole seconds it has left or the
    // banner changes.
    int addScreenObserver(std::function<void()> observer);
    void removeScreenObserver(int id);

    // The desktop simulation. Tests script it; it applies to every SDK object.
    enum class RewardedOutcome { Earned, ClosedEarly, FailedToShow };
    struct Simulation {
        float loadSeconds = 1.5f;          // from a load call to ready
        float rewardedSeconds = 5.f;       // a rewarded video, start to close
        float interstitialSeconds = 2.5f;  // an interstitial
        // The first rewarded video is cached by the time init returns online.
        bool warmStart = true;
        RewardedOutcome rewardedOutcome = RewardedOutcome::Earned;
        bool pauseGame = true;  // focus and pause events around full-screen adverts
        // A faulty SDK that reports closed twice; the second never reaches the listener.
        bool duplicateClosed = false;
        // Scripted readiness of rewarded placement pairs, over the loading state
        // (sub-placement "" for a check without one). A pair scripted true
        // counts as a loaded video of its unit.
        std::map<std::string, bool> rewardedReady;
        void setRewardedReady(const std::string& unitId, const std::string& scenePlacement,
                              const std::string& subPlacement, bool ready);
        std::optional<bool> rewardedReadyFor(const std::string& unitId, const std::string& scenePlacement,
                                             const std::string& subPlacement) const;
        bool anyRewardedScriptedReady(const std::string& unitId) const;
    };
    static Simulation& simulation();

    // Frame work: loads finishing, adverts closing. Run by an Input-phase hook.
    void tick(double dt);

private:
    struct Unit {
        bool loading = false;
        bool loaded = false;
        double readyAt = 0;
    };
    struct Showing {
        AdKind kind = AdKind::None;
        std::string unitId;
        PlexoraShowListener listener;
        RewardedOutcome outcome = RewardedOutcome::Earned;
        int shownFrame = 0;
        double closeAt = 0;
        bool opened = false;
        bool closedDelivered = false;
    };

    bool ready(const std::string& call);  // logs the refusal before init
    // A rewarded unit's state, the warm video's unit loaded from the start.
    Unit& rewardedUnit(const std::string& unitId);
    void startLoad(Unit& unit);
    bool online() const;
    void show(AdKind kind, const std::string& unitId, const PlexoraShowListener& listener);
    void failShow(const std::string& unitId, const PlexoraShowListener& listener, int code,
                  const std::string& message);
    void open();
    void close();
    void deliverClosed(const std::shared_ptr<Showing>& s, bool earned);
    void refreshScreen();
    void notifyScreen();

    bool initialized_ = false;
    bool warm_ = false;  // the warm video is still to be handed to a unit
    PlexoraEnv env_ = PlexoraEnv::Prod;
    double now_ = 0;
    std::map<std::string, Unit> interstitials_;
    std::map<std::string, Unit> rewarded_;
    Unit banner_;
    std::string bannerUnit_;
    bool bannerWanted_ = false;
    int bannerGravity_ = 1;
    std::shared_ptr<Showing> showing_;
    Screen screen_;
    std::map<int, std::function<void()>> observers_;
    int nextObserver_ = 1;
};

}  // namespace engine
