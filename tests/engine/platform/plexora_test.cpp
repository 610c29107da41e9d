// The store SDK stand-in: loading and readiness by network state, the
// scripted outcomes of a rewarded video, exactly one closed callback per
// advert, callbacks only in later frames, focus around full-screen adverts,
// and the call log.
#include "engine/platform/plexora.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "tests/support/json_lines.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::linesWhere;
using testsupport::readJsonLines;

namespace {

const std::string kRewarded = "zdr0000001";
const std::string kInterstitial = "zdi0000001";
const std::string kBanner = "zdb0000001";

// Records the callbacks of one advert as text such as "rewarded@12", so a test can compare both
// their order and their frames.
struct Events {
    std::vector<std::string> seen;  // "name@frame"
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& s : seen) out.push_back(s.substr(0, s.find('@')));
        return out;
    }
    // Gives the frame of the first event with this name, or -1 if there is none. Matching the "@"
    // as well keeps "closed" from finding "closed-earned@12". For "rewarded@12" the number starts
    // after 8 + 1 characters, giving 12.
    int frameOf(const std::string& name) const {
        for (auto& s : seen)
            if (s.rfind(name + "@", 0) == 0) return std::stoi(s.substr(name.size() + 1));
        return -1;
    }
    // Builds a listener whose callbacks write into this object. They hold its address, so it must
    // stay in place and alive for as long as callbacks can still arrive.
    PlexoraShowListener listener() {
        // The callbacks below copy this helper, as they are called long after this function has
        // returned.
        auto mark = [this](const std::string& n) {
            seen.push_back(n + "@" + std::to_string(Time::frameCount()));
        };
        PlexoraShowListener l;
        // The error code becomes part of the name, so comparing names also checks why the show
        // failed.
        l.onShowFailed = [this, mark](const std::string&, int code, const std::string&) {
            mark("failed" + std::to_string(code));
        };
        l.onImpression = [mark](const std::string&, const std::string&) { mark("impression"); };
        l.onClicked = [mark](const std::string&, const std::string&) { mark("clicked"); };
        l.onRewarded = [mark](const std::string&, const std::string&) { mark("rewarded"); };
        // The earned flag becomes part of the name, so a list of names also tells whether the
        // reward was due.
        l.onClosed = [mark](const std::string&, const std::string&, bool earned) {
            mark(earned ? "closed-earned" : "closed-not-earned");
        };
        return l;
    }
};

class PlexoraTest : public testsupport::WorldTest {
protected:
    Plexora* sdk = nullptr;

    // A cold SDK unless a test warms it: every video loads from its call.
    void SetUp() override {
        Plexora::simulation().warmStart = false;
        auto* go = GameObject::Create("PlexoraSDK");
        DontDestroyOnLoad(go);
        sdk = go->AddComponent<Plexora>();
    }
    // The simulation settings are static and shared between tests. Assigning a fresh value drops
    // scripted outcomes, readiness and flags, so they do not reach the next test.
    void TearDown() override { Plexora::simulation() = Plexora::Simulation(); }
    void init() {
        PlexoraInitConfig config;
        config.mainHostClass = "org.zandorin.game.MainActivity";
        config.channel = "goo";
        sdk->init(config);
    }
    // Rounds up to whole frames at 60 a second and adds one, so that a timer of this length has
    // surely fired: 0.5 s is 31 frames.
    void seconds(double s) { step(static_cast<int>(std::ceil(s * 60.0)) + 1); }
    // Needs init() and a network first. A failed ASSERT here leaves only this helper; the calling
    // test runs on.
    void loadRewarded() {
        sdk->loadRewardedAd(kRewarded);
        seconds(Plexora::simulation().loadSeconds);
        ASSERT_TRUE(sdk->isRewardedAdReady(kRewarded, "loop"));
    }
    // Reads the log file afresh on each call, so the result is a snapshot: take it after the calls
    // to be checked.
    std::vector<nlohmann::json> log() const { return readJsonLines(tw.dataDir() / Plexora::kLogFileName); }
};

// A second SDK must not take over while the first lives. The fixture's object is marked to survive
// scene loads, the second is not, so after the load the first is still the instance.
TEST_F(PlexoraTest, InstanceIsTheFirstSdkObjectWhileItLives) {
    EXPECT_EQ(Plexora::Instance(), sdk);
    auto* second = GameObject::Create("other")->AddComponent<Plexora>();
    EXPECT_EQ(Plexora::Instance(), sdk);
    World::Get().RegisterScene({"game", [] {}, {}, {}});
    tw.load("game");  // the kept object survives, the other does not
    EXPECT_EQ(Plexora::Instance(), sdk);
    (void)second;
    Destroy(sdk->gameObject());
    // Destroy takes effect with the frame, so a step is needed before the instance is expected to
    // be gone.
    step();
    EXPECT_EQ(Plexora::Instance(), nullptr);
}

// A show before init must still answer through the listener, with its own error code and not the
// one for a missing video. The load before init only leaves a log line.
TEST_F(PlexoraTest, BeforeInitNothingLoadsAndShowsFail) {
    testsupport::LogCapture logLines;
    Events ev;
    sdk->loadRewardedAd(kRewarded);
    seconds(3);
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
    sdk->showRewardedAd(kRewarded, ev.listener());
    // The failure is known at once but may not be reported inside the call; it comes with the next
    // step.
    EXPECT_TRUE(ev.seen.empty());
    step();
    EXPECT_EQ(ev.names(), std::vector<std::string>{"failed" + std::to_string(Plexora::kErrorNotInitialized)});
    EXPECT_TRUE(logLines.contains("loadRewardedAd before init"));
}

TEST_F(PlexoraTest, RewardedIsReadyAMomentAfterLoadingWhileOnline) {
    init();
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
    sdk->loadRewardedAd(kRewarded);
    // Half a second, which is less than the load time, so the video must still be missing.
    step(30);
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
    seconds(Plexora::simulation().loadSeconds);
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "loop"));
    // Readiness belongs to the unit: one loaded video serves different placements, while another
    // unit has none.
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "GameScene", "MoreCoin"));
    EXPECT_FALSE(sdk->isRewardedAdReady("otherunit1", "loop"));
    // Losing the network makes it unavailable; coming back restores it.
    Application::setInternetReachability(NetworkReachability::NotReachable);
    // There is no step between the network change and the question, so readiness must look at the
    // current network. The loaded video itself is kept, which is why it is ready again two lines
    // on without a new load.
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
    Application::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "loop"));
}

// Covers the warm start, which the fixture turns off. The cached video goes to the first unit
// asked about, without a load call, and is used up by one show.
TEST_F(PlexoraTest, AnSdkStartedOnlineHasItsFirstRewardedVideoCached) {
    Plexora::simulation().warmStart = true;
    init();
    // The first unit asked about is ready at once; another loads as usual.
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "loop"));
    // The same unit under another placement still counts as the cached one.
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "SkinScene", "GetSkin"));
    sdk->loadRewardedAd("otherunit1");
    EXPECT_FALSE(sdk->isRewardedAdReady("otherunit1", "loop"));
    // Once watched, the next video of the unit takes its load time.
    Events ev;
    sdk->showRewardedAd(kRewarded, ev.listener());
    seconds(Plexora::simulation().rewardedSeconds + 0.5);
    ASSERT_EQ(ev.names().back(), "closed-earned");
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
    // No load is asked for here: the unit reloads by itself after the advert has closed.
    seconds(Plexora::simulation().loadSeconds);
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "loop"));
}

// The network state at init decides. Going online afterwards must not create a cached video, so
// the order of these lines is the point of the test.
TEST_F(PlexoraTest, AnSdkStartedOfflineHasNothingCached) {
    Plexora::simulation().warmStart = true;
    Application::setInternetReachability(NetworkReachability::NotReachable);
    init();
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
}

TEST_F(PlexoraTest, NothingLoadsOffline) {
    init();
    Application::setInternetReachability(NetworkReachability::NotReachable);
    sdk->loadRewardedAd(kRewarded);
    sdk->loadInterstitialAd(kInterstitial);
    // Far longer than a load takes, so the result is due to the missing network and not to a short
    // wait.
    seconds(30);
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
    EXPECT_FALSE(sdk->isInterstitialAdReady(kInterstitial, "itl_ame_level_end"));
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The load calls are not repeated: requests made offline must be taken up once the network is
    // back. Twice the load time leaves room for that.
    seconds(2 * Plexora::simulation().loadSeconds);
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "loop"));
    EXPECT_TRUE(sdk->isInterstitialAdReady(kInterstitial, "itl_ame_level_end"));
}

// Plays each outcome through the same SDK, so an advert that ends in any of these ways must leave
// it able to load and show the next.
TEST_F(PlexoraTest, ScriptedOutcomesOfARewardedVideo) {
    using O = Plexora::RewardedOutcome;
    struct Case {
        O outcome;
        std::vector<std::string> events;
    } cases[] = {
        {O::Earned, {"impression", "rewarded", "closed-earned"}},
        {O::ClosedEarly, {"impression", "closed-not-earned"}},
        {O::FailedToShow, {"failed" + std::to_string(Plexora::kErrorShowFailed)}},
    };
    init();
    for (const auto& c : cases) {
        Plexora::simulation().rewardedOutcome = c.outcome;
        loadRewarded();
        Events ev;
        // The frame of the show call, against which each callback is measured: all must carry a
        // higher number.
        const int shownAt = Time::frameCount();
        sdk->showRewardedAd(kRewarded, ev.listener());
        EXPECT_TRUE(ev.seen.empty()) << "a callback ran inside the call";
        seconds(Plexora::simulation().rewardedSeconds + 1);
        EXPECT_EQ(ev.names(), c.events);
        for (auto& s : ev.seen) EXPECT_GT(std::stoi(s.substr(s.find('@') + 1)), shownAt);
        // Ten more seconds would bring out a late or repeated callback, and the screen must be
        // free again at the end.
        seconds(10);
        EXPECT_EQ(ev.names(), c.events) << "nothing more arrives later";
        EXPECT_EQ(sdk->screen().showing, Plexora::AdKind::None);
    }
}

// Measures the advert by the frames of its callbacks, not by when the test looks.
TEST_F(PlexoraTest, RewardedVideoStaysOnScreenForItsTime) {
    init();
    loadRewarded();
    Events ev;
    sdk->showRewardedAd(kRewarded, ev.listener());
    step();
    EXPECT_EQ(sdk->screen().showing, Plexora::AdKind::Rewarded);
    EXPECT_EQ(sdk->screen().unitId, kRewarded);
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));  // the video is in use
    const int opened = ev.frameOf("impression");
    seconds(Plexora::simulation().rewardedSeconds + 0.1);
    const int closed = ev.frameOf("closed-earned");
    // frameOf gives -1 for a missing event, so this stops the test before a meaningless duration
    // is worked out.
    ASSERT_GT(closed, 0);
    // The difference in frames over 60 gives seconds; the tolerance of 0.05 s is three frames.
    EXPECT_NEAR((closed - opened) / 60.0, Plexora::simulation().rewardedSeconds, 0.05);
    // The reward and the closing arrive in the same frame, so a listener may see both before the
    // game moves on.
    EXPECT_EQ(ev.frameOf("rewarded"), closed);
    // The unit loads again by itself.
    seconds(Plexora::simulation().loadSeconds);
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "loop"));
}

// The simulation sends the closing twice, and a game that grants a reward in onClosed must still
// grant it once. The log tells the two apart: one line as a callback, one as dropped.
TEST_F(PlexoraTest, DuplicateClosedCallbackReachesTheListenerOnce) {
    testsupport::LogCapture logLines;
    init();
    Plexora::simulation().duplicateClosed = true;
    loadRewarded();
    Events ev;
    int grants = 0;
    PlexoraShowListener l = ev.listener();
    // Replaces the recording callback with a counter, so a second delivery would show as 2.
    l.onClosed = [&](const std::string&, const std::string&, bool earned) {
        if (earned) ++grants;
    };
    sdk->showRewardedAd(kRewarded, l);
    seconds(Plexora::simulation().rewardedSeconds + 1);
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(logLines.contains("second closed callback"));
    auto lines = log();
    EXPECT_EQ(linesWhere(lines, "callback", "onClosed").size(), 1u);
    EXPECT_EQ(linesWhere(lines, "dropped", "onClosed").size(), 1u);
}

TEST_F(PlexoraTest, SecondShowWhileOneIsUpFails) {
    init();
    loadRewarded();
    // The interstitial is loaded too, so its failure can only come from the advert already on
    // screen and not from a missing video.
    sdk->loadInterstitialAd(kInterstitial);
    seconds(Plexora::simulation().loadSeconds);
    Events first, second;
    sdk->showRewardedAd(kRewarded, first.listener());
    step();
    sdk->showInterstitialAd(kInterstitial, second.listener());
    seconds(Plexora::simulation().rewardedSeconds + 1);
    EXPECT_EQ(second.names(),
              std::vector<std::string>{"failed" + std::to_string(Plexora::kErrorAlreadyShowing)});
    // The refused show must not disturb the first advert, whose callbacks go to its own listener
    // and run to the end.
    EXPECT_EQ(first.names(), (std::vector<std::string>{"impression", "rewarded", "closed-earned"}));
}

// No load has been asked for and warm start is off, so the initialised SDK has nothing to show and
// must say so in the next frame.
TEST_F(PlexoraTest, ShowWithoutAVideoFails) {
    init();
    Events ev;
    sdk->showRewardedAd(kRewarded, ev.listener());
    step();
    EXPECT_EQ(ev.names(), std::vector<std::string>{"failed" + std::to_string(Plexora::kErrorNotReady)});
}

// Readiness can be scripted for one unit, scene and sub-placement together. The script works in
// both directions, and other pairs keep following the real load state.
TEST_F(PlexoraTest, ScriptedReadinessPerPlacementPair) {
    init();
    auto& sim = Plexora::simulation();
    sim.setRewardedReady(kRewarded, "GameScene", "MoreCoin", true);
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "GameScene", "MoreCoin"));
    // Same unit and scene but another sub-placement, so the scripted answer does not apply.
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "GameScene", "LifeUp"));
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "loop"));
    // Scripted ready means a video can be shown.
    Events ev;
    sdk->showRewardedAd(kRewarded, ev.listener());
    seconds(sim.rewardedSeconds + 1);
    EXPECT_EQ(ev.names(), (std::vector<std::string>{"impression", "rewarded", "closed-earned"}));

    // Scripted not ready wins over a loaded video for that pair only.
    sim.setRewardedReady(kRewarded, "SkinScene", "GetSkin", false);
    loadRewarded();
    EXPECT_FALSE(sdk->isRewardedAdReady(kRewarded, "SkinScene", "GetSkin"));
    // The video that was loaded is still there for a pair with no script.
    EXPECT_TRUE(sdk->isRewardedAdReady(kRewarded, "RewardScene", "TenTimesReward"));
}

TEST_F(PlexoraTest, InterstitialIsAShorterPanelThatClosesWithoutReward) {
    init();
    sdk->loadInterstitialAd(kInterstitial);
    seconds(Plexora::simulation().loadSeconds);
    ASSERT_TRUE(sdk->isInterstitialAdReady(kInterstitial, "itl_ame_level_end"));
    Events ev;
    sdk->showInterstitialAd(kInterstitial, ev.listener());
    step();
    EXPECT_EQ(sdk->screen().showing, Plexora::AdKind::Interstitial);
    // With the step above this is two frames more than the advert's length, enough for the closing
    // to arrive.
    seconds(Plexora::simulation().interstitialSeconds);
    EXPECT_EQ(ev.names(), (std::vector<std::string>{"impression", "closed-not-earned"}));
    EXPECT_LT(Plexora::simulation().interstitialSeconds, Plexora::simulation().rewardedSeconds);
}

// Turns the engine's focus and pause messages into words in one list, so that their order can be
// compared.
struct FocusWatcher : Behaviour {
    std::vector<std::string> events;
    void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
};

// The game must be resumed and have focus again before onClosed runs, because code there may start
// play at once.
TEST_F(PlexoraTest, FullScreenAdvertTakesFocusAndGivesItBack) {
    auto* watcher = GameObject::Create("watcher")->AddComponent<FocusWatcher>();
    init();
    loadRewarded();
    Events ev;
    PlexoraShowListener l = ev.listener();
    // Writes to the watcher's own list, which places the closing among the focus and pause
    // messages.
    l.onClosed = [&](const std::string&, const std::string&, bool) { watcher->events.push_back("closed"); };
    sdk->showRewardedAd(kRewarded, l);
    seconds(Plexora::simulation().rewardedSeconds + 1);
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"blur", "pause", "resume", "focus", "closed"}));

    watcher->events.clear();
    Plexora::simulation().pauseGame = false;
    loadRewarded();
    sdk->showRewardedAd(kRewarded, ev.listener());
    seconds(Plexora::simulation().rewardedSeconds + 1);
    // With pauseGame off the game gets no messages. The second show uses the plain listener, which
    // writes elsewhere, so the list stays empty.
    EXPECT_TRUE(watcher->events.empty());
}

// The observer count shows that screen changes are reported once each: 1 when the banner appears
// and 2 when the network goes, with nothing for the preload or for the show call that still has to
// wait.
TEST_F(PlexoraTest, BannerShowsOnceLoadedWhileOnline) {
    init();
    int changes = 0;
    int id = sdk->addScreenObserver([&] { ++changes; });
    sdk->preloadBannerAd(kBanner);
    sdk->showBanner(kBanner, 1);
    EXPECT_FALSE(sdk->screen().banner);
    seconds(Plexora::simulation().loadSeconds);
    EXPECT_TRUE(sdk->screen().banner);
    EXPECT_EQ(sdk->screen().bannerGravity, 1);
    EXPECT_EQ(changes, 1);
    Application::setInternetReachability(NetworkReachability::NotReachable);
    step();
    EXPECT_FALSE(sdk->screen().banner);
    EXPECT_EQ(changes, 2);
    sdk->removeScreenObserver(id);
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    step();
    EXPECT_TRUE(sdk->screen().banner);
    // The banner did come back, but the observer had been removed, so the count stays at 2.
    EXPECT_EQ(changes, 2);
}

TEST_F(PlexoraTest, HiddenBannerStaysOffUntilShownAgain) {
    init();
    // There is no preload here: showing a banner also starts its load.
    sdk->showBanner(kBanner, 1);
    seconds(Plexora::simulation().loadSeconds);
    ASSERT_TRUE(sdk->screen().banner);
    sdk->hideBanner(kBanner);
    // Hiding works at once, without a step.
    EXPECT_FALSE(sdk->screen().banner);
    // Time enough for two loads, so a reload must not bring a hidden banner back.
    seconds(2 * Plexora::simulation().loadSeconds);
    EXPECT_FALSE(sdk->screen().banner);
    EXPECT_EQ(linesWhere(log(), "call", "hideBanner").size(), 1u);
    sdk->showBanner(kBanner, 1);
    // The banner is already loaded, so it is up again within the call.
    EXPECT_TRUE(sdk->screen().banner);
}

// Reads the calls back from the log file with their arguments. Questions are logged as well as
// commands, together with the answer given.
TEST_F(PlexoraTest, EveryCallIsLogged) {
    init();
    sdk->setEnv("Prod");
    step();
    sdk->showRewardedBadgeView("GameScene", "LifeUp");
    sdk->gameLevelStart("Level 3");
    sdk->gameLevelEnd("Level 3");
    sdk->isRewardedAdReady(kRewarded, "GameScene", "MoreCoin");
    auto lines = log();
    auto initLine = linesWhere(lines, "call", "init");
    ASSERT_EQ(initLine.size(), 1u);
    // The init helper fills in only the host class and the channel, so this value and the two
    // flags below are there without the test setting them. The setEnv call comes later and has its
    // own line.
    EXPECT_EQ(initLine[0]["env"], "Prod");
    EXPECT_EQ(initLine[0]["isMainProcess"], true);
    EXPECT_EQ(initLine[0]["mainHostClass"], "org.zandorin.game.MainActivity");
    EXPECT_EQ(initLine[0]["channel"], "goo");
    EXPECT_EQ(initLine[0]["isEUAgreed"], false);
    EXPECT_EQ(linesWhere(lines, "call", "setEnv")[0]["env"], "Prod");
    auto badge = linesWhere(lines, "call", "showRewardedBadgeView");
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0]["scene"], "GameScene");
    EXPECT_EQ(badge[0]["sub"], "LifeUp");
    // One step has run before this call, so its line carries frame 1.
    EXPECT_EQ(badge[0]["frame"], 1);
    EXPECT_EQ(linesWhere(lines, "call", "gameLevelStart")[0]["level"], "Level 3");
    EXPECT_EQ(linesWhere(lines, "call", "gameLevelEnd")[0]["level"], "Level 3");
    auto ready = linesWhere(lines, "call", "isRewardedAdReady");
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0]["sub"], "MoreCoin");
    // Nothing was loaded, so the logged answer is false.
    EXPECT_EQ(ready[0]["result"], false);
}

// The failure is waiting for the next frame when its SDK object is destroyed. It must not be lost,
// or the game would wait for an answer that never comes.
TEST_F(PlexoraTest, ShowFailedStillArrivesAfterTheSdkObjectIsGone) {
    init();
    Events ev;
    sdk->showRewardedAd(kRewarded, ev.listener());
    DestroyImmediate(sdk->gameObject());
    step();
    EXPECT_EQ(ev.names(), std::vector<std::string>{"failed" + std::to_string(Plexora::kErrorNotReady)});
}

// Unlike a waiting failure, an advert already running dies with its object: neither a reward nor a
// closing follows the impression. The step lets the impression out first, and the object must not
// be touched after it is destroyed.
TEST_F(PlexoraTest, AdvertOnScreenEndsSilentlyWithTheSdkObject) {
    init();
    loadRewarded();
    Events ev;
    sdk->showRewardedAd(kRewarded, ev.listener());
    step();
    DestroyImmediate(sdk->gameObject());
    seconds(Plexora::simulation().rewardedSeconds + 1);
    EXPECT_EQ(ev.names(), std::vector<std::string>{"impression"});
}

}  // namespace
