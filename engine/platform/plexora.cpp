/*
 * Simulates loading and showing adverts on a clock that advances only in tick(), driven by an
 * Input-phase hook for the current instance. A load call just sets a unit's due time; a later tick
 * marks it loaded. show() either queues a failure through RunNextFrame() or leaves a Showing
 * record, which later ticks open and then close. refreshScreen() derives the panels' view from
 * this state and tells the observers. The Simulation settings are shared by all SDK objects, while
 * units, clock and screen belong to one object.
 */
#include "engine/platform/plexora.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/callbacks.h"
#include "engine/platform/json_lines.h"

namespace engine {

namespace {

using json = nlohmann::json;

Ref<Plexora>& instanceRef() {
    static Ref<Plexora> instance;
    return instance;
}

void record(json line) {
    // The caller's keys are merged over the frame number, so a line must not carry its own "frame"
    // key unless it means to replace it.
    json out = {{"frame", Time::frameCount()}};
    out.update(line);
    platform_detail::AppendJsonLine(Plexora::kLogFileName, out);
}

const char* envName(PlexoraEnv env) {
    return env == PlexoraEnv::Prod ? "Prod" : "Test";
}

const char* kindName(Plexora::AdKind kind) {
    switch (kind) {
        case Plexora::AdKind::Rewarded:
            return "rewarded";
        case Plexora::AdKind::Interstitial:
            return "interstitial";
        case Plexora::AdKind::None:
            break;
    }
    return "none";
}

std::string pairKey(const std::string& unit, const std::string& scene, const std::string& sub) {
    // The separator keeps scene "a" with sub "bc" apart from scene "ab" with sub "c", and lets a
    // unit be matched by prefix.
    return unit + '\x1f' + scene + '\x1f' + sub;
}

void ensureHook() {
    // The static makes the registration happen once, however many SDK objects are built. The hook
    // looks the instance up on each run, so it holds no pointer to an object that may be
    // destroyed. Unscaled time keeps loads and adverts moving when game time is slowed or stopped.
    static const int hook = World::Get().AddHook(Phase::Input, [] {
        if (Plexora* p = Plexora::Instance()) p->tick(Time::unscaledDeltaTime());
    });
    (void)hook;
}

}  // namespace

// ---- simulation script ------------------------------------------------------

Plexora::Simulation& Plexora::simulation() {
    return launch::KeptState<Simulation>();
}

void Plexora::Simulation::setRewardedReady(const std::string& unitId, const std::string& scenePlacement,
                                           const std::string& subPlacement, bool ready) {
    rewardedReady[pairKey(unitId, scenePlacement, subPlacement)] = ready;
}

std::optional<bool> Plexora::Simulation::rewardedReadyFor(const std::string& unitId,
                                                          const std::string& scenePlacement,
                                                          const std::string& subPlacement) const {
    auto it = rewardedReady.find(pairKey(unitId, scenePlacement, subPlacement));
    if (it == rewardedReady.end()) return std::nullopt;
    return it->second;
}

bool Plexora::Simulation::anyRewardedScriptedReady(const std::string& unitId) const {
    // Including the separator stops unit "ad1" from matching the keys of unit "ad10".
    const std::string prefix = unitId + '\x1f';
    for (const auto& [key, ready] : rewardedReady)
        if (ready && key.rfind(prefix, 0) == 0) return true;
    return false;
}

// ---- the SDK object ---------------------------------------------------------

Plexora* Plexora::Instance() {
    return instanceRef().get();
}

Plexora::Plexora() {
    ensureHook();
    // An object made while another is live does not replace it, and the hook ticks only the
    // registered one.
    if (!instanceRef().get()) instanceRef() = Ref<Plexora>(this);
}

Plexora::~Plexora() {
    // Destroying an object that was not registered must leave the live instance in place, hence
    // the comparison.
    if (instanceRef().uncheckedPointer() == this) instanceRef().reset();
}

bool Plexora::online() const {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

// Gate for the load and banner calls, which have no listener to tell. The show calls report the
// same condition through onShowFailed instead.
bool Plexora::ready(const std::string& call) {
    if (initialized_) return true;
    log::warning("[Plexora] " + call + " before init: ignored");
    return false;
}

void Plexora::init(const PlexoraInitConfig& config) {
    // Recorded before the repeat check, so the log also shows calls that are ignored.
    record({{"call", "init"},
            {"env", envName(config.env)},
            {"isMainProcess", config.isMainProcess},
            {"mainHostClass", config.mainHostClass},
            {"channel", config.channel},
            {"isEUAgreed", config.isEUAgreed}});
    if (initialized_) {
        log::warning("[Plexora] init called again: ignored");
        return;
    }
    initialized_ = true;
    env_ = config.env;
    // Decided once, here: after an offline init no warm video appears when the network returns,
    // and the first one has to be loaded.
    warm_ = simulation().warmStart && online();
    log::info("[Plexora] desktop stand-in ready: adverts are simulated");
}

void Plexora::setEnv(const std::string& env) {
    record({{"call", "setEnv"}, {"env", env}});
    if (env == "Prod")
        env_ = PlexoraEnv::Prod;
    else if (env == "Test")
        env_ = PlexoraEnv::Test;
    else
        log::warning("[Plexora] setEnv: unknown environment '" + env + "' ignored");
}

Plexora::Unit& Plexora::rewardedUnit(const std::string& unitId) {
    auto [it, made] = rewarded_.try_emplace(unitId);
    // Only a newly created unit can take the warm video, and taking it clears the flag. If "a" is
    // asked about first and "b" next, "a" is loaded at once and "b" must go through startLoad().
    if (made && warm_) {
        warm_ = false;
        it->second.loaded = true;
    }
    return it->second;
}

void Plexora::startLoad(Unit& unit) {
    // Repeated calls are harmless: a loaded unit stays loaded, and a load under way keeps its due
    // time. Started at clock 10 with 1.5 seconds to load, it is due at 11.5 even if asked for
    // again at 11.
    if (unit.loaded || unit.loading) return;
    unit.loading = true;
    unit.readyAt = now_ + simulation().loadSeconds;
}

void Plexora::preloadBannerAd(const std::string& unitId) {
    record({{"call", "preloadBannerAd"}, {"unit", unitId}});
    if (!ready("preloadBannerAd")) return;
    // A different unit discards the previous banner's load state. The same unit keeps it, so a
    // preload followed by showBanner() continues the one load.
    if (bannerUnit_ != unitId) banner_ = Unit{};
    bannerUnit_ = unitId;
    startLoad(banner_);
}

void Plexora::showBanner(const std::string& unitId, int gravity) {
    record({{"call", "showBanner"}, {"unit", unitId}, {"gravity", gravity}});
    if (!ready("showBanner")) return;
    if (bannerUnit_ != unitId) banner_ = Unit{};
    bannerUnit_ = unitId;
    startLoad(banner_);
    // This is only the wish. refreshScreen() shows the banner once it is also loaded and online,
    // so a banner still loading appears from a later tick.
    bannerWanted_ = true;
    bannerGravity_ = gravity;
    refreshScreen();
}

void Plexora::hideBanner(const std::string& unitId) {
    record({{"call", "hideBanner"}, {"unit", unitId}});
    if (!ready("hideBanner")) return;
    // The load state is kept, so a later showBanner() for the same unit can show it at once.
    bannerWanted_ = false;
    refreshScreen();
}

void Plexora::loadInterstitialAd(const std::string& unitId) {
    record({{"call", "loadInterstitialAd"}, {"unit", unitId}});
    if (!ready("loadInterstitialAd")) return;
    startLoad(interstitials_[unitId]);
}

bool Plexora::isInterstitialAdReady(const std::string& unitId, const std::string& scenePlacement) {
    // Asking never starts a load. Before init or offline, the test stops before the map lookup and
    // adds no entry.
    bool answer = initialized_ && online() && interstitials_[unitId].loaded;
    record(
        {{"call", "isInterstitialAdReady"}, {"unit", unitId}, {"scene", scenePlacement}, {"result", answer}});
    return answer;
}

void Plexora::showInterstitialAd(const std::string& unitId, const PlexoraShowListener& listener) {
    record({{"call", "showInterstitialAd"}, {"unit", unitId}});
    show(AdKind::Interstitial, unitId, listener);
}

void Plexora::loadRewardedAd(const std::string& unitId) {
    record({{"call", "loadRewardedAd"}, {"unit", unitId}});
    if (!ready("loadRewardedAd")) return;
    startLoad(rewardedUnit(unitId));
}

bool Plexora::isRewardedAdReady(const std::string& unitId, const std::string& scenePlacement) {
    bool answer = false;
    if (initialized_) {
        auto scripted = simulation().rewardedReadyFor(unitId, scenePlacement, "");
        // The optional tells "no script" from "scripted false": a scripted answer wins either way,
        // even offline or against a loaded unit. Without a script, online() is tested first, so an
        // offline query does not use up the warm video.
        answer = scripted ? *scripted : online() && rewardedUnit(unitId).loaded;
    }
    record({{"call", "isRewardedAdReady"}, {"unit", unitId}, {"scene", scenePlacement}, {"result", answer}});
    return answer;
}

bool Plexora::isRewardedAdReady(const std::string& unitId, const std::string& scenePlacement,
                                const std::string& subPlacement) {
    bool answer = false;
    if (initialized_) {
        auto scripted = simulation().rewardedReadyFor(unitId, scenePlacement, subPlacement);
        answer = scripted ? *scripted : online() && rewardedUnit(unitId).loaded;
    }
    record({{"call", "isRewardedAdReady"},
            {"unit", unitId},
            {"scene", scenePlacement},
            {"sub", subPlacement},
            {"result", answer}});
    return answer;
}

void Plexora::showRewardedAd(const std::string& unitId, const PlexoraShowListener& listener) {
    record({{"call", "showRewardedAd"}, {"unit", unitId}});
    show(AdKind::Rewarded, unitId, listener);
}

void Plexora::showRewardedBadgeView(const std::string& scenePlacement, const std::string& subPlacement) {
    // Like the two level events below, this only leaves a log line and therefore works before
    // init.
    record({{"call", "showRewardedBadgeView"}, {"scene", scenePlacement}, {"sub", subPlacement}});
}

void Plexora::gameLevelStart(const std::string& level) {
    record({{"call", "gameLevelStart"}, {"level", level}});
}

void Plexora::gameLevelEnd(const std::string& level) {
    record({{"call", "gameLevelEnd"}, {"level", level}});
}

// ---- showing adverts --------------------------------------------------------

void Plexora::failShow(const std::string& unitId, const PlexoraShowListener& listener, int code,
                       const std::string& message) {
    // Later, like every callback, and without this object: it may be gone by then.
    platform_detail::RunNextFrame([unitId, code, message, cb = listener.onShowFailed] {
        // Written at delivery, so the logged frame is that of the callback and not of the show
        // call.
        record({{"callback", "onShowFailed"}, {"unit", unitId}, {"code", code}, {"message", message}});
        if (cb) cb(unitId, code, message);
    });
}

void Plexora::show(AdKind kind, const std::string& unitId, const PlexoraShowListener& listener) {
    const Simulation& sim = simulation();
    // The order of the checks decides the error code: a request made while another advert is up
    // gets kErrorAlreadyShowing even if its own unit is not loaded.
    if (!initialized_) return failShow(unitId, listener, kErrorNotInitialized, "the SDK is not initialised");
    if (showing_) return failShow(unitId, listener, kErrorAlreadyShowing, "an advert is already showing");
    Unit& unit = kind == AdKind::Rewarded ? rewardedUnit(unitId) : interstitials_[unitId];
    bool available = online() && unit.loaded;
    // The show call names no placement, so any pair of this unit scripted true is enough, even
    // offline.
    if (kind == AdKind::Rewarded) available = available || sim.anyRewardedScriptedReady(unitId);
    if (!available) return failShow(unitId, listener, kErrorNotReady, "no advert is loaded");
    if (kind == AdKind::Rewarded && sim.rewardedOutcome == RewardedOutcome::FailedToShow)
        return failShow(unitId, listener, kErrorShowFailed, "the simulated advert failed to show");
    // The video is used up only after the last check; a simulated failure to show returns earlier
    // and leaves the unit loaded.
    unit.loaded = false;
    auto s = std::make_shared<Showing>();
    s->kind = kind;
    s->unitId = unitId;
    s->listener = listener;
    // An interstitial takes ClosedEarly so that it never earns a reward, whatever outcome is
    // scripted for rewarded videos.
    s->outcome = kind == AdKind::Rewarded ? sim.rewardedOutcome : RewardedOutcome::ClosedEarly;
    s->shownFrame = Time::frameCount();
    // Nothing is on screen yet: tick() opens the advert in a later frame, so onImpression cannot
    // run inside the show call. From here on, further shows are refused.
    showing_ = s;
}

void Plexora::open() {
    std::shared_ptr<Showing> s = showing_;
    s->opened = true;
    const Simulation& sim = simulation();
    float seconds = s->kind == AdKind::Rewarded ? sim.rewardedSeconds : sim.interstitialSeconds;
    // A player who closes a video early does so about halfway through.
    if (s->kind == AdKind::Rewarded && s->outcome == RewardedOutcome::ClosedEarly) seconds *= 0.5f;
    // Set before refreshScreen(), which works out the seconds left from it. A 5 second video
    // closed early and opened at clock 20 closes at 22.5.
    s->closeAt = now_ + seconds;
    refreshScreen();
    if (sim.pauseGame) {
        // Focus goes before the pause; close() undoes the two in reverse order.
        World::Get().SendApplicationFocus(false);
        World::Get().SendApplicationPause(true);
    }
    record({{"callback", "onImpression"}, {"unit", s->unitId}, {"kind", kindName(s->kind)}});
    if (auto& cb = s->listener.onImpression)
        platform_detail::Guarded("an advert callback", [&] { cb(s->unitId, kSource); });
}

void Plexora::deliverClosed(const std::shared_ptr<Showing>& s, bool earned) {
    if (s->closedDelivered) {
        log::warning("[Plexora] a second closed callback for one advert was dropped");
        record({{"dropped", "onClosed"}, {"unit", s->unitId}});
        return;
    }
    // Set before the listener runs. The flag lives in the Showing, so it limits onClosed to one
    // per advert and does not affect the next one.
    s->closedDelivered = true;
    record({{"callback", "onClosed"}, {"unit", s->unitId}, {"rewardEarned", earned}});
    if (auto& cb = s->listener.onClosed)
        platform_detail::Guarded("an advert callback", [&] { cb(s->unitId, kSource, earned); });
}

void Plexora::close() {
    // Taking the record out first lets a listener start another show from onRewarded or onClosed
    // without being refused as already showing. It also makes refreshScreen() report an empty
    // screen, while the local handle keeps the listener alive for the callbacks below.
    std::shared_ptr<Showing> s = std::move(showing_);
    showing_.reset();
    Unit& unit = s->kind == AdKind::Rewarded ? rewarded_[s->unitId] : interstitials_[s->unitId];
    // The unit was marked empty in show(), so this begins a fresh load for the next advert.
    startLoad(unit);
    refreshScreen();
    if (simulation().pauseGame) {
        World::Get().SendApplicationPause(false);
        World::Get().SendApplicationFocus(true);
    }
    const bool earned = s->kind == AdKind::Rewarded && s->outcome == RewardedOutcome::Earned;
    // The reward is reported before the close, so a listener that acts in onClosed has already had
    // onRewarded. Both come after the game has been resumed.
    if (earned) {
        record({{"callback", "onRewarded"}, {"unit", s->unitId}});
        if (auto& cb = s->listener.onRewarded)
            platform_detail::Guarded("an advert callback", [&] { cb(s->unitId, kSource); });
    }
    deliverClosed(s, earned);
    if (simulation().duplicateClosed) deliverClosed(s, earned);
}

void Plexora::tick(double dt) {
    now_ += dt;
    const bool on = online();
    auto progress = [&](Unit& u) {
        // A unit nobody asked to load is skipped, as is one whose time has not come.
        if (!u.loading || now_ < u.readyAt) return;
        if (!on) {
            // No fill without a network: try again a moment later.
            u.readyAt = now_ + simulation().loadSeconds;
            return;
        }
        u.loading = false;
        u.loaded = true;
    };
    for (auto& [id, u] : interstitials_) progress(u);
    for (auto& [id, u] : rewarded_) progress(u);
    progress(banner_);

    // One step per tick: an advert opened here is checked for closing on a later tick at the
    // earliest, even if its length is zero.
    if (showing_) {
        if (!showing_->opened) {
            if (Time::frameCount() > showing_->shownFrame) open();
        } else if (now_ >= showing_->closeAt) {
            close();
        }
    }
    // Run on every tick, because the countdown and a lost or restored network change the screen
    // without any SDK call.
    refreshScreen();
}

// ---- screen state for the panels ----------------------------------------------

int Plexora::addScreenObserver(std::function<void()> observer) {
    // Ids count upwards and are not reused, so removing an old id cannot take out a newer
    // observer.
    int id = nextObserver_++;
    observers_[id] = std::move(observer);
    return id;
}

void Plexora::removeScreenObserver(int id) {
    observers_.erase(id);
}

void Plexora::refreshScreen() {
    Screen next = screen_;
    // An accepted advert that has not opened yet counts as none, so panels appear only from open()
    // onwards.
    next.showing = showing_ && showing_->opened ? showing_->kind : AdKind::None;
    next.unitId = next.showing == AdKind::None ? std::string() : showing_->unitId;
    next.rewardFollows = next.showing == AdKind::Rewarded && showing_->outcome == RewardedOutcome::Earned;
    next.secondsLeft =
        next.showing == AdKind::None ? 0.f : static_cast<float>(std::max(0.0, showing_->closeAt - now_));
    next.banner = bannerWanted_ && banner_.loaded && online();
    next.bannerGravity = bannerGravity_;
    // Seconds are compared rounded up, so observers hear of the countdown about once a second: 4.9
    // to 4.1 is silent (both 5), 4.1 to 3.9 notifies (5 to 4).
    const bool changed = next.showing != screen_.showing || next.unitId != screen_.unitId ||
                         next.banner != screen_.banner || next.bannerGravity != screen_.bannerGravity ||
                         std::ceil(next.secondsLeft) != std::ceil(screen_.secondsLeft);
    // Stored before the observers run, so that screen() gives them the new state, and stored even
    // without a notice so that secondsLeft stays exact.
    screen_ = next;
    if (changed) notifyScreen();
}

void Plexora::notifyScreen() {
    // Working on a copy also means that an observer added during this pass is not called in it,
    // and one removed by another observer may still run once.
    auto observers = observers_;  // an observer may remove itself
    for (auto& [id, fn] : observers)
        if (fn) platform_detail::Guarded("an advert panel", fn);
}

}  // namespace engine
