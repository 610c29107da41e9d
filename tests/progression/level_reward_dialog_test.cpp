// The level-reward hint and dialog in the real scene: which row the hint
// offers, the icon and its tip, the dialog's preview of the row, the direct
// claim and the close.
#include <string>

#include "tests/progression/rewards_fixture.h"
#include "ui/DelayShow.h"

using engine::PlayerPrefs;
using rewardstest::claimed;
using rewardstest::RewardsTest;

namespace {

// One saved state, a level with its claimed flags, and what the menu's reward hint must show for
// it.
struct HintCase {
    const char* what;
    int level;
    std::string flags;
    int claimable;  // LevelRWDID
    bool icon;
    bool tip;
    bool red;
    const char* levelsLeft;  // on the tip, null when no tip
};

}  // namespace

TEST_F(RewardsTest, TheHintOffersTheFirstUnclaimedRow) {
    table();
    // One flag more than the string may hold.
    std::string longFlags = BaseManager::kNoLevelRewards;
    longFlags += '0';
    // The first three rows of this table fall due at levels 2, 4 and 6. At level 5 with rows 1 and
    // 2 claimed, row 3 is 6 - 5 = 1 level away, so the tip reads "1". The lowest unclaimed row
    // that is reached wins, even when a later one is already claimed.
    const HintCase cases[] = {
        {"first level", 0, claimed({}), -1, false, false, false, nullptr},
        {"one level to go", 1, claimed({}), -1, true, true, false, "1"},
        {"reached on its level", 2, claimed({}), 1, true, false, true, nullptr},
        {"next row after a claim", 5, claimed({1}), 2, true, false, true, nullptr},
        {"an earlier row left unclaimed", 5, claimed({2}), 1, true, false, true, nullptr},
        {"the next row not reached", 5, claimed({1, 2}), -1, true, true, false, "1"},
        {"every row claimed", 60, claimed({1, 2, 3, 4, 5}), -1, false, false, false, nullptr},
        // Too long a string keeps its first 50 flags, so the rewards go on.
        {"flags too long", 60, longFlags, 1, true, false, true, nullptr},
    };
    for (const HintCase& c : cases) {
        // Names the case in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.what);
        load(c.level, c.flags);
        EXPECT_EQ(tower->LevelRWDID, c.claimable);
        EXPECT_TRUE(ui->UIButton->activeSelf());
        EXPECT_EQ(ui->UILevRwdIcon->activeSelf(), c.icon);
        EXPECT_EQ(ui->UILevRwdTip->activeSelf(), c.tip);
        EXPECT_EQ(ui->UILevRwdRedTip->activeSelf(), c.red);
        // The shaking goes with a claimable row and the hide timers with the tip, so an icon that
        // has something to give does not vanish by itself.
        EXPECT_EQ(ui->UILevRwdIcon->GetComponent<ShakFocus>()->enabled(), c.red);
        EXPECT_EQ(ui->UILevRwdIcon->GetComponent<DelayHide>()->enabled(), c.tip);
        EXPECT_EQ(ui->UILevRwdTip->GetComponent<DelayHide>()->enabled(), c.tip);
        if (c.levelsLeft) {
            EXPECT_EQ(ui->UILevRwdText->text(), localized("GIFTLEVEL", c.levelsLeft));
        }
    }
}

TEST_F(RewardsTest, TheShippedTableOffersItsFirstRowAfterItsLevel) {
    // No table() call here, so these levels belong to the shipped table: its first row is due at 5
    // and one level away at 4.
    load(5);
    EXPECT_EQ(tower->LevelRWDID, 1);
    load(4);
    EXPECT_EQ(tower->LevelRWDID, -1);
    EXPECT_EQ(ui->UILevRwdText->text(), localized("GIFTLEVEL", "1"));
}

TEST_F(RewardsTest, WithNoClaimableRowTheIconOnlyShowsItsHintForAWhile) {
    table();
    load(1);
    // Lets the timers started by the load run out, so that the icon and tip seen next come from
    // the call below.
    seconds(5);
    EXPECT_FALSE(ui->UILevRwdIcon->activeSelf());
    EXPECT_FALSE(ui->UILevRwdTip->activeSelf());

    // With LevelRWDID at -1 this brings the hint back and does not open the dialog.
    ui->ShowLevelReward();
    EXPECT_TRUE(ui->UILevRwdIcon->activeSelf());
    EXPECT_TRUE(ui->UILevRwdTip->activeSelf());
    EXPECT_EQ(ui->UILevRwdText->text(), localized("GIFTLEVEL", "1"));
    EXPECT_FALSE(ui->UILevelReward->activeSelf());
    // Still shown after 3 seconds and gone after 5, which leaves the exact hide time open between
    // the two.
    seconds(3);
    EXPECT_TRUE(ui->UILevRwdTip->activeSelf());
    seconds(2);
    EXPECT_FALSE(ui->UILevRwdIcon->activeSelf());
    EXPECT_FALSE(ui->UILevRwdTip->activeSelf());
}

TEST_F(RewardsTest, TheDialogShowsWhatTheRowGives) {
    table();
    struct Case {
        std::string flags;
        const char* level;
        int sprite;         // index into UIRewardIcon, -1 for none
        const char* count;  // null when hidden
    };
    // Level 9 is past all three rows, so the flags alone decide which one the dialog previews. Row
    // 2 gives something that has neither icon nor count.
    const Case cases[] = {
        {claimed({}), "2", 0, "x2"},
        {claimed({1}), "4", -1, nullptr},
        {claimed({1, 2}), "6", 1, "x100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        load(9, c.flags);
        ui->ShowLevelReward();
        EXPECT_TRUE(ui->UILevelReward->activeSelf());
        EXPECT_TRUE(ui->UILevelReward->GetComponent<DelayShow>()->enabled());
        EXPECT_TRUE(popup->enabled());
        EXPECT_EQ(ui->UILevelRewardText->text(), localized("LEVELREWARDTEXT", c.level));
        EXPECT_EQ(ui->UILevelRewardCount->activeSelf(), c.count != nullptr);
        // Also guards the lookups below: a sprite of -1 turned into size_t would be a huge index.
        if (c.count) {
            EXPECT_EQ(ui->UILevelRewardCount->GetComponentInChildren<engine::Text>(true)->text(), c.count);
            EXPECT_EQ(ui->UILevelRewardIcon->GetComponent<engine::Image>()->sprite(),
                      ui->UIRewardIcon[static_cast<size_t>(c.sprite)]);
            EXPECT_EQ(popup->rewardicon->sprite(), ui->UIRewardIcon[static_cast<size_t>(c.sprite)]);
        }
        // The pop-up waits for a claim with its gift box closed.
        EXPECT_TRUE(popup->getButton->activeSelf());
        EXPECT_TRUE(popup->closeButton->activeSelf());
        EXPECT_FALSE(popup->reward->activeSelf());
        EXPECT_TRUE(popup->animatedGiftBox->gameObject()->activeSelf());
        // The box must stand at full size each time the dialog opens.
        EXPECT_EQ(popup->animatedGiftBox->localScale(), engine::Vector3(1));
        // The panel does not have to be up at once; half a second is the time it gets.
        seconds(0.5);
        EXPECT_TRUE(popup->transform()->Find("panel")->gameObject()->activeSelf());
    }
}

TEST_F(RewardsTest, TheDirectClaimGrantsTheRowAndOffersTheNext) {
    table();
    struct Case {
        std::string flags;
        int revive;         // gained
        int drop;           // coins handed to a crediting object, -1 for none
        const char* tip;    // key, null for no tip
        const char* value;  // its "XXX"
        int next;           // LevelRWDID afterwards
    };
    // Each case claims the row after those in its flags. At level 9 rows 1 to 4 are due, so
    // claiming row 4 leaves nothing to offer and LevelRWDID becomes -1.
    const Case cases[] = {
        {claimed({}), 2, -1, "GETREWARDSREVIVE", "2", 2},
        {claimed({1}), 0, -1, nullptr, nullptr, 3},
        {claimed({1, 2}), 0, 100, "GETREWARDSCOIN", "100", 4},
        {claimed({1, 2, 3}), 1, -1, "GETREWARDSREVIVE", "1", -1},
    };
    // Rows count from 1 and the cases follow table order, so this stays in step with the loop.
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row));
        load(9, c.flags);
        ui->ShowLevelReward();
        // Taken before the claim, so the check is on the gain and does not depend on the starting
        // balance.
        const int revive = BaseManager::currentReverseMoney;
        ui->GetLevelReward();
        EXPECT_FALSE(ui->UILevelReward->activeSelf());
        EXPECT_EQ(BaseManager::currentReverseMoney - revive, c.revive);
        // Coins are handed to an object that credits them, so they are looked for there and not in
        // the balance. The assertion also keeps drops()[0] from reading an empty list.
        ASSERT_EQ(drops().size(), c.drop < 0 ? 0u : 1u);
        if (c.drop >= 0) {
            EXPECT_EQ(drops()[0]->count, c.drop);
        }
        ASSERT_EQ(tips().size(), c.tip ? 1u : 0u);
        if (c.tip) {
            EXPECT_EQ(tips()[0]->text, localized(c.tip, c.value));
            EXPECT_EQ(tips()[0]->size, 88);
            EXPECT_EQ(tips()[0]->color, engine::Color(1, 1, 0, 1));
        }
        // The row is marked as claimed whatever it gave, row 2 included, which shows no tip at
        // all.
        EXPECT_TRUE(claimedRow(row));
        // The next row is offered at once, without a scene load.
        EXPECT_EQ(tower->LevelRWDID, c.next);
        ++row;
    }
}

TEST_F(RewardsTest, ClaimingWithNoClaimableRowOnlyClosesTheDialog) {
    table();
    load(1);
    // Opened by hand, because at level 1 ShowLevelReward would show only the hint.
    ui->UILevelReward->SetActive(true);
    const int revive = BaseManager::currentReverseMoney;
    ui->GetLevelReward();
    EXPECT_FALSE(ui->UILevelReward->activeSelf());
    EXPECT_EQ(BaseManager::currentReverseMoney, revive);
    EXPECT_TRUE(tips().empty());
    // The stored flags must stay untouched, or a row that was never reached would count as
    // claimed.
    EXPECT_EQ(PlayerPrefs::GetString("strLevelRewards"), BaseManager::kNoLevelRewards);
    EXPECT_TRUE(ui->UILevRwdTip->activeSelf());
}

TEST_F(RewardsTest, TheCloseButtonHidesTheDialogAndRefreshesTheHint) {
    table();
    load(3);
    ui->ShowLevelReward();
    // Hidden by hand, so seeing it active afterwards proves that closing refreshed the hint.
    ui->UILevRwdIcon->SetActive(false);
    click(popup->closeButton);
    EXPECT_FALSE(ui->UILevelReward->activeSelf());
    EXPECT_FALSE(popup->enabled());
    EXPECT_FALSE(ui->UILevelReward->GetComponent<DelayShow>()->enabled());
    EXPECT_TRUE(ui->UILevRwdIcon->activeSelf());
    EXPECT_TRUE(ui->UILevRwdRedTip->activeSelf());
    // Closing is not claiming: row 1 stays on offer and its flag stays unset.
    EXPECT_EQ(tower->LevelRWDID, 1);
    EXPECT_FALSE(claimedRow(1));
}

TEST_F(RewardsTest, TheMenuIconOpensTheDialog) {
    table();
    load(3);
    click(ui->UILevRwdIcon);
    EXPECT_TRUE(ui->UILevelReward->activeSelf());
    EXPECT_EQ(ui->UILevelRewardText->text(), localized("LEVELREWARDTEXT", "2"));
}

TEST_F(RewardsTest, TheShownCoinPopUpIsTheScenesRewardObject) {
    load(3);
    // A different method from ShowLevelReward, despite the near-equal name: it must bring up
    // UIReward, not the dialog of the other tests.
    ui->ShowLevelRewad();
    EXPECT_TRUE(ui->UIReward->activeSelf());
}
