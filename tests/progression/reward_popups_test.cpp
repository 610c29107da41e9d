// The gift-box reward pop-ups in the real scene: the level-reward pop-up's
// plain and ten-times claims, the coin pop-up's tap and grant, the single
// claim form, and the shared animation's timings.
#include <cmath>
#include <functional>
#include <string>

#include "data/LocalizedText.h"
#include "engine/ui/rect_transform.h"
#include "progression/LevelRewardControl.h"
#include "tests/progression/rewards_fixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using rewardstest::claimed;
using rewardstest::RewardsTest;

namespace {

// Every part gets a RectTransform, as the pop-up is hung in the UI manager's own tree.
engine::GameObject* uiObject(const std::string& name, engine::Transform* parent) {
    return GameObject::Create<engine::RectTransform>(name, parent);
}

// The single-claim pop-up, as a scene would make it: a tappable layer with
// the gift box, the congratulation and the reward.
LevelRewardControl* makeSingleClaim(UIManager* ui) {
    // The image and the button sit on the root itself, so a click on the pop-up's own object is
    // the claim tap. The tests use this with click(once->gameObject()).
    GameObject* root = uiObject("LevelRewardOnce", ui->transform());
    root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    auto* c = root->AddComponent<LevelRewardControl>();
    engine::Transform* t = root->transform();
    // The box hangs in a holder of its own. The animation scales, turns and hides the box, and the
    // other parts, being siblings of the holder, are not touched by that.
    c->animatedGiftBox = uiObject("box", uiObject("holder", t)->transform())->transform();
    c->congrats = uiObject("congrats", t);
    GameObject* line = uiObject("congratsText", t);
    line->AddComponent<engine::Text>();
    // The line starts with a text key, as in a scene. Reward() has to switch this component off
    // before it writes the milestone text, and the single-claim test checks that it did.
    line->AddComponent<LocalizedText>()->textID = "CONGRATULATIONS";
    c->congratsText = line;
    c->sunburst = uiObject("sunburst", t);
    c->reward = uiObject("reward", t);
    GameObject* icon = uiObject("rewardicon", c->reward->transform());
    c->rewardicon = icon->AddComponent<engine::Image>();
    GameObject* value = uiObject("rewardText", c->reward->transform());
    c->rewardText = value->AddComponent<engine::Text>();
    return c;
}

}  // namespace

// Walks the plain claim from tap to grant. With the stored level at 3, row 1 (level 2) is
// claimable and row 2 (level 4) is not, so the claim must pay 2 revive coins and leave no further
// row open.
TEST_F(RewardsTest, ThePlainClaimGrantsTheRowsReviveCoinsOnceTheBoxIsOpen) {
    table();
    load(3);
    ui->ShowLevelReward();
    const int revive = BaseManager::currentReverseMoney;
    const int coins = BaseManager::currentCoin;
    click(getButton());
    EXPECT_TRUE(popup->isRewarding);
    // The getButton field is the holder of both claim buttons, so hiding it takes away the plain
    // and the ten-times claim together. With the close button gone too, the dialog offers no
    // second claim while the gift opens.
    EXPECT_FALSE(popup->getButton->activeSelf());
    EXPECT_FALSE(popup->closeButton->activeSelf());

    // isRewarding covers the animation alone. The grant comes after it falls, during the exit wait
    // that exitting marks.
    ASSERT_TRUE(until([&] { return !popup->isRewarding; }));
    EXPECT_TRUE(popup->reward->activeSelf());
    EXPECT_EQ(popup->rewardText->text(), "2");
    EXPECT_TRUE(popup->congrats->activeSelf());
    EXPECT_TRUE(popup->sunburst->activeSelf());
    EXPECT_TRUE(popup->exitting);
    // Nothing is granted until the pop-up closes a second later.
    EXPECT_EQ(BaseManager::currentReverseMoney, revive);
    // The two waits bracket the exit delay: the dialog is still up 0.8 s after the animation and
    // gone at 1.2 s, so a one-second delay passes and a much shorter or longer one fails.
    seconds(0.8);
    EXPECT_TRUE(ui->UILevelReward->activeSelf());
    seconds(0.4);

    EXPECT_FALSE(ui->UILevelReward->activeSelf());
    EXPECT_FALSE(popup->enabled());
    // Revive coins win over the row's coins.
    EXPECT_EQ(BaseManager::currentReverseMoney, revive + 2);
    // The balance must be in the store as well as in memory, or the coins would be lost with the
    // session.
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney", 0), revive + 2);
    EXPECT_EQ(BaseManager::currentCoin, coins);
    EXPECT_TRUE(drops().empty());
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSREVIVE", "2"));
    EXPECT_EQ(tips()[0]->size, 88);
    EXPECT_TRUE(claimedRow(1));
    // Row 2 is for the next level: the hint says so.
    EXPECT_EQ(tower->LevelRWDID, -1);
    EXPECT_TRUE(ui->UILevRwdTip->activeSelf());
    EXPECT_EQ(popup->rewardicon->sprite(), ui->UIRewardIcon[1]);
}

// The video path goes through the same animation and grant as the plain claim, with the multiplier
// kept in rwdper. Row 1 gives 2 revive coins, so 2 x 10 = 20 are paid.
TEST_F(RewardsTest, TheAdvertClaimGrantsTenTimesAndNamesTheMultiplier) {
    table();
    load(3);
    scriptReady("RewardScene", "TenTimesReward");
    ui->ShowLevelReward();
    const int revive = BaseManager::currentReverseMoney;
    click(x10Button());
    // The video plays first; the claim starts when it closes with the reward.
    EXPECT_FALSE(popup->isRewarding);
    // The fixture makes a rewarded video last half a second, so two seconds leave ample room for
    // it to close.
    ASSERT_TRUE(until([&] { return popup->isRewarding; }, 2));
    EXPECT_EQ(counter("finish_ads_10"), 1);
    EXPECT_EQ(popup->rwdper, 10);
    ASSERT_TRUE(until([&] { return !ui->UILevelReward->activeSelf(); }));

    EXPECT_EQ(BaseManager::currentReverseMoney, revive + 20);
    ASSERT_EQ(tips().size(), 1u);
    // The tip keeps the row's base value and appends the multiplier: it reads 2 and X10, not 20.
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSREVIVE", "2") + "X10");
    EXPECT_TRUE(claimedRow(1));
}

TEST_F(RewardsTest, TheAdvertClaimWithoutAVideoLogsAndClaimsNothing) {
    table();
    load(3);
    // The last argument scripts the placement as having no video ready. The tap must then leave
    // the dialog as it was: buttons shown, counter at 0 and row 1 still on offer.
    scriptReady("RewardScene", "TenTimesReward", false);
    ui->ShowLevelReward();
    testsupport::LogCapture console;
    click(x10Button());
    EXPECT_TRUE(console.contains("No10"));
    // The wait would reveal a claim that started late, since a scripted video would have closed
    // within this second.
    seconds(1);
    EXPECT_FALSE(popup->isRewarding);
    EXPECT_TRUE(popup->getButton->activeSelf());
    EXPECT_EQ(counter("finish_ads_10"), 0);
    EXPECT_FALSE(claimedRow(1));
    EXPECT_EQ(tower->LevelRWDID, 1);
    // The plain claim is still there.
    click(getButton());
    EXPECT_TRUE(popup->isRewarding);
}

TEST_F(RewardsTest, ARowThatGivesNothingIsMarkedClaimedWithoutATip) {
    table();
    // With row 1 claimed and the level at 5, the row on offer is row 2, whose revive and coin
    // values are both 0. It must still be flagged, or it would stay first in line and hold back
    // row 3.
    load(5, claimed({1}));
    ui->ShowLevelReward();
    const int revive = BaseManager::currentReverseMoney;
    const int coins = BaseManager::currentCoin;
    click(getButton());
    ASSERT_TRUE(until([&] { return !ui->UILevelReward->activeSelf(); }));
    EXPECT_TRUE(claimedRow(2));
    EXPECT_EQ(BaseManager::currentReverseMoney, revive);
    EXPECT_EQ(BaseManager::currentCoin, coins);
    EXPECT_TRUE(tips().empty());
    EXPECT_TRUE(drops().empty());
    EXPECT_EQ(tower->LevelRWDID, -1);
}

TEST_F(RewardsTest, ACoinRowCreditsTenTimesWithTheCoinBurst) {
    table();
    // Rows 1 and 2 are flagged, so level 7 offers row 3 (level 6), which has no revive coins and
    // 100 coins.
    load(7, claimed({1, 2}));
    scriptReady("RewardScene", "TenTimesReward");
    ui->ShowLevelReward();
    const int coins = BaseManager::currentCoin;
    click(x10Button());
    ASSERT_TRUE(until([&] { return !ui->UILevelReward->activeSelf(); }));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSCOIN", "100") + "X10");
    EXPECT_TRUE(mc->CollectCoinEffect->isPlaying());
    EXPECT_TRUE(claimedRow(3));
    // The balance is read two frames after the dialog closed, so the credit need not land in the
    // closing frame itself. The row's 100 coins times 10 make 1000.
    step(2);
    EXPECT_EQ(BaseManager::currentCoin, coins + 1000);
    // Not coins of the level.
    EXPECT_EQ(mc->tmpLevelCoin, 0);
}

TEST_F(RewardsTest, OfflineACoinRowIsRefusedAndStaysClaimable) {
    table();
    load(7, claimed({1, 2}));
    ui->ShowLevelReward();
    // The network goes away after the dialog is up, so the refusal has to come from the claim and
    // not from the showing. The animation still plays to its end and the dialog closes.
    offline();
    const int coins = BaseManager::currentCoin;
    click(getButton());
    ASSERT_TRUE(until([&] { return !ui->UILevelReward->activeSelf(); }));
    // The flag must not be set on a refusal, otherwise the player would lose the row. The id stays
    // at 3 and the red hint stays lit, so the same row can be claimed later.
    EXPECT_FALSE(claimedRow(3));
    EXPECT_EQ(tower->LevelRWDID, 3);
    EXPECT_TRUE(ui->UILevRwdRedTip->activeSelf());
    EXPECT_EQ(BaseManager::currentCoin, coins);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("NONETWORK"));
    EXPECT_EQ(tips()[0]->color, engine::Color(1, 0, 0, 1));
}

// The animation waits for the advert box to go, but not for ever: with the box left up, the gift
// must open all the same and the row be granted.
TEST_F(RewardsTest, TheAnimationGoesOnWhenTheAdvertBoxStaysUp) {
    table();
    load(3);
    ui->ShowLevelReward();
    ui->ADBox->SetActive(true);
    click(getButton());
    // Without the box the gift would already have been swelling or gone by now: the shake takes
    // 1.6 s and the swell 0.25 s, 1.85 s in all. An unmoved gift at 1.9 s therefore proves the
    // wait.
    seconds(1.9);
    // Still waiting for the box: the gift has not moved.
    EXPECT_EQ(popup->animatedGiftBox->localScale(), engine::Vector3(1));
    EXPECT_TRUE(popup->animatedGiftBox->gameObject()->activeSelf());
    ASSERT_TRUE(until([&] { return popup->reward->activeSelf(); }, 3));
    EXPECT_TRUE(ui->ADBox->activeSelf());
    ASSERT_TRUE(until([&] { return !ui->UILevelReward->activeSelf(); }));
    EXPECT_TRUE(claimedRow(1));
}

TEST_F(RewardsTest, TheDispatchersCodeTenWithoutAClaimableRowGrantsNothing) {
    table();
    load(1);
    const int revive = BaseManager::currentReverseMoney;
    // The pop-up is switched on by hand, so that its being off afterwards shows the claim itself
    // backed out. Level 1 is short of row 1's level 2.
    popup->setEnabled(true);
    ui->CloseNOADBox(10);
    // The finished video is counted even though there is no row to pay.
    EXPECT_EQ(counter("finish_ads_10"), 1);
    EXPECT_FALSE(popup->enabled());
    EXPECT_FALSE(popup->isRewarding);
    // Four seconds outlast a whole claim, about 1.85 s to open, 0.3 s to finish and 1 s to close,
    // so a claim started by mistake would have paid by now.
    seconds(4);
    EXPECT_EQ(BaseManager::currentReverseMoney, revive);
    EXPECT_TRUE(tips().empty());
}

TEST_F(RewardsTest, TheDispatcherRefreshesTheHint) {
    table();
    load(3);
    ui->UILevRwdIcon->SetActive(false);
    // The icon and the id are put out of date on purpose. Code 0 must work both out again from the
    // stored level and flags, which gives row 1.
    tower->LevelRWDID = -1;
    ui->CloseNOADBox(0);
    EXPECT_EQ(tower->LevelRWDID, 1);
    EXPECT_TRUE(ui->UILevRwdIcon->activeSelf());
}

// Level 9 reaches rows 1 to 4, so a claim leaves another row open without a reload. The first
// claim ends with the box swollen and hidden and the reward shown, and the second showing has to
// undo all of it.
TEST_F(RewardsTest, ASecondRowInTheSameSceneOpensOnAClosedBox) {
    table();
    load(9);
    ui->ShowLevelReward();
    click(getButton());
    ASSERT_TRUE(until([&] { return !ui->UILevelReward->activeSelf(); }));
    ASSERT_EQ(tower->LevelRWDID, 2);

    ui->ShowLevelReward();
    EXPECT_TRUE(popup->animatedGiftBox->gameObject()->activeSelf());
    EXPECT_EQ(popup->animatedGiftBox->localScale(), engine::Vector3(1));
    EXPECT_FALSE(popup->reward->activeSelf());
    EXPECT_FALSE(popup->congrats->activeSelf());
    EXPECT_FALSE(popup->sunburst->activeSelf());
    EXPECT_TRUE(popup->getButton->activeSelf());
    EXPECT_TRUE(popup->closeButton->activeSelf());
    // The text names the level of row 2, which is 4, and not the row's number.
    EXPECT_EQ(ui->UILevelRewardText->text(), localized("LEVELREWARDTEXT", "4"));
}

TEST_F(RewardsTest, TheSunburstTurnsWhileShown) {
    table();
    load(3);
    ui->ShowLevelReward();
    click(getButton());
    ASSERT_TRUE(until([&] { return !popup->isRewarding; }));
    const float before = popup->sunburst->transform()->localEulerAngles().z;
    step(5);
    const float after = popup->sunburst->transform()->localEulerAngles().z;
    // Five frames turn the sunburst by 15 degrees, 3 a frame. The angle wraps at 360, so the
    // difference is brought back into range: from 355 to 10 gives 10 - 355 + 360 = 15.
    EXPECT_NEAR(std::fmod(after - before + 360.f, 360.f), 15.f, 0.01f);
}

// A tap during the animation must be ignored, and one during the exit wait must close and grant in
// the same frame. The tap and the exit timer lead to the same grant, so it may run once only.
TEST_F(RewardsTest, ATapOnTheCoinPopUpWaitsForTheAnimationThenGrantsAtOnce) {
    load(3);
    auto* coinPopup = ui->UIReward->GetComponent<RewardUIControl>();
    ASSERT_NE(coinPopup, nullptr);
    const int coins = BaseManager::currentCoin;
    ui->ShowRewad(50);
    EXPECT_TRUE(ui->UIReward->activeSelf());
    EXPECT_TRUE(coinPopup->enabled());
    EXPECT_FALSE(coinPopup->reward->activeSelf());
    EXPECT_FALSE(coinPopup->congratsText->activeSelf());
    seconds(0.3);
    ASSERT_TRUE(coinPopup->isRewarding);
    click(ui->UIReward);
    EXPECT_TRUE(ui->UIReward->activeSelf());
    EXPECT_TRUE(coinPopup->enabled());
    EXPECT_TRUE(drops().empty());
    EXPECT_TRUE(tips().empty());

    ASSERT_TRUE(until([&] { return !coinPopup->isRewarding; }));
    // The value is still counting up; the congratulation has its own text.
    const int shown = std::stoi(coinPopup->rewardText->text());
    EXPECT_GE(shown, 0);
    EXPECT_LE(shown, 50);
    EXPECT_EQ(coinPopup->congratsText->GetComponent<engine::Text>()->text(), localized("CONGRATULATIONS"));
    click(ui->UIReward);
    EXPECT_FALSE(ui->UIReward->activeSelf());
    EXPECT_FALSE(coinPopup->enabled());
    ASSERT_EQ(drops().size(), 1u);
    EXPECT_EQ(drops()[0]->count, 50);
    EXPECT_TRUE(drops()[0]->goNext);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSCOIN", "50"));
    // The exit timer stopped with the pop-up: no second grant.
    seconds(1.5);
    // The wait ran past the one-second exit delay, so a timer left running would have made this
    // 100 more instead of 50.
    EXPECT_EQ(BaseManager::currentCoin, coins + 50);
}

TEST_F(RewardsTest, TheCoinPopUpClosesItselfASecondAfterTheAnimation) {
    load(3);
    auto* coinPopup = ui->UIReward->GetComponent<RewardUIControl>();
    ui->ShowRewad(30);
    ASSERT_TRUE(until([&] { return !coinPopup->isRewarding; }));
    // Still up at 0.9 s and gone by 1.2 s: this brackets the one-second exit without a tap.
    seconds(0.9);
    EXPECT_TRUE(ui->UIReward->activeSelf());
    ASSERT_TRUE(until([&] { return !ui->UIReward->activeSelf(); }, 0.3));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSCOIN", "30"));
}

TEST_F(RewardsTest, OfflineTheCoinPopUpSaysSoInsteadOfAnnouncingCoins) {
    load(3);
    auto* coinPopup = ui->UIReward->GetComponent<RewardUIControl>();
    ui->ShowRewad(30);
    ASSERT_TRUE(until([&] { return !coinPopup->isRewarding; }));
    // The network is cut after the animation, so it is the state at the moment of the grant that
    // decides. The pop-up closes either way, but neither a coin drop nor a coin tip may appear.
    offline();
    click(ui->UIReward);
    EXPECT_FALSE(ui->UIReward->activeSelf());
    EXPECT_TRUE(drops().empty());
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("NONETWORK"));
}

TEST_F(RewardsTest, TheCoinPopUpCanBeShownAgainAfterBeingHiddenMidway) {
    load(3);
    auto* coinPopup = ui->UIReward->GetComponent<RewardUIControl>();
    ui->ShowRewad(30);
    seconds(0.3);
    // Hiding the object cuts the animation off before it can end by itself. The next showing must
    // start a fresh one, or isRewarding would never fall and the wait below would time out.
    ui->UIReward->SetActive(false);
    ui->ShowRewad(40);
    EXPECT_TRUE(coinPopup->isRewarding);
    ASSERT_TRUE(until([&] { return !coinPopup->isRewarding; }));
    EXPECT_EQ(coinPopup->rewardValue, 40);
}

TEST_F(RewardsTest, EveryAnimationEndStampsTheAdvertTime) {
    table();
    load(3);
    LevelRewardControl* once = makeSingleClaim(ui);
    auto* coinPopup = ui->UIReward->GetComponent<RewardUIControl>();
    // The pop-ups are of different classes, so each starter returns the shared base, through which
    // the loop reads isRewarding and exitting.
    const std::function<RewardPopup*()> starts[] = {
        [&]() -> RewardPopup* {
            ui->ShowLevelReward();
            popup->Reward(1);
            return popup;
        },
        [&]() -> RewardPopup* {
            once->Reward();
            return once;
        },
        [&]() -> RewardPopup* {
            ui->ShowRewad(10);
            return coinPopup;
        },
    };
    for (const auto& start : starts) {
        // The key is removed before each start, so a stamp left by the previous pop-up cannot pass
        // for this one's.
        PlayerPrefs::DeleteKey("LastADTime");
        RewardPopup* p = start();
        ASSERT_TRUE(p->isRewarding);
        while (p->isRewarding) {
            EXPECT_FALSE(PlayerPrefs::HasKey("LastADTime"));
            step();
        }
        // The stamp must equal the present tick count exactly. That holds only while the clock
        // stands still after the last step, so do not advance a frame between the loop and this
        // check.
        EXPECT_EQ(PlayerPrefs::GetString("LastADTime"), std::to_string(engine::DateTime::Now().Ticks()));
        // Stops what follows the animation, the exit wait and the grant, from running on into the
        // next pop-up's turn.
        p->StopAllCoroutines();
        p->exitting = false;
    }
}

namespace {

// Times are in seconds. For the level reward the box must give way between 1.6 + 0.25 = 1.85 s and
// 2.0 s, and the animation must end 0.3 s after that. Equal scale bounds mean one fixed end scale.
struct TimingCase {
    const char* what;
    float shake;
    float swell;
    float afterValue;          // pause after the value plus the wait after the congratulation
    float scaleMin, scaleMax;  // the box's scale as it gives way
};

}  // namespace

TEST_F(RewardsTest, TheThreePopUpsShareOneAnimationWithTheirOwnTimings) {
    table();
    load(3);
    LevelRewardControl* once = makeSingleClaim(ui);
    auto* coinPopup = ui->UIReward->GetComponent<RewardUIControl>();
    const TimingCase cases[] = {
        {"level reward", 1.6f, 0.25f, 0.3f, 10.f, 10.f},
        {"single claim", 1.6f, 0.15f, 1.3f, 12.f, 16.f},
        {"coin reward", 0.6f, 0.15f, 0.4f, 12.f, 16.f},
    };
    for (int i = 0; i < 3; ++i) {
        const TimingCase& c = cases[i];
        SCOPED_TRACE(c.what);
        RewardPopup* p = nullptr;
        if (i == 0) {
            ui->ShowLevelReward();
            popup->Reward(1);
            p = popup;
        } else if (i == 1) {
            once->Reward();
            p = once;
        } else {
            ui->ShowRewad(10);
            p = coinPopup;
        }
        engine::Transform* box = p->animatedGiftBox;
        const float start = engine::Time::time();
        // A negative value means the box has not given way yet. Its scale is noted while it is
        // still shown, so lastScale ends as the size in its last visible frame.
        float given = -1, lastScale = 0;
        while (p->isRewarding) {
            const float t = engine::Time::time() - start;
            if (box->gameObject()->activeSelf()) {
                lastScale = box->localScale().x;
                if (t < c.shake) {
                    const engine::Vector3 s = box->localScale();
                    for (float v : {s.x, s.y, s.z}) {
                        EXPECT_GE(v, 0.9f);
                        EXPECT_LE(v, 1.3f);
                    }
                    const float z = box->localEulerAngles().z;
                    // Angles read from 0 to 360, so a tilt of -10 appears as 350. Taking the
                    // nearer of the distances to 0 and to 360 gives 10 for both directions, and
                    // the extra 0.01 allows for float error.
                    EXPECT_LE(std::min(std::abs(z), std::abs(z - 360.f)), 10.01f);
                }
            } else if (given < 0) {
                // Taken once, in the first frame with the box hidden. The reward must be there in
                // that same frame and the congratulation must not, which fixes their order.
                given = t;
                EXPECT_FALSE(p->congrats->activeSelf());
                EXPECT_TRUE(p->reward->activeSelf());
            }
            step();
        }
        const float ended = engine::Time::time() - start;
        EXPECT_GE(given, c.shake + c.swell);
        // The 0.15 s of slack takes up whole-frame rounding over the shake and the swell, as the
        // stages can end only on a frame.
        EXPECT_LE(given, c.shake + c.swell + 0.15f);
        EXPECT_NEAR(ended - given, c.afterValue, 0.05f);
        EXPECT_GE(lastScale, c.scaleMin - 0.01f);
        EXPECT_LE(lastScale, c.scaleMax + 0.01f);
        EXPECT_TRUE(p->congrats->activeSelf());
        EXPECT_TRUE(p->sunburst->activeSelf());
        p->exitting = false;
        if (p == coinPopup) {
            // The count runs on past the end of the animation.
            seconds(1.3);
            EXPECT_EQ(p->rewardText->text(), "10");
        }
    }
}

TEST_F(RewardsTest, TheSingleClaimFormGrantsOnceOnItsOwnButton) {
    table();
    load(9);
    LevelRewardControl* once = makeSingleClaim(ui);
    // The dialog is opened first, to show that the single-claim form closes it when it starts.
    ui->UILevelReward->SetActive(true);
    const int revive = BaseManager::currentReverseMoney;
    once->Reward();
    EXPECT_FALSE(ui->UILevelReward->activeSelf());
    // With the localizer left on, the label could be set back to its own key's text. It is off so
    // that the milestone line, with row 1's level 2, stays.
    EXPECT_FALSE(once->congratsText->GetComponent<LocalizedText>()->enabled());
    EXPECT_EQ(once->congratsText->GetComponent<engine::Text>()->text(), localized("LEVELREWARDTEXT", "2"));
    EXPECT_EQ(once->rewardValue, 2);
    EXPECT_EQ(once->rewardicon->sprite(), ui->UIRewardIcon[0]);
    EXPECT_EQ(once->rewardText->text(), "0");
    seconds(0.5);
    // This tap falls inside the animation and must do nothing, while the one after it pays at
    // once, without the exit wait.
    click(once->gameObject());
    EXPECT_TRUE(once->gameObject()->activeSelf());
    ASSERT_TRUE(until([&] { return !once->isRewarding; }));
    click(once->gameObject());
    EXPECT_FALSE(once->gameObject()->activeSelf());
    EXPECT_EQ(BaseManager::currentReverseMoney, revive + 2);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSREVIVE", "2"));
    EXPECT_TRUE(claimedRow(1));
    EXPECT_EQ(tower->LevelRWDID, 2);

    // Shown again for the next row: one tap, one grant.
    clearTips();
    once->gameObject()->SetActive(true);
    once->setEnabled(true);
    once->Reward();
    ASSERT_TRUE(until([&] { return !once->isRewarding; }));
    click(once->gameObject());
    EXPECT_TRUE(claimedRow(2));
    // Row 3 is within reach at level 9, so a tap handled twice would claim it too. Row 2 gives
    // nothing, hence no tip.
    EXPECT_FALSE(claimedRow(3));
    EXPECT_EQ(tower->LevelRWDID, 3);
    EXPECT_TRUE(tips().empty());
}

// Without a row the form must back out before its animation begins: it switches itself off and
// hides the congratulation line.
TEST_F(RewardsTest, TheSingleClaimFormStopsWithoutAClaimableRow) {
    table();
    load(1);
    LevelRewardControl* once = makeSingleClaim(ui);
    once->Reward();
    EXPECT_FALSE(once->enabled());
    EXPECT_FALSE(once->isRewarding);
    EXPECT_FALSE(once->congratsText->activeSelf());
}
