// The advert facade: one start of the SDK and the statistics client per
// launch, the rewarded-advert road with its placement pairs and reward codes,
// readiness on "loop", the level-end interstitial and the banner.
#include "services/ApplicationManager.h"

#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "services/ShowSdkData.h"
#include "tests/services/services_fixture.h"

using engine::Plexora;
using servicestest::ServicesTest;
using testsupport::linesWhere;
using testsupport::readJsonLines;
using Show = ApplicationManager::RewardedShow;

namespace {

// Runs the advert facade against a simulated SDK and checks what it asks, shows and grants. A test
// scripts which placement pairs are ready, calls the facade, then steps time until the simulated
// advert ends and its callbacks fire. The SDK's JSON log shows the calls made, the console shows
// the refusal lines, and the reward codes collect in one list on the fixture. Some tests call a
// show listener directly to feed it callback orders that a normal show would not produce.
class FacadeTest : public ServicesTest {
protected:
    // Runs a shown video to its end.
    void playVideo() { seconds(Plexora::simulation().rewardedSeconds + 0.5); }
    // Codes in the order they were granted; tests compare the whole list, so an extra grant fails
    // as surely as a missing one.
    std::vector<int> granted;
    // The returned callback holds a pointer to the fixture, so it must not be called after the
    // test has ended.
    std::function<void(int)> grant() {
        return [this](int code) { granted.push_back(code); };
    }
};

// The screen controller's wake, as every scene load runs it.
class MakesFacadeOnWake : public engine::Behaviour {
public:
    // Asks for the facade on each load; the second and later requests must find the existing one
    // instead of making another.
    void Awake() override { servicestest::MakeFacade(); }
};

}  // namespace

TEST_F(FacadeTest, StartsTheStatisticsClientAndTheSdkOnce) {
    engine::World::Get().RegisterScene({"Game", [] {
                                            engine::GameObject::Create("Canvas")
                                                ->AddComponent<MakesFacadeOnWake>();
                                        }});
    tw.load("Game");
    // The second load wakes a new canvas and asks for the facade again, which is what could start
    // the SDK twice.
    tw.load("Game");
    step();

    auto facades = engine::FindObjectsOfType<ApplicationManager>();
    ASSERT_EQ(facades.size(), 1u);
    // The one facade left is the instance the fixture already held, so it lived through both loads
    // instead of being replaced.
    EXPECT_EQ(facades[0], ads);
    engine::Transform* root = ads->transform()->parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "SingletonManager[KEEP]");
    EXPECT_EQ(ads->gameObject()->name(), "ApplicationManager");
    EXPECT_EQ(engine::FindObjectsOfType<Plexora>().size(), 1u);

    auto init = sdkCalls("init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["env"], "Prod");
    EXPECT_EQ(init[0]["isMainProcess"], true);
    EXPECT_EQ(init[0]["mainHostClass"], engine::Settings::GetString(engine::Settings::kAndroidMainActivity));
    EXPECT_EQ(init[0]["channel"], "goo");
    EXPECT_EQ(init[0]["isEUAgreed"], false);
    auto env = sdkCalls("setEnv");
    ASSERT_EQ(env.size(), 1u);
    EXPECT_EQ(env[0]["env"], "Prod");
    // The environment is also stored in the preferences, so the saved value must agree with the
    // one sent to the SDK.
    EXPECT_EQ(engine::PlayerPrefs::GetString("plexoraEnv"), "Prod");

    auto stats = readJsonLines(tw.dataDir() / engine::VexalonGA::kLogFileName);
    auto profile = linesWhere(stats, "event", "SetAppProfile");
    // The three profile entries are checked by position, so their order in the log matters. The
    // key's own entry is checked through its "set" flag and not by value.
    ASSERT_EQ(profile.size(), 3u);
    EXPECT_EQ(profile[0]["key"], "appKey");
    EXPECT_EQ(profile[0]["set"], true);
    EXPECT_EQ(profile[1]["value"], "Zandorin");
    EXPECT_EQ(profile[2]["value"], "1.09");
    EXPECT_EQ(linesWhere(stats, "event", "Init").size(), 1u);
    EXPECT_TRUE(engine::VexalonGA::initialized());
}

TEST_F(FacadeTest, UnitIdentifiersComeFromTheSettings) {
    EXPECT_EQ(ApplicationManager::initUnitId, engine::Settings::GetString(engine::Settings::kInterstitialUnitId));
    EXPECT_EQ(ApplicationManager::rewardedUnitId, engine::Settings::GetString(engine::Settings::kRewardedUnitId));
    EXPECT_EQ(ApplicationManager::BANNER_UNIT_ID(), engine::Settings::GetString(engine::Settings::kBannerUnitId));
    // The comparisons above would also pass if a setting and its identifier were both empty;
    // requiring ten characters rules that out.
    for (const std::string& id :
         {ApplicationManager::initUnitId, ApplicationManager::rewardedUnitId, ApplicationManager::BANNER_UNIT_ID()})
        EXPECT_EQ(id.size(), 10u) << id;
}

TEST_F(FacadeTest, EachCallerAsksItsPairAndDispatchesItsCode) {
    // Two rows share code 11, so the code alone does not identify a placement; the pair of scene
    // and sub does.
    struct Case {
        const ApplicationManager::RewardedPlacement* placement;
        const char* scene;
        const char* sub;
        int code;
        bool offlineCheck;
        bool notReadyTip;
        const char* notReadyLog;
    } cases[] = {
        {&ApplicationManager::kLifeUp, "GameScene", "LifeUp", 3, true, false, "No3"},
        {&ApplicationManager::kMoreCoin, "GameScene", "MoreCoin", 9, true, true, "No9"},
        {&ApplicationManager::kTenTimesReward, "RewardScene", "TenTimesReward", 10, false, false, "No10"},
        {&ApplicationManager::kMoreSkinCoin200, "GameScene", "MoreSkinCoin200", 11, true, true,
         "showReward !isAdReady11"},
        {&ApplicationManager::kMoreCoin200, "GameScene", "MoreCoin200", 11, false, false, "No11"},
        {&ApplicationManager::kGetSkin, "SkinScene", "GetSkin", 12, false, false, "No12"},
    };
    // Equal sizes make a newly added placement fail here until it gets a row. The rows must also
    // keep the facade's order, since entries are compared index by index.
    ASSERT_EQ(ApplicationManager::RewardedPlacements().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const auto& p = *c.placement;
        SCOPED_TRACE(p.caller);
        EXPECT_EQ(ApplicationManager::RewardedPlacements()[i], c.placement);
        EXPECT_STREQ(p.scenePlacement, c.scene);
        EXPECT_STREQ(p.subPlacement, c.sub);
        EXPECT_EQ(p.code, c.code);
        EXPECT_EQ(p.offlineCheck, c.offlineCheck);
        EXPECT_EQ(p.notReadyTip, c.notReadyTip);
        EXPECT_STREQ(p.notReadyLog, c.notReadyLog);

        // Only this pair is ready: the video shows and its close grants the code.
        Plexora::simulation().rewardedReady.clear();
        // Clearing the table first means a facade that asked for any other pair would get "not
        // ready" and fail the Shown check below.
        scriptReady(c.scene, c.sub);
        granted.clear();
        const size_t asked = sdkCalls("isRewardedAdReady").size();
        ASSERT_EQ(ApplicationManager::ShowRewardedVideo(p, grant()), Show::Shown);
        auto checks = sdkCalls("isRewardedAdReady");
        // Exactly one readiness question per show; the asked count is taken first because the log
        // still holds the earlier rows.
        ASSERT_EQ(checks.size(), asked + 1);
        EXPECT_EQ(checks.back()["unit"], ApplicationManager::rewardedUnitId);
        EXPECT_EQ(checks.back()["scene"], c.scene);
        EXPECT_EQ(checks.back()["sub"], c.sub);
        EXPECT_TRUE(granted.empty()) << "nothing is granted before the video closes";
        playVideo();
        // The list was emptied for this row, so it must hold this one code and nothing else, for
        // example just 3 for kLifeUp.
        EXPECT_EQ(granted, std::vector<int>{c.code});
    }
}

TEST_F(FacadeTest, NotReadyWritesTheCallersLineToTheConsoleOnly) {
    for (const ApplicationManager::RewardedPlacement* p : ApplicationManager::RewardedPlacements()) {
        SCOPED_TRACE(p->caller);
        console.clear();
        // No pair has been scripted ready and the network is up, so every placement, with or
        // without an offline check, ends in the same refusal.
        EXPECT_EQ(ApplicationManager::ShowRewardedVideo(*p, grant()), Show::NotReady);
        EXPECT_EQ(console.count(p->notReadyLog), 1);
        for (const std::string& line : Debug::logList()) EXPECT_EQ(line.find(p->notReadyLog), std::string::npos);
    }
    // A few frames pass before the log is read, so a show or grant that came late would still be
    // caught.
    step(3);
    EXPECT_TRUE(sdkCalls("showRewardedAd").empty());
    EXPECT_TRUE(granted.empty());
}

TEST_F(FacadeTest, OfflineRefusalComesBeforeTheSdkIsAsked) {
    offline();
    for (const ApplicationManager::RewardedPlacement* p : ApplicationManager::RewardedPlacements()) {
        SCOPED_TRACE(p->caller);
        // The pair is made ready on purpose, so a refusal can come from the network check alone.
        scriptReady(p->scenePlacement, p->subPlacement);
        const size_t asked = sdkCalls("isRewardedAdReady").size();
        const Show result = ApplicationManager::ShowRewardedVideo(*p, grant());
        if (p->offlineCheck) {
            EXPECT_EQ(result, Show::Offline);
            // An unchanged count shows that the offline check returned before the SDK was reached.
            EXPECT_EQ(sdkCalls("isRewardedAdReady").size(), asked);
        } else {
            // Placements without the check go on to the SDK while offline; the test fixes that the
            // question is asked, not how it is answered.
            EXPECT_NE(result, Show::Offline);
            EXPECT_EQ(sdkCalls("isRewardedAdReady").size(), asked + 1);
        }
        // Runs any show that did start to its end, so it cannot overlap the next placement's.
        playVideo();
    }
}

TEST_F(FacadeTest, OnlyTheCoinVideosStopAtThreeADay) {
    BaseManager::daycoin = 3;
    for (const ApplicationManager::RewardedPlacement* p : ApplicationManager::RewardedPlacements()) {
        SCOPED_TRACE(p->caller);
        scriptReady(p->scenePlacement, p->subPlacement);
        const size_t shown = sdkCalls("showRewardedAd").size();
        // Code 11 marks the two coin placements, kMoreSkinCoin200 and kMoreCoin200; the other four
        // must still show with the count at three.
        const bool coins = p->code == 11;
        EXPECT_EQ(p->dailyCoinLimit, coins);
        EXPECT_EQ(ApplicationManager::ShowRewardedVideo(*p, grant()),
                  coins ? Show::LimitReached : Show::Shown);
        EXPECT_EQ(sdkCalls("showRewardedAd").size(), shown + (coins ? 0 : 1));
        playVideo();
    }
    // Two is the last count that still allows a video, so together with three above it pins the
    // limit from both sides.
    BaseManager::daycoin = 2;
    scriptReady("GameScene", "MoreCoin200");
    EXPECT_EQ(ApplicationManager::ShowRewardedVideo(ApplicationManager::kMoreCoin200, grant()), Show::Shown);
    playVideo();
    // The count is static and would otherwise carry over beyond this test.
    BaseManager::daycoin = 0;
}

TEST_F(FacadeTest, AVideoClosedEarlyOrFailingGrantsNothing) {
    scriptReady("GameScene", "LifeUp");
    Plexora::simulation().rewardedOutcome = Plexora::RewardedOutcome::ClosedEarly;
    ASSERT_EQ(ApplicationManager::ShowRewardedVideo(ApplicationManager::kLifeUp, grant()), Show::Shown);
    playVideo();
    // The SDK does report the close here, so a close by itself must not grant; the reward has to
    // have been earned.
    EXPECT_EQ(linesWhere(sdkLog(), "callback", "onClosed").size(), 1u);
    EXPECT_TRUE(granted.empty());

    Plexora::simulation().rewardedOutcome = Plexora::RewardedOutcome::FailedToShow;
    // Shown means that the show was started. It is returned even when the SDK then fails to
    // display the video, so callers have to wait for the grant.
    ASSERT_EQ(ApplicationManager::ShowRewardedVideo(ApplicationManager::kLifeUp, grant()), Show::Shown);
    playVideo();
    EXPECT_EQ(linesWhere(sdkLog(), "callback", "onShowFailed").size(), 1u);
    EXPECT_TRUE(granted.empty());

    // The same pair closed with the reward earned grants exactly once.
    Plexora::simulation().rewardedOutcome = Plexora::RewardedOutcome::Earned;
    ASSERT_EQ(ApplicationManager::ShowRewardedVideo(ApplicationManager::kLifeUp, grant()), Show::Shown);
    playVideo();
    // The list was never cleared in this test, so a single 3 proves that the two earlier attempts
    // added nothing.
    EXPECT_EQ(granted, std::vector<int>{3});
}

TEST_F(FacadeTest, ADuplicateClosedCallbackGrantsOnce) {
    scriptReady("GameScene", "MoreCoin");
    Plexora::simulation().duplicateClosed = true;
    ASSERT_EQ(ApplicationManager::ShowRewardedVideo(ApplicationManager::kMoreCoin, grant()), Show::Shown);
    playVideo();
    EXPECT_EQ(granted, std::vector<int>{9});

    // The listener of one show, called again by a faulty SDK.
    granted.clear();
    // Built by hand to control the callbacks exactly: one reward and then two closes, both marked
    // as earned. The first close grants 9 and uses the listener up.
    engine::PlexoraShowListener l = ApplicationManager::RewardedListener(9, grant());
    l.onRewarded(ApplicationManager::rewardedUnitId, "sdk");
    l.onClosed(ApplicationManager::rewardedUnitId, "sdk", true);
    l.onClosed(ApplicationManager::rewardedUnitId, "sdk", true);
    EXPECT_EQ(granted, std::vector<int>{9});
}

TEST_F(FacadeTest, AnUnsolicitedClosedCallbackGrantsNothing) {
    // A close for another unit, or after the show had failed.
    engine::PlexoraShowListener other = ApplicationManager::RewardedListener(9, grant());
    // The close says that the reward was earned, so the mismatched unit is the one thing that
    // stops the grant.
    other.onClosed(ApplicationManager::initUnitId, "sdk", true);
    engine::PlexoraShowListener failed = ApplicationManager::RewardedListener(9, grant());
    failed.onShowFailed(ApplicationManager::rewardedUnitId, Plexora::kErrorNotReady, "no advert");
    // The unit and the earned flag are both right here; the grant is refused because the failure
    // has already ended this show.
    failed.onClosed(ApplicationManager::rewardedUnitId, "sdk", true);
    // A close without the reward ends the show: a later earned close is stray.
    engine::PlexoraShowListener early = ApplicationManager::RewardedListener(9, grant());
    early.onClosed(ApplicationManager::rewardedUnitId, "sdk", false);
    early.onClosed(ApplicationManager::rewardedUnitId, "sdk", true);
    // All three listeners write to the same list, so one check at the end covers every stray
    // close.
    EXPECT_TRUE(granted.empty());
}

TEST_F(FacadeTest, ReadinessWithoutAPairAsksLoop) {
    // LifeUp is ready while "loop" is not; a false answer shows that readiness without a pair does
    // not fall back on some other ready pair.
    scriptReady("GameScene", "LifeUp");
    scriptReady("loop", "", false);
    EXPECT_FALSE(ads->isRewardVideoAdReady());
    scriptReady("loop", "", true);
    EXPECT_TRUE(ads->isRewardVideoAdReady());
    auto checks = sdkCalls("isRewardedAdReady");
    ASSERT_EQ(checks.size(), 2u);
    for (const auto& c : checks) {
        EXPECT_EQ(c["unit"], ApplicationManager::rewardedUnitId);
        EXPECT_EQ(c["scene"], "loop");
        // The sub placement is left out of the logged call altogether, not written as an empty
        // string.
        EXPECT_FALSE(c.contains("sub"));
    }
}

TEST_F(FacadeTest, ReadinessFollowsALoadedVideoAndTheNetwork) {
    EXPECT_FALSE(ads->isRewardVideoAdReady());
    // No readiness is scripted here, so the answer has to come from a video that really loads in
    // the simulation.
    sdk->loadRewardedAd(ApplicationManager::rewardedUnitId);
    seconds(Plexora::simulation().loadSeconds);
    EXPECT_TRUE(ads->isRewardVideoAdReady());
    // The loaded video is still there; being offline alone turns the answer to false.
    offline();
    EXPECT_FALSE(ads->isRewardVideoAdReady());
}

TEST_F(FacadeTest, NoSdkMeansNothingIsReady) {
    // Destroyed at once and not at the end of the frame, so Instance is already null for the calls
    // below.
    engine::DestroyImmediate(sdk->gameObject());
    ASSERT_EQ(Plexora::Instance(), nullptr);
    EXPECT_FALSE(ads->isRewardVideoAdReady());
    EXPECT_EQ(ApplicationManager::ShowRewardedVideo(ApplicationManager::kGetSkin, grant()), Show::NotReady);
    EXPECT_TRUE(console.contains("No12"));
    ads->ShowInterstitial();
    EXPECT_TRUE(console.contains("showInterstitial !isAdReady"));
    // Nothing is checked after this call; it has to return without an SDK to call.
    ApplicationManager::ShowBanner();
}

TEST_F(FacadeTest, InterstitialAtLevelEndOnlyWhenReady) {
    // Set by hand so that the clearing can be seen. ShowInterstitial resets the flag whether or
    // not an advert is ready, and the test checks both cases.
    ShowSdkData::StartGame = true;
    ads->ShowInterstitial();
    EXPECT_FALSE(ShowSdkData::StartGame);
    EXPECT_EQ(console.count("showInterstitial !isAdReady"), 1);
    auto asked = sdkCalls("isInterstitialAdReady");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["unit"], ApplicationManager::initUnitId);
    EXPECT_EQ(asked[0]["scene"], "itl_ame_level_end");
    EXPECT_TRUE(sdkCalls("showInterstitialAd").empty());

    sdk->loadInterstitialAd(ApplicationManager::initUnitId);
    seconds(Plexora::simulation().loadSeconds);
    console.clear();
    ShowSdkData::StartGame = true;
    ads->ShowInterstitial();
    EXPECT_FALSE(ShowSdkData::StartGame);
    EXPECT_FALSE(console.contains("showInterstitial !isAdReady"));
    auto shown = sdkCalls("showInterstitialAd");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["unit"], ApplicationManager::initUnitId);
    // The game goes on at once; the advert runs and closes by itself.
    seconds(Plexora::simulation().interstitialSeconds + 0.5);
    EXPECT_EQ(linesWhere(sdkLog(), "callback", "onClosed").size(), 1u);
}

TEST_F(FacadeTest, NoAdsHidesBannersAndInterstitials) {
    // An interstitial is loaded first, so its absence below is down to isNoAds and not to a
    // missing advert.
    sdk->loadInterstitialAd(ApplicationManager::initUnitId);
    seconds(Plexora::simulation().loadSeconds);
    BaseManager::isNoAds = true;
    ApplicationManager::ShowBanner();
    ads->ShowInterstitial();
    seconds(2);
    EXPECT_TRUE(sdkCalls("showBanner").empty());
    EXPECT_TRUE(sdkCalls("showInterstitialAd").empty());
    EXPECT_FALSE(sdk->screen().banner);

    BaseManager::isNoAds = false;
    ApplicationManager::ShowBanner();
    seconds(Plexora::simulation().loadSeconds);
    auto banner = sdkCalls("showBanner");
    // A single call means that the banner refused earlier was dropped, not kept and shown once the
    // flag cleared.
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0]["unit"], ApplicationManager::BANNER_UNIT_ID());
    EXPECT_EQ(banner[0]["gravity"], 1);
    EXPECT_TRUE(sdk->screen().banner);
}

TEST_F(FacadeTest, WithoutAnSdkTemplateNoSdkObjectIsMade) {
    // A launch whose scene has no SDK object: the facade names the gap and
    // every advert answers not ready.
    engine::World::Get().Shutdown();
    ASSERT_EQ(Plexora::Instance(), nullptr);
    // The shutdown ended the world the fixture had set up, so from here the test uses this new
    // facade and leaves the fixture's own pointers alone.
    ApplicationManager* fresh = servicestest::MakeFacade();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Plexora::Instance(), nullptr);
    // The gap is written to the console, while making the facade still succeeds and returns an
    // object that can be asked for readiness.
    EXPECT_TRUE(console.contains("[ApplicationManager] no store SDK template: adverts are off"));
    EXPECT_FALSE(fresh->isRewardVideoAdReady());
}
