// The advert-button rules (network, readiness, the daily coin limit, coins of
// the level) and the reward-badge impressions with their 1 s delays.
#include <gtest/gtest.h>

#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "services/ADButton.h"
#include "services/ShowSdkData.h"
#include "services/checkSeeAdShow.h"
#include "services/updateSeeAdText.h"
#include "tests/services/services_fixture.h"

using engine::GameObject;
using engine::Plexora;
using servicestest::ServicesTest;

namespace {

// Drives the advert-button rules and the reward badges through simulated frames and checks when a
// button is active and how many badge impressions reach the SDK log. A rule or badge is added to
// an inactive object, given its fields and then activated, so its wake already sees the final
// values. Readiness, network state and the static coin counts are changed from the test while time
// is stepped. Results come back through activeSelf, the "showRewardedBadgeView" calls and the
// console text.
class AdvertButtonTest : public ServicesTest {
protected:
    // The object the rule switches on and off; set by makeAdButton, so it is null until that has
    // run.
    GameObject* button = nullptr;

    // The rule sits on its own holder and not on the button, so it goes on checking while the
    // button it controls is inactive.
    ADButton* makeAdButton(bool daycoin) {
        button = GameObject::Create("AdButton");
        GameObject* holder = GameObject::Create("AdButtonRule");
        holder->SetActive(false);
        auto* rule = holder->AddComponent<ADButton>();
        rule->obj = button;
        rule->daycoin = daycoin;
        holder->SetActive(true);
        return rule;
    }
    void loopReady(bool ready) { scriptReady("loop", "", ready); }
};

// Impressions are counted over the whole test and not per badge, so a test with several badges
// compares totals against an earlier count.
class BadgeTest : public ServicesTest {
protected:
    // Passing a panel as parent lets a test hide several badges at once by deactivating the panel,
    // without touching the badges themselves.
    ShowSdkData* makeBadge(int kind, engine::Transform* parent = nullptr, bool isFouces = false) {
        GameObject* go = GameObject::Create("Badge" + std::to_string(kind), parent);
        go->SetActive(false);
        auto* badge = go->AddComponent<ShowSdkData>();
        badge->isTalkShowNub = kind;
        badge->isFouces = isFouces;
        go->SetActive(true);
        return badge;
    }
    // The SDK log keeps growing through a test: clearing the console does not reset this number,
    // so the tests below compare it with a running total.
    size_t impressions() const { return sdkCalls("showRewardedBadgeView").size(); }
    // Focus is lost and then regained, so one call stands for one full trip out of the game and
    // back.
    void focusReturn() {
        engine::World::Get().SendApplicationFocus(false);
        engine::World::Get().SendApplicationFocus(true);
    }
};

}  // namespace

TEST_F(AdvertButtonTest, ShownOnlyOnlineWithAVideoAndUnderTheDailyLimit) {
    // daycoinRule says whether the limit applies, daycoin is the count so far. A count of 5 is
    // shown with the limit off, 2 is shown with it on, and 3 is hidden, so the limit bites at
    // three.
    struct Case {
        bool online;
        bool ready;
        bool daycoinRule;
        int daycoin;
        bool shown;
    } cases[] = {
        {true, true, false, 0, true},   {true, true, false, 5, true},   {true, false, false, 0, false},
        {false, true, false, 0, false}, {true, true, true, 2, true},    {true, true, true, 3, false},
        {false, false, true, 0, false}, {true, false, true, 0, false},
    };
    // One rule serves every row, so each row also checks the change from the state the previous
    // row left behind.
    ADButton* rule = makeAdButton(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " ready " << c.ready << " rule "
                                        << c.daycoinRule << " daycoin " << c.daycoin);
        engine::Application::setInternetReachability(
            c.online ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                     : engine::NetworkReachability::NotReachable);
        loopReady(c.ready);
        rule->daycoin = c.daycoinRule;
        BaseManager::daycoin = c.daycoin;
        EXPECT_EQ(rule->ShouldShow(), c.shown);
        // ShouldShow answers at once, but the button changes at the rule's next check, so a whole
        // check interval has to pass before activeSelf is read.
        seconds(rule->chkTime);
        EXPECT_EQ(button->activeSelf(), c.shown);
    }
}

TEST_F(AdvertButtonTest, FollowsReadinessWithinOneCheck) {
    loopReady(true);
    makeAdButton(false);
    EXPECT_TRUE(button->activeSelf()) << "evaluated when it starts";
    step();
    EXPECT_TRUE(button->activeSelf());

    loopReady(false);
    // With the step above, 31 frames have run since the start, about half a second. The 31 that
    // follow make 62, just past the one-second check.
    step(30);
    EXPECT_TRUE(button->activeSelf()) << "the next check is a second away";
    step(31);
    EXPECT_FALSE(button->activeSelf());

    loopReady(true);
    seconds(1);
    EXPECT_TRUE(button->activeSelf());
    offline();
    seconds(1);
    EXPECT_FALSE(button->activeSelf()) << "offline hides it whatever the readiness";
}

TEST_F(AdvertButtonTest, TheDailyLimitLiftsOnTheNextDay) {
    loopReady(true);
    BaseManager::daycoin = 3;
    makeAdButton(true);
    step();
    EXPECT_FALSE(button->activeSelf());
    // The rule object is left alone here, so the button's return shows that the static count is
    // read again at a later check.
    BaseManager::daycoin = 0;  // the day's roll-over
    seconds(1);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(AdvertButtonTest, CoinButtonWaitsForTheLevelsCoins) {
    GameObject* ball = GameObject::Create("Ball");
    auto* level = ball->AddComponent<LevelManager>();
    level->tmpLevelCoin = 0;
    GameObject* shown = GameObject::Create("SeeAd");
    GameObject* holder = GameObject::Create("SeeAdRule");
    holder->SetActive(false);
    auto* rule = holder->AddComponent<checkSeeAdShow>();
    rule->_obj = shown;
    rule->checkcoins = true;
    holder->SetActive(true);
    EXPECT_FALSE(shown->activeSelf()) << "hidden when it wakes";

    // Two seconds with no coins rule out a button that appears through waiting alone.
    seconds(2);
    EXPECT_FALSE(shown->activeSelf());
    level->tmpLevelCoin = 1;
    seconds(1.1);
    EXPECT_TRUE(shown->activeSelf());
    // Dropping back to zero coins checks that showing is one-way: once revealed, the object stays
    // up whatever the count does.
    level->tmpLevelCoin = 0;
    seconds(2);
    EXPECT_TRUE(shown->activeSelf()) << "never hidden again";
}

TEST_F(AdvertButtonTest, WithoutTheCoinRuleItShowsWhenItWakes) {
    GameObject* shown = GameObject::Create("SeeAd");
    GameObject* holder = GameObject::Create("SeeAdRule");
    holder->SetActive(false);
    // checkcoins keeps its default and this test creates no LevelManager, so the object must show
    // without any coin count to read.
    holder->AddComponent<checkSeeAdShow>()->_obj = shown;
    holder->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(AdvertButtonTest, InAHellStageTheCoinButtonStaysAsItWoke) {
    GameObject* ball = GameObject::Create("Ball");
    auto* level = ball->AddComponent<LevelManager>();
    BaseManager::GameMode = 4;
    GameObject* shown = GameObject::Create("SeeAd");
    GameObject* holder = GameObject::Create("SeeAdRule");
    holder->SetActive(false);
    auto* rule = holder->AddComponent<checkSeeAdShow>();
    rule->_obj = shown;
    rule->checkcoins = true;
    holder->SetActive(true);
    // One coin is enough to reveal the button in the coin test above, so five would show it here
    // if the mode did not stop the rule.
    level->tmpLevelCoin = 5;
    seconds(3);
    EXPECT_FALSE(shown->activeSelf());
    // A timer still at zero after three seconds shows that the wait itself never runs in this
    // mode, not that it ran and the coin check failed.
    EXPECT_EQ(rule->fTime, 0.f);
}

TEST(AdvertViewCounter, ReadsViewsSlashLimit) {
    EXPECT_EQ(updateSeeAdText::CounterText(0, 1), "0/1");
    EXPECT_EQ(updateSeeAdText::CounterText(12, 30), "12/30");
}

TEST_F(BadgeTest, KindsNameTheirPairsAndTexts) {
    // The enabled and focus texts are the same in every row but kind 3, which tells the two
    // reports apart as LifeUp11 and LifeUp22.
    struct Case {
        int kind;
        const char* scene;
        const char* sub;
        const char* enabled;
        const char* focus;
    } cases[] = {
        {2, "GameScene", "MoreCoin", "MoreCoin", "MoreCoin"},
        {3, "GameScene", "LifeUp", "LifeUp11", "LifeUp22"},
        {4, "RewardScene", "TenTimesReward", "TenTimesReward", "TenTimesReward"},
        {5, "SkinScene", "GetSkin", "GetSkin", "GetSkin"},
        {6, "SkinScene", "MoreSkinCoin200", "MoreSkinCoin200", "MoreSkinCoin200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ShowSdkData::BadgeKind* b = ShowSdkData::Badge(c.kind);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->scenePlacement, c.scene);
        EXPECT_STREQ(b->subPlacement, c.sub);
        EXPECT_STREQ(b->enabledText, c.enabled);
        EXPECT_STREQ(b->focusText, c.focus);

        console.clear();
        // Badges from earlier rows are still alive, but each has already made its enable report,
        // so the total must grow by exactly one per row.
        const size_t before = impressions();
        makeBadge(c.kind);
        seconds(1);
        auto calls = sdkCalls("showRewardedBadgeView");
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back()["scene"], c.scene);
        EXPECT_EQ(calls.back()["sub"], c.sub);
        EXPECT_EQ(console.count(c.enabled), 1);
    }
    // The table covers kinds 2 to 6; the numbers just outside it give null, so a caller has to
    // check the result before reading it.
    EXPECT_EQ(ShowSdkData::Badge(1), nullptr);
    EXPECT_EQ(ShowSdkData::Badge(7), nullptr);
}

TEST_F(BadgeTest, ReportsOneSecondAfterBeingEnabled) {
    makeBadge(3);
    step(59);
    EXPECT_EQ(impressions(), 0u);
    // Frame 59 is just short of a second and frame 61 just past it, which leaves a frame of slack
    // on either side.
    step(2);
    EXPECT_EQ(impressions(), 1u);
    EXPECT_TRUE(console.contains("LifeUp11"));
    // The badge text goes to the console but must stay out of the Debug list.
    for (const std::string& line : Debug::logList()) EXPECT_EQ(line.find("LifeUp11"), std::string::npos);
    seconds(3);
    EXPECT_EQ(impressions(), 1u);
}

TEST_F(BadgeTest, ABadgeHiddenWithinTheSecondReportsNothing) {
    ShowSdkData* badge = makeBadge(2);
    step(30);
    // Half a second in, the report is still pending; hiding the badge has to drop it for good, not
    // delay it.
    badge->gameObject()->SetActive(false);
    seconds(2);
    EXPECT_EQ(impressions(), 0u);
}

TEST_F(BadgeTest, ABadgeShownAgainWithinTheSecondReportsOnceASecondAfterItLastShowed) {
    ShowSdkData* badge = makeBadge(4);
    step(30);
    badge->gameObject()->SetActive(false);
    step(3);
    badge->gameObject()->SetActive(true);
    // By now 91 frames have passed since the first showing, so a leftover timer from it would
    // already have reported. The three frames after this bring the second showing to 61.
    step(58);
    EXPECT_EQ(impressions(), 0u);
    step(3);
    EXPECT_EQ(impressions(), 1u);
    seconds(2);
    EXPECT_EQ(impressions(), 1u);
}

TEST_F(BadgeTest, OtherKindsReportNothing) {
    makeBadge(0);
    // This badge also has the focus flag set, so both the enable path and the flag path must stay
    // silent for a kind with no table entry.
    makeBadge(7, nullptr, true);
    seconds(2);
    EXPECT_EQ(impressions(), 0u);
}

TEST_F(BadgeTest, FocusFlagReportsAtTheFirstPhysicsStep) {
    ShowSdkData* badge = makeBadge(4, nullptr, true);
    // Frames of 1/60 s against a 1/50 s physics step: the second frame holds the first.
    step();
    EXPECT_EQ(impressions(), 0u);
    step();
    EXPECT_EQ(impressions(), 1u);
    // The flag is cleared once used, so later physics steps do not report again; the second
    // impression below comes from the enable timer.
    EXPECT_FALSE(badge->isFouces);
    seconds(1);
    EXPECT_EQ(impressions(), 2u) << "the enable report still follows";
}

TEST_F(BadgeTest, FocusReturnsReportOneSecondLaterExceptTheFirst) {
    GameObject* panel = GameObject::Create("Panel");
    makeBadge(2, panel->transform());
    makeBadge(6, panel->transform());
    seconds(1);
    const size_t enabled = impressions();
    ASSERT_EQ(enabled, 2u);

    focusReturn();  // the first focus after launch
    seconds(2);
    EXPECT_EQ(impressions(), enabled) << "the first focus only arms the report, for every badge";
    // StartGame is one static flag shared by all badges. If the first badge set it and the second
    // then took it as already set, the second would report on this same return, which the
    // unchanged count above rules out.
    EXPECT_TRUE(ShowSdkData::StartGame);

    console.clear();
    focusReturn();
    step(59);
    EXPECT_EQ(impressions(), enabled);
    step(2);
    EXPECT_EQ(impressions(), enabled + 2);
    EXPECT_EQ(console.count("MoreCoin"), 1);
    EXPECT_EQ(console.count("MoreSkinCoin200"), 1);

    // Off screen: the parent hidden.
    panel->SetActive(false);
    // The badges keep their own active state here; being hidden through the parent is enough to
    // silence them.
    focusReturn();
    seconds(2);
    EXPECT_EQ(impressions(), enabled + 2);
}

TEST_F(BadgeTest, TheReturnAfterAnInterstitialIsNoNewLook) {
    makeBadge(3);
    seconds(1);
    // This return is spent on arming StartGame, so the total stays at the one enable report.
    focusReturn();
    seconds(2);
    ASSERT_EQ(impressions(), 1u);

    // A level end shows an interstitial; the game regains focus when it closes.
    sdk->loadInterstitialAd(ApplicationManager::initUnitId);
    seconds(Plexora::simulation().loadSeconds);
    // Showing an interstitial clears StartGame, so the focus regained when it closes arms the flag
    // again and is not reported.
    ads->ShowInterstitial();
    ASSERT_EQ(sdkCalls("showInterstitialAd").size(), 1u);
    // The extra two seconds cover the one-second report delay, so a wrongly scheduled impression
    // would show up in the count.
    seconds(Plexora::simulation().interstitialSeconds + 2);
    EXPECT_EQ(impressions(), 1u);

    focusReturn();
    seconds(2);
    EXPECT_EQ(impressions(), 2u);
    EXPECT_TRUE(console.contains("LifeUp22"));
}

TEST_F(BadgeTest, FreeSkinBadgeSkipsTheFocusReportWhileItsPanelsShow) {
    ShowSdkData* badge = makeBadge(5);
    GameObject* a = GameObject::Create("OfferA");
    GameObject* b = GameObject::Create("OfferB");
    a->SetActive(false);
    // Offer A is hidden and offer B is showing: one active panel is enough to hold back the focus
    // report.
    badge->obj = {a, b};
    seconds(1);
    ASSERT_EQ(impressions(), 1u);
    focusReturn();
    seconds(2);

    console.clear();
    focusReturn();
    seconds(2);
    EXPECT_EQ(impressions(), 1u);
    // The skipped report leaves "NoTime" in the console, which shows that the focus return was
    // handled and then refused.
    EXPECT_EQ(console.count("NoTime"), 1);

    b->SetActive(false);
    focusReturn();
    seconds(2);
    EXPECT_EQ(impressions(), 2u);
}
