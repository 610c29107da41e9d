// The advert offers in the real scene: the menu's 200-coin button and its
// claims left today, the revive menu's advert revive, the menu's revive
// notice with its gates, and the coin boost panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "engine/platform/settings.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/Coin_Boost.h"
#include "progression/M_ChanceToGetReviveShowCheck.h"
#include "progression/adcoin200.h"
#include "progression/daycoin.h"
#include "progression/seeAdGetRevive.h"
#include "scene/game_scene.h"
#include "services/ADButton.h"
#include "services/ApplicationManager.h"
#include "tests/scene/game_scene_fixture.h"
#include "tests/support/json_lines.h"
#include "ui/CenterTip.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// One day in microseconds, 86,400,000,000. The product does not fit in 32 bits, hence the LL
// suffixes.
constexpr int64_t kDayMicros = 86400LL * 1000000LL;

// Shared base of the advert tests. It drives the real scene with simulated videos and reads the
// results from the SDK's log, the store and the live objects.
class AdvertOffersTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Short videos keep the tests quick.
        engine::Plexora::simulation().rewardedSeconds = 0.5f;
    }

    // A run already going, as after "next level".
    void loadPlaying() {
        // The flag makes the load start a run by itself, so it has to be set before loadScene.
        LevelManager::go2Next = true;
        loadScene();
        ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    }

    // Counts the logged requests to show a rewarded video. A video that is closed early or fails
    // to show counts too; a refusal before the request does not.
    int videosShown() const {
        auto log = testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName);
        return static_cast<int>(testsupport::linesWhere(log, "call", "showRewardedAd").size());
    }

    template <class T>
    static T* find() {
        // The true argument includes inactive objects, which the tests need because these buttons
        // and badges hide themselves.
        T* c = engine::FindObjectOfType<T>(true);
        EXPECT_NE(c, nullptr);
        return c;
    }
    // The menu's coin button and its claims-left badge.
    static GameObject* coinButton() { return find<adcoin200>()->gameObject(); }
    static daycoin* badge() { return find<daycoin>(); }
    // Looks for the offer as a child of the object that carries the check, under the name the
    // check itself publishes.
    static GameObject* reviveOffer() {
        engine::Transform* t =
            find<M_ChanceToGetReviveShowCheck>()->transform()->Find(M_ChanceToGetReviveShowCheck::kOfferName);
        EXPECT_NE(t, nullptr);
        return t ? t->gameObject() : nullptr;
    }
    // Goes through the current LevelManager at each call, so a reloaded scene never leaves a stale
    // button behind.
    static GameObject* reviveAdvert() { return LevelManager::Instance()->restartADBTN.get(); }
};

// ---- the 200-coin button and the claims left today -----------------------

struct ClaimsCase {
    // Claims already stored for today when the scene loads.
    int claimed;
    // Expected badge text: 3 minus the claims, and not below 0.
    const char* left;
    bool shown;
};

class ClaimsLeftTest : public AdvertOffersTest, public ::testing::WithParamInterface<ClaimsCase> {};

TEST_P(ClaimsLeftTest, TheMenuShowsTheCoinAdvertsLeftToday) {
    const ClaimsCase c = GetParam();
    // Stored before the load, because the scene takes today's claims from the store.
    PlayerPrefs::SetInt("daycoin", c.claimed);
    loopReady();
    loadScene();
    // The button's rule looks about once a second, so 1.1 seconds guarantees one look.
    seconds(1.1);
    EXPECT_EQ(coinButton()->activeSelf(), c.shown);
    // The badge sits on the button: it counts while the button shows.
    EXPECT_EQ(badge()->gameObject()->activeInHierarchy(), c.shown);
    // The text is compared just while the badge is visible, which covers 0, 1 and 2 claims.
    if (c.shown) {
        EXPECT_EQ(badge()->lefttimes->text(), c.left);
    }
}

// The row with 5 claims shows that a count above the limit hides the button just as 3 does.
INSTANTIATE_TEST_SUITE_P(Claims, ClaimsLeftTest,
                         ::testing::Values(ClaimsCase{0, "3", true}, ClaimsCase{1, "2", true},
                                           ClaimsCase{2, "1", true}, ClaimsCase{3, "0", false},
                                           ClaimsCase{5, "0", false}),
                         [](const ::testing::TestParamInfo<ClaimsCase>& info) {
                             // Gives names such as "Claimed3", made of letters and digits as the
                             // test framework requires.
                             return "Claimed" + std::to_string(info.param.claimed);
                         });

TEST_F(AdvertOffersTest, TheCoinButtonWaitsForAVideoOnline) {
    // Network up but no video ready: the button must stay hidden. Each change of state below is
    // followed by 1.1 seconds, so that the rule has looked again before the check.
    loopReady(false);
    loadScene();
    seconds(1.1);
    EXPECT_FALSE(coinButton()->activeSelf());
    loopReady();
    seconds(1.1);
    EXPECT_TRUE(coinButton()->activeSelf());
    offline();
    seconds(1.1);
    EXPECT_FALSE(coinButton()->activeSelf());
}

TEST_F(AdvertOffersTest, TheThirdClaimOfTheDayEmptiesTheCounterAndHidesTheButton) {
    // Two claims are already used, so the single video below is the last one allowed today.
    PlayerPrefs::SetInt("daycoin", 2);
    loopReady();
    scriptReady("GameScene", "MoreCoin200");
    loadScene();
    seconds(1.1);
    ASSERT_TRUE(coinButton()->activeSelf());
    // Taken after the load, so that anything the load itself does to the coins stays out of the
    // difference.
    const int coins = BaseManager::currentCoin;

    tapOn(coinButton());
    // The request is logged at the tap, while the reward waits for the half-second video to end;
    // the coins are checked after the pause below.
    EXPECT_EQ(videosShown(), 1);
    seconds(1);

    EXPECT_EQ(BaseManager::currentCoin, coins + 200);
    EXPECT_EQ(BaseManager::daycoin, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("daycoin", 0), 3);
    EXPECT_EQ(counter("finish_ads_11"), 1);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSCOIN", "200"));
    EXPECT_EQ(badge()->lefttimes->text(), "0");
    // The badge hides itself as soon as the counter reaches 0, ahead of the button.
    EXPECT_FALSE(badge()->gameObject()->activeSelf());
    // The button goes at its rule's next look, within a second.
    seconds(1);
    EXPECT_FALSE(coinButton()->activeSelf());
}

TEST_F(AdvertOffersTest, ATapBeforeTheButtonHidesStartsNoFourthVideo) {
    PlayerPrefs::SetInt("daycoin", 2);
    loopReady();
    scriptReady("GameScene", "MoreCoin200");
    loadScene();
    seconds(1.1);
    tapOn(coinButton());
    // Stops as soon as the third claim is booked. A fixed pause could run past the rule's next
    // look and hide the button that the second tap needs.
    ASSERT_TRUE(until([] { return BaseManager::daycoin == 3; }));
    const int coins = BaseManager::currentCoin;
    // The button's rule has not looked again yet.
    ASSERT_TRUE(coinButton()->activeSelf());
    // Starts after the first claim, so the refusal line found below must come from the second tap.
    testsupport::LogCapture console;
    tapOn(coinButton());
    seconds(1);
    // The one video is that of the first tap.
    EXPECT_EQ(videosShown(), 1);
    EXPECT_EQ(BaseManager::daycoin, 3);
    EXPECT_EQ(BaseManager::currentCoin, coins);
    EXPECT_TRUE(console.contains("today's coin videos are all claimed"));
    EXPECT_FALSE(coinButton()->activeSelf());
}

TEST_F(AdvertOffersTest, BothCoinVideosRefuseOnceThreeAreClaimed) {
    PlayerPrefs::SetInt("daycoin", 3);
    // Both videos are made ready, so the refusal can come from the claim limit alone.
    scriptReady("GameScene", "MoreCoin200");
    scriptReady("GameScene", "MoreSkinCoin200");
    loadScene();
    // Called directly, because the button is hidden at three claims and could not be tapped. The
    // limit must hold in the handlers too.
    find<adcoin200>()->onClick();
    ui->Add200Coin();
    seconds(1);
    EXPECT_EQ(videosShown(), 0);
    EXPECT_EQ(BaseManager::daycoin, 3);
    // The buttons hide themselves: no tip is needed.
    EXPECT_TRUE(tips().empty());
}

TEST_F(AdvertOffersTest, ANewDayShowsThreeClaimsAgain) {
    loopReady();
    loadScene();
    // Written after the first load, so the store ends the first day with all three claims used.
    // The second load then has something to reset.
    PlayerPrefs::SetInt("daycoin", 3);
    // Moves the wall clock exactly 24 hours on, which puts the next load on a new date.
    tw.clock().setUtcUnixMicros(tw.clock().utcUnixMicros() + kDayMicros);
    loadScene();
    seconds(1.1);
    EXPECT_EQ(BaseManager::daycoin, 0);
    EXPECT_EQ(badge()->lefttimes->text(), "3");
    EXPECT_TRUE(badge()->gameObject()->activeSelf());
    EXPECT_TRUE(coinButton()->activeSelf());
}

struct CoinVideoCase {
    const char* name;
    // Whether the advert service reports a video ready when the button is clicked.
    bool ready;
    engine::Plexora::RewardedOutcome outcome;
    int coinsGained;
    // Expected number of today's claims afterwards: a video that does not pay must not use one up.
    int claims;
    int videos;
    // Whether the console gets the "No11" line, written when no video is ready.
    bool refusalLine;
};

class CoinVideoTest : public AdvertOffersTest, public ::testing::WithParamInterface<CoinVideoCase> {};

TEST_P(CoinVideoTest, OnlyAWatchedVideoPays) {
    const CoinVideoCase c = GetParam();
    // Readiness and outcome are scripted before the click, since the click decides at once whether
    // a video is requested.
    scriptReady("GameScene", "MoreCoin200", c.ready);
    engine::Plexora::simulation().rewardedOutcome = c.outcome;
    loadScene();
    const int coins = BaseManager::currentCoin;
    testsupport::LogCapture console;

    // Skips the button's own visibility rule, so that the row without a ready video still reaches
    // the handler.
    find<adcoin200>()->onClick();
    seconds(1);

    EXPECT_EQ(BaseManager::currentCoin - coins, c.coinsGained);
    EXPECT_EQ(BaseManager::daycoin, c.claims);
    // FailedToShow expects 1 here because the request itself is logged, and NotReady expects 0.
    // NotReady keeps the outcome Earned, which proves that without a request nothing is paid.
    EXPECT_EQ(videosShown(), c.videos);
    EXPECT_EQ(console.contains("No11"), c.refusalLine);
    // No advert and no reward: no tip either.
    EXPECT_EQ(tips().size(), c.coinsGained > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CoinVideoTest,
    ::testing::Values(
        CoinVideoCase{"Watched", true, engine::Plexora::RewardedOutcome::Earned, 200, 1, 1, false},
        CoinVideoCase{"ClosedEarly", true, engine::Plexora::RewardedOutcome::ClosedEarly, 0, 0, 1, false},
        CoinVideoCase{"FailedToShow", true, engine::Plexora::RewardedOutcome::FailedToShow, 0, 0, 1, false},
        CoinVideoCase{"NotReady", false, engine::Plexora::RewardedOutcome::Earned, 0, 0, 0, true}),
    [](const ::testing::TestParamInfo<CoinVideoCase>& info) { return std::string(info.param.name); });

// ---- the advert revive ----------------------------------------------------

TEST_F(AdvertOffersTest, TappingTheAdvertReviveRevivesTheDeadPlayerForFree) {
    loopReady();
    scriptReady("GameScene", "LifeUp");
    loadPlaying();
    // With no revive coins left, the revive below cannot have been paid for with them.
    LevelManager::setPrefs("revivemoney", 0);
    LevelManager::Instance()->Fail();
    ASSERT_EQ(LevelManager::stat, userstat::DEAD);
    // The menu pops in, then its advert rule shows the button.
    seconds(2.2);
    ASSERT_TRUE(reviveAdvert()->activeInHierarchy());

    tapOn(reviveAdvert());
    EXPECT_EQ(videosShown(), 1);
    // The video is still running: the tap alone must not revive the player.
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
    seconds(1);

    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_EQ(BaseManager::currentReverseMoney, 0);
    // An advert revive is not counted as a use of revive coins.
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveUseCount", 0), 0);
    EXPECT_EQ(counter("finish_ads_3"), 1);
    EXPECT_FALSE(LevelManager::Instance()->restartMenu->activeSelf());
}

TEST_F(AdvertOffersTest, AHellStageOffersNoAdvertRevive) {
    loopReady();
    scriptReady("GameScene", "LifeUp");
    loadPlaying();
    // Set after the load, which starts the run, and before the fail, which opens the revive menu.
    BaseManager::GameMode = 3;
    LevelManager::Instance()->Fail();
    // The advert rule keeps looking; the button stays away all the same.
    seconds(3.2);
    EXPECT_FALSE(reviveAdvert()->activeInHierarchy());
}

TEST_F(AdvertOffersTest, ARevivingVideoClosedEarlyLeavesThePlayerDead) {
    scriptReady("GameScene", "LifeUp");
    engine::Plexora::simulation().rewardedOutcome = engine::Plexora::RewardedOutcome::ClosedEarly;
    loadPlaying();
    LevelManager::Instance()->Fail();
    // Called directly: no wait for the menu is needed, as the outcome of the video is what counts
    // here.
    find<seeAdGetRevive>()->onClick();
    seconds(1);
    // The video was requested, so the player stays dead because of the missing reward and not
    // because of a refusal.
    EXPECT_EQ(videosShown(), 1);
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
    EXPECT_EQ(counter("finish_ads_3"), 0);
}

TEST_F(AdvertOffersTest, NoRevivingVideoReadyOnlyWritesTheLine) {
    scriptReady("GameScene", "LifeUp", false);
    loadPlaying();
    LevelManager::Instance()->Fail();
    // Starts after the fail, so the "No3" line must come from the click.
    testsupport::LogCapture console;
    find<seeAdGetRevive>()->onClick();
    seconds(1);
    EXPECT_TRUE(console.contains("No3"));
    EXPECT_EQ(videosShown(), 0);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
}

TEST_F(AdvertOffersTest, OfflineTheAdvertReviveHidesWhenItStarts) {
    loopReady();
    loadPlaying();
    // The order matters: the last round leaves the network off, and the fail after the loop relies
    // on that.
    for (bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "online" : "offline");
        reachable ? online() : offline();
        GameObject* button = GameObject::Create<engine::RectTransform>("advertRevive");
        // A new button is made in each round, because the check belongs to the component's start,
        // which the step below runs.
        button->AddComponent<seeAdGetRevive>();
        step();
        EXPECT_EQ(button->activeSelf(), reachable);
    }
    // After a fail offline the revive menu never offers the video.
    LevelManager::Instance()->Fail();
    seconds(2.2);
    EXPECT_FALSE(reviveAdvert()->activeInHierarchy());
}

TEST_F(AdvertOffersTest, AClickAfterTheNetworkWentShowsTheRedTipAndNoVideo) {
    loopReady();
    scriptReady("GameScene", "LifeUp");
    loadPlaying();
    LevelManager::Instance()->Fail();
    seconds(2.2);
    ASSERT_TRUE(reviveAdvert()->activeInHierarchy());
    // The network goes after the button has appeared, so the click has to check it again by
    // itself.
    offline();

    tapOn(reviveAdvert());

    EXPECT_EQ(videosShown(), 0);
    ASSERT_EQ(tips().size(), 1u);
    CenterTip* tip = tips()[0];
    EXPECT_EQ(tip->text, localized("NONETWORK"));
    // Opaque red.
    EXPECT_EQ(tip->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(tip->size, 50);
    EXPECT_FLOAT_EQ(tip->standTime, 1.6f);
    // Longer than a whole video, so a revive that arrived late would still be noticed.
    seconds(1);
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
}

// ---- the revive notice on the menu ----------------------------------------

struct GateCase {
    const char* name;
    // Stored as "revivemoney" before the load.
    int reviveCoins;
    int savedLevel;
    bool ready;
    // Minutes before now of the two stored times; 0 for none.
    double signInMinutesAgo;
    // A negative value puts the time in the future: -300 gives a stamp five hours ahead.
    double offerMinutesAgo;
    bool shown;
};

class ReviveOfferTest : public AdvertOffersTest, public ::testing::WithParamInterface<GateCase> {};

// The rows sit close to each limit. 22 revive coins pass and 23 do not; saved level 3 passes and 2
// does not; a stored time 59 minutes old hides the notice and one 61 minutes old does not. An
// offer time in the future hides it as well, and one failed gate is enough even if the others
// pass.
TEST_P(ReviveOfferTest, TheNoticeShowsOnlyWhenEveryGatePasses) {
    const GateCase c = GetParam();
    PlayerPrefs::SetInt("revivemoney", c.reviveCoins);
    PlayerPrefs::SetInt("currentLevel", c.savedLevel);
    // Read once, so that both stored times are measured from the same moment.
    const engine::DateTime now = engine::DateTime::Now();
    // With 0 the key is not written at all, which tests the gate for a player who has no stored
    // time.
    if (c.signInMinutesAgo != 0)
        PlayerPrefs::SetString("7dayUIOpenTime", UIManager::toString(now.AddMinutes(-c.signInMinutesAgo)));
    if (c.offerMinutesAgo != 0)
        PlayerPrefs::SetString(M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward,
                               UIManager::toString(now.AddMinutes(-c.offerMinutesAgo)));
    // Readiness is set before the load because the notice is checked right after it, with no
    // further wait.
    loopReady(c.ready);
    loadScene();
    EXPECT_EQ(reviveOffer()->activeSelf(), c.shown);
}

// The table's offer level ("ADForReviveLev") is 3.
INSTANTIATE_TEST_SUITE_P(
    Gates, ReviveOfferTest,
    ::testing::Values(GateCase{"TwentyTwoReviveCoins", 22, 3, true, 0, 0, true},
                      GateCase{"TwentyThreeReviveCoins", 23, 3, true, 0, 0, false},
                      GateCase{"SavedLevelTwo", 0, 2, true, 0, 0, false},
                      GateCase{"SavedLevelThree", 0, 3, true, 0, 0, true},
                      GateCase{"NoVideo", 0, 9, false, 0, 0, false},
                      GateCase{"SignInOpenedHalfAnHourAgo", 0, 9, true, 30, 0, false},
                      GateCase{"SignInOpenedAnHourAgo", 0, 9, true, 61, 0, true},
                      GateCase{"OfferSeenJustUnderAnHourAgo", 0, 9, true, 0, 59, false},
                      GateCase{"OfferSeenTwoHoursAgo", 0, 9, true, 0, 120, true},
                      GateCase{"OfferSeenLongAgoButTooManyCoins", 23, 9, true, 0, 120, false},
                      GateCase{"OfferSeenLongAgoButLevelTooLow", 0, 1, true, 0, 120, false},
                      GateCase{"OfferTimeInTheFuture", 0, 9, true, 0, -300, false},
                      GateCase{"BothTimesOld", 5, 4, true, 90, 90, true}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

struct DateTextCase {
    const char* name;
    // Selects which of the two stored times gets the text; the other stays unset.
    const char* key;
    const char* text;
    bool shown;
};

class ReviveOfferDateTest : public AdvertOffersTest, public ::testing::WithParamInterface<DateTextCase> {};

// The clock starts at 2027-01-01 12:00 local time.
TEST_P(ReviveOfferDateTest, StoredTimesAreReadAsDatesAndAnythingElseKeepsTheNoticeHidden) {
    const DateTextCase c = GetParam();
    // The table holds fixed dates, so their age depends on this starting time. From noon, 09:30 is
    // two and a half hours back and 10:59 is 61 minutes back, both more than the hour the notice
    // needs.
    ASSERT_EQ(UIManager::toString(engine::DateTime::Now()), "2027-01-01   12:00:00");
    PlayerPrefs::SetInt("currentLevel", 5);
    PlayerPrefs::SetString(c.key, c.text);
    loopReady();
    // Opened before the load, because the stored texts are read during it.
    testsupport::LogCapture console;
    loadScene();
    EXPECT_EQ(reviveOffer()->activeSelf(), c.shown);
    // Ties the two results together: in this table the notice is hidden exactly when the text
    // could not be read, never because a time is too recent. "2026-13-01 10:00:00" looks like a
    // stamp, but month 13 makes it unreadable.
    EXPECT_EQ(console.contains("is not a date"), !c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReviveOfferDateTest,
    ::testing::Values(DateTextCase{"Stamp", "LoginSeeAdGetReward_Time", "2027-01-01   09:30:00", true},
                      DateTextCase{"GeneralDate", "LoginSeeAdGetReward_Time", "01/01/2027 10:59:00", true},
                      DateTextCase{"DateAlone", "7dayUIOpenTime", "2026-12-30", true},
                      DateTextCase{"Words", "LoginSeeAdGetReward_Time", "yesterday", false},
                      DateTextCase{"Ticks", "7dayUIOpenTime", "638712345678901234", false},
                      DateTextCase{"NoMonth13", "7dayUIOpenTime", "2026-13-01 10:00:00", false}),
    [](const ::testing::TestParamInfo<DateTextCase>& info) { return std::string(info.param.name); });

TEST_F(AdvertOffersTest, AnOpenSignInPanelKeepsTheNoticeAway) {
    PlayerPrefs::SetInt("currentLevel", 5);
    loopReady();
    loadScene();
    // Builds a small tree of its own in each round: a holder with the sign-in panel and the offer
    // as children, under the names the check looks for.
    for (bool signInUp : {true, false}) {
        SCOPED_TRACE(signInUp ? "sign-in up" : "sign-in down");
        GameObject* holder = GameObject::Create<engine::RectTransform>("offerHolder");
        GameObject::Create<engine::RectTransform>(M_ChanceToGetReviveShowCheck::kSignInName,
                                                  holder->transform())
            ->SetActive(signInUp);
        GameObject* offer = GameObject::Create<engine::RectTransform>(
            M_ChanceToGetReviveShowCheck::kOfferName, holder->transform());
        offer->SetActive(false);
        // Added last, so that both children exist before the check's start runs in the step below.
        holder->AddComponent<M_ChanceToGetReviveShowCheck>();
        step();
        // Level, video and stored times are the same in both rounds, so the sign-in panel alone
        // makes the difference.
        EXPECT_EQ(offer->activeSelf(), !signInUp);
    }
}

// ---- the coin boost ---------------------------------------------------------

TEST_F(AdvertOffersTest, TheBallSwitchesTheBoostOffAtEveryLoad) {
    // Loading twice shows that the boost is also off after a repeated load, not just after the
    // first.
    for (int i = 0; i < 2; ++i) {
        loadScene();
        GameObject* holder = GameObject::Find("UIDontDestroy");
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->GetComponent<Coin_Boost>(), nullptr);
        EXPECT_FALSE(holder->GetComponent<Coin_Boost>()->enabled());
    }
}

struct BoostCase {
    int hours;
    // Expected pay at 50 coins an hour, with the hours held between 0 and 8.
    int paid;
};

class CoinBoostTest : public AdvertOffersTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(CoinBoostTest, TheButtonPaysFiftyAnHourForAtMostEightHoursAndCloses) {
    const BoostCase c = GetParam();
    // A balance other than 0 shows that the pay is added and does not replace the coins: 12 hours
    // give 30 + 400 = 430.
    PlayerPrefs::SetInt("currentCoin", 30);
    loadScene();
    UIManager* ui = UIManager::Instance();
    ui->UICoinBoost->SetActive(true);
    // Set by hand in place of a real absence, before the step that lets the panel run.
    GameObject::Find("UIDontDestroy")->GetComponent<Coin_Boost>()->diffHours = c.hours;
    step();
    // Moves the clock on, so that a time saved at the load would differ from the one expected
    // after the collect.
    tw.clock().advance(5);

    tapOn(ui->UICoinBoost->transform()->Find("panel/collect")->gameObject());

    EXPECT_EQ(BaseManager::currentCoin, 30 + c.paid);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", 0), 30 + c.paid);
    // Collecting saves the current time as ticks in decimal text, so the next count of hours
    // begins here.
    EXPECT_EQ(PlayerPrefs::GetString("LoadingTime"), std::to_string(engine::DateTime::Now().Ticks()));
    EXPECT_FALSE(ui->UICoinBoost->activeSelf());
    // The tip also appears for 0 and -3 hours, where it names 0 coins.
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSCOIN", std::to_string(c.paid)));
    EXPECT_EQ(tips()[0]->color, engine::Color(1, 1, 0, 1));
}

// 12 and 8 hours both pay 8 x 50 = 400, 7 hours pay 350, and -3 hours pay 0 instead of taking 150
// coins away.
INSTANTIATE_TEST_SUITE_P(Hours, CoinBoostTest,
                         ::testing::Values(BoostCase{12, 400}, BoostCase{8, 400}, BoostCase{7, 350},
                                           BoostCase{1, 50}, BoostCase{0, 0}, BoostCase{-3, 0}),
                         [](const ::testing::TestParamInfo<BoostCase>& info) {
                             const int h = info.param.hours;
                             // A test name may not contain a minus sign, so -3 becomes
                             // "Minus3Hours".
                             return (h < 0 ? "Minus" + std::to_string(-h) : std::to_string(h)) + "Hours";
                         });

}  // namespace
