// The reward dispatcher: what every code grants and counts, offline coin
// rewards, and the finish screen's two rewarded-advert buttons.
#include <ostream>
#include <string>

#include "data/Config.h"
#include "scene/game_scene.h"
#include "tests/ui/dialogs_fixture.h"

using dialogstest::DialogsTest;
using engine::PlayerPrefs;

namespace {

// Tests UIManager::CloseNOADBox, which takes a reward code, counts it as finish_ads_ plus the
// code, stamps LastADTime and hands out the reward. A table covers codes 0 to 12 for a player who
// is online and not dead; later tests cover being offline, being dead, and the way in through
// x5Coin, Add200Coin and the rewarded listener. Coin rewards do not reach the balance at once: a
// dropcoin object carries the amount and credits it over the following steps, so balance checks
// must let time pass first.
struct Row {
    int code;
    // A value of -1 stands for the amount configured under ADForSpirit, which the test looks up
    // when it runs.
    int spirit;   // gained
    int revive;   // revive coins gained
    int tickets;  // hell tickets gained
    int daycoin;  // coin adverts counted today
    int drop;     // coins handed to one crediting object, -1 for none
    // True for codes 6 and 9, which pay out the level's coins, and false for the fixed 200 of code
    // 11.
    bool dropGoesNext;
    const char* tipAmount;  // "XXX" of the "GETREWARDSCOIN" tip, null for no tip
    int tipSize;
    // Codes 6 and 9 empty it: 6 pays the 7 coins as they are, while 9 pays 7 x 4 = 28 and takes
    // one off the rate.
    int levelCoinAfter;  // from 7
    int rateAfter;       // from 4
};

// Level coins 7 at rate 4, online, not dead.
const Row kRows[] = {
    {0, 0, 0, 0, 0, -1, false, nullptr, 0, 7, 4},  {1, -1, 0, 0, 0, -1, false, nullptr, 0, 7, 4},
    {2, 0, 1, 0, 0, -1, false, nullptr, 0, 7, 4},  {3, 0, 0, 0, 0, -1, false, nullptr, 0, 7, 4},
    {4, 0, 3, 0, 0, -1, false, nullptr, 0, 7, 4},  {5, 0, 0, 1, 0, -1, false, nullptr, 0, 7, 4},
    {6, 0, 0, 0, 0, 7, true, "7", 50, 0, 4},       {7, 0, 0, 0, 0, -1, false, nullptr, 0, 7, 4},
    {8, 0, 0, 0, 0, -1, false, nullptr, 0, 7, 4},  {9, 0, 0, 0, 0, 28, true, "28", 88, 0, 3},
    {10, 0, 0, 0, 0, -1, false, nullptr, 0, 7, 4}, {11, 0, 0, 0, 1, 200, false, "200", 50, 7, 4},
    {12, 0, 0, 0, 0, -1, false, nullptr, 0, 7, 4},
};

}  // namespace

TEST_F(DialogsTest, EveryCodeGrantsCountsAndStampsAsItsRowSays) {
    const int adSpirit = Config::Instance()->vardata()->getInt(Config::ADForSpirit, "NULL");
    // With a configured amount of 0, the row for code 1 could not tell a grant from no grant.
    ASSERT_GT(adSpirit, 0);
    for (const Row& row : kRows) {
        SCOPED_TRACE("code " + std::to_string(row.code));
        // Removed at once, so that tips and coins spawned by the row before are not counted as
        // this row's.
        for (CenterTip* t : tips()) engine::DestroyImmediate(t->gameObject());
        for (dropcoin* c : coins()) engine::DestroyImmediate(c->gameObject());
        mc->tmpLevelCoin = 7;
        mc->cointRate = 4;
        mc->finishMenu->SetActive(true);
        mc->coinFinishMenu->SetActive(true);
        ui->coinx5btn->SetActive(true);
        ui->ADBox->SetActive(true);
        // The advert state starts out set, so that the resets checked at the end of the row are
        // real changes.
        ui->_showAds = true;
        ui->ADTYPE = 5;
        // Balances carry over from row to row, so each row compares the difference and not the
        // total.
        const int spirit = BaseManager::currentSpirit;
        const int revive = BaseManager::currentReverseMoney;
        const int tickets = BaseManager::currentTickets;
        const int daycoin = BaseManager::daycoin;
        const int adRevives = PlayerPrefs::GetInt("ADReviveUseCount", 0);
        // Gives each row its own time, so a LastADTime left by the row before cannot match.
        tw.clock().advance(1);

        ui->CloseNOADBox(row.code);

        EXPECT_EQ(counter("finish_ads_" + std::to_string(row.code)), 1);
        EXPECT_EQ(PlayerPrefs::GetString("LastADTime"), std::to_string(engine::DateTime::Now().Ticks()));
        EXPECT_EQ(BaseManager::currentSpirit - spirit, row.spirit < 0 ? adSpirit : row.spirit);
        EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit", 0), BaseManager::currentSpirit);
        EXPECT_EQ(BaseManager::currentReverseMoney - revive, row.revive);
        EXPECT_EQ(PlayerPrefs::GetInt("revivemoney", 0), BaseManager::currentReverseMoney);
        EXPECT_EQ(BaseManager::currentTickets - tickets, row.tickets);
        EXPECT_EQ(BaseManager::daycoin - daycoin, row.daycoin);
        EXPECT_EQ(PlayerPrefs::GetInt("daycoin", 0), BaseManager::daycoin);
        // Code 2 counts as an advert revive even though nobody is dead here; code 3 does not touch
        // this counter.
        EXPECT_EQ(PlayerPrefs::GetInt("ADReviveUseCount", 0) - adRevives, row.code == 2 ? 1 : 0);
        EXPECT_EQ(mc->tmpLevelCoin, row.levelCoinAfter);
        EXPECT_EQ(mc->cointRate, row.rateAfter);
        // Code 9 takes away the finish menu and the multiplier button, while code 6 takes away the
        // coin finish menu.
        EXPECT_EQ(mc->finishMenu->activeSelf(), row.code != 9);
        EXPECT_EQ(ui->coinx5btn->activeSelf(), row.code != 9);
        EXPECT_EQ(mc->coinFinishMenu->activeSelf(), row.code != 6);

        const auto drops = coins();
        if (row.drop < 0) {
            EXPECT_TRUE(drops.empty());
        } else if (drops.size() == 1) {
            EXPECT_EQ(drops[0]->count, row.drop);
            EXPECT_EQ(drops[0]->goNext, row.dropGoesNext);
        } else {
            // Records the failure and carries on; an ASSERT would leave the test and skip the
            // remaining rows.
            ADD_FAILURE() << drops.size() << " crediting objects";
        }
        const auto shown = tips();
        if (!row.tipAmount) {
            EXPECT_TRUE(shown.empty());
        } else if (shown.size() == 1) {
            EXPECT_EQ(shown[0]->text, localized("GETREWARDSCOIN", row.tipAmount));
            EXPECT_EQ(shown[0]->color, engine::Color(1, 1, 0, 1));
            EXPECT_EQ(shown[0]->size, row.tipSize);
        } else {
            ADD_FAILURE() << shown.size() << " tips";
        }
        EXPECT_FALSE(ui->ADBox->activeSelf());
        EXPECT_EQ(ui->ADRESULT, 0);
        EXPECT_EQ(ui->ADTYPE, 0);
        EXPECT_FALSE(ui->_showAds);
        // Codes 2 and 3 must not start a run when the player is not dead.
        EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
    }
}

TEST_F(DialogsTest, TheExtraCoinsArriveOnTheBalance) {
    BaseManager::currentCoin = 40;
    ui->CloseNOADBox(11);
    // The dropcoin needs some steps to credit its amount: 40 + 200 = 240.
    step(5);
    EXPECT_EQ(BaseManager::currentCoin, 240);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", 0), 240);
}

TEST_F(DialogsTest, OfflineCoinRewardsAreRefusedAndTheLevelKeepsItsCoins) {
    offline();
    // These are the codes that pay coins, the ones for which the table above expects a dropcoin.
    for (int code : {6, 9, 11}) {
        SCOPED_TRACE("code " + std::to_string(code));
        for (CenterTip* t : tips()) engine::DestroyImmediate(t->gameObject());
        mc->tmpLevelCoin = 7;
        mc->cointRate = 4;
        mc->finishMenu->SetActive(true);
        mc->coinFinishMenu->SetActive(true);
        ui->coinx5btn->SetActive(true);
        BaseManager::currentCoin = 10;

        ui->CloseNOADBox(code);
        // The same wait that brings the coins in when online, so a wrongly granted reward would
        // show by now.
        step(5);

        EXPECT_EQ(BaseManager::currentCoin, 10);
        EXPECT_TRUE(coins().empty());
        EXPECT_EQ(mc->tmpLevelCoin, 7);
        EXPECT_EQ(mc->cointRate, 4);
        EXPECT_EQ(BaseManager::daycoin, 0);
        // A refused reward must not write the daily count at all, not even as 0.
        EXPECT_FALSE(PlayerPrefs::HasKey("daycoin"));
        // The finish screen stays, so the player can still move on.
        EXPECT_TRUE(mc->finishMenu->activeSelf());
        EXPECT_TRUE(mc->coinFinishMenu->activeSelf());
        EXPECT_TRUE(ui->coinx5btn->activeSelf());
        const auto shown = tips();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text, localized("NONETWORK"));
        EXPECT_EQ(shown[0]->color, engine::Color(1, 0, 0, 1));
        // The advert itself was watched: it is still counted and stamped.
        EXPECT_EQ(counter("finish_ads_" + std::to_string(code)), 1);
        EXPECT_TRUE(PlayerPrefs::HasKey("LastADTime"));
    }
}

// Code 2 adds one revive coin and then tries a paid revive at reviveCount + 1. With one revive and
// one coin, the 2 coins meet the price of 2 and leave 0. With four revives and no coins, 1 coin
// faces a price of 5, so the player stays dead but keeps the coin.
struct ReviveGrantCase {
    int reviveCount;
    int coins;
    bool revives;
    int coinsAfter;
};

void PrintTo(const ReviveGrantCase& c, std::ostream* os) {
    *os << "revives " << c.reviveCount << ", revive coins " << c.coins;
}

class DispatcherReviveTest : public DialogsTest, public ::testing::WithParamInterface<ReviveGrantCase> {};

TEST_P(DispatcherReviveTest, CodeTwoWhileDeadRevivesWhenTheGrantCoversThePrice) {
    const ReviveGrantCase c = GetParam();
    PlayerPrefs::SetInt("ReviveCount", c.reviveCount);
    BaseManager::currentReverseMoney = c.coins;
    LevelManager::stat = userstat::DEAD;

    ui->CloseNOADBox(2);

    EXPECT_EQ(LevelManager::stat, c.revives ? userstat::PLAYING : userstat::DEAD);
    EXPECT_EQ(BaseManager::currentReverseMoney, c.coinsAfter);
    // The price is worked out even when the revive is then refused.
    EXPECT_EQ(ui->_reviveMoneyCount, c.reviveCount + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), c.reviveCount + (c.revives ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatcherReviveTest,
                         ::testing::Values(ReviveGrantCase{1, 1, true, 0}, ReviveGrantCase{4, 0, false, 1},
                                           ReviveGrantCase{0, 0, true, 0}),
                         [](const ::testing::TestParamInfo<ReviveGrantCase>& info) {
                             // googletest allows only letters, digits and underscores in a
                             // parameter name, so the parts are run together without spaces.
                             return "Revives" + std::to_string(info.param.reviveCount) + "Coins" +
                                    std::to_string(info.param.coins);
                         });

TEST_F(DialogsTest, CodeThreeWhileDeadIsAFreeRevive) {
    BaseManager::currentReverseMoney = 0;
    LevelManager::stat = userstat::DEAD;
    ui->CloseNOADBox(3);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_EQ(BaseManager::currentReverseMoney, 0);
    // Code 3 spends nothing, so it does not count as a paid revive.
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveUseCount", 0), 0);
}

TEST_F(DialogsTest, ReviveCodesWhileAliveOnlyGrant) {
    LevelManager::stat = userstat::PLAYING;
    ui->CloseNOADBox(2);
    ui->CloseNOADBox(3);
    // The one coin comes from code 2; code 3 adds none, and neither code uses up a revive.
    EXPECT_EQ(BaseManager::currentReverseMoney, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), 0);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
}

TEST_F(DialogsTest, TheMultiplierAdvertGrantsOnceForAnEarnedVideo) {
    scriptReady("GameScene", "MoreCoin");
    // The simulated SDK reports the close twice, and only the first report may grant.
    engine::Plexora::simulation().duplicateClosed = true;
    mc->tmpLevelCoin = 7;
    mc->cointRate = 4;

    ui->x5Coin();
    // A second tap while the video plays shows nothing more.
    ui->x5Coin();
    // Runs past the end of the video, so that the close arrives and the coins, 7 x 4 = 28, are
    // credited.
    seconds(engine::Plexora::simulation().rewardedSeconds + 1);

    EXPECT_EQ(counter("finish_ads_9"), 1);
    EXPECT_EQ(BaseManager::currentCoin, 28);
    EXPECT_EQ(mc->cointRate, 3);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, localized("GETREWARDSCOIN", "28"));
}

TEST_F(DialogsTest, AVideoClosedEarlyGrantsNothing) {
    scriptReady("GameScene", "MoreSkinCoin200");
    // The video still runs and closes, but without earning its reward, so the dispatcher must not
    // be reached and not even the counter moves.
    engine::Plexora::simulation().rewardedOutcome = engine::Plexora::RewardedOutcome::ClosedEarly;
    ui->Add200Coin();
    seconds(engine::Plexora::simulation().rewardedSeconds + 1);
    EXPECT_EQ(counter("finish_ads_11"), 0);
    EXPECT_EQ(BaseManager::daycoin, 0);
    EXPECT_TRUE(tips().empty());
}

TEST_F(DialogsTest, TheExtraCoinsAdvertDispatchesElevenOnTheSingleton) {
    scriptReady("GameScene", "MoreSkinCoin200");
    ui->Add200Coin();
    seconds(engine::Plexora::simulation().rewardedSeconds + 1);
    EXPECT_EQ(counter("finish_ads_11"), 1);
    EXPECT_EQ(BaseManager::daycoin, 1);
}

TEST_F(DialogsTest, AnUnsolicitedClosedCallbackGrantsNothing) {
    scriptReady("GameScene", "MoreCoin");
    mc->tmpLevelCoin = 7;
    int dispatched = 0;
    // The listener is built by hand so that the test can fire its callbacks in an order of its own
    // choosing.
    engine::PlexoraShowListener l = ApplicationManager::RewardedListener(9, [&](int code) {
        ++dispatched;
        ui->CloseNOADBox(code);
    });
    // A closed callback for another unit, then the real one twice.
    l.onClosed("another-unit", engine::Plexora::kSource, true);
    l.onClosed(ApplicationManager::rewardedUnitId, engine::Plexora::kSource, true);
    l.onClosed(ApplicationManager::rewardedUnitId, engine::Plexora::kSource, true);
    // One dispatch from three calls: the wrong unit is ignored without using up the listener, and
    // the second matching close finds it already spent.
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(counter("finish_ads_9"), 1);
}

TEST_F(DialogsTest, AdvertButtonsRefuseWhenOfflineOrNotReady) {
    struct Case {
        bool multiplier;  // x5Coin, else Add200Coin
        bool offline;
        const char* tip;
        const char* log;
    };
    const Case cases[] = {
        {true, true, "NONETWORK", nullptr},
        {true, false, "ADNOTREADY", "No9"},
        {false, true, "NONETWORK", nullptr},
        {false, false, "ADNOTREADY", "showReward !isAdReady11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        for (CenterTip* t : tips()) engine::DestroyImmediate(t->gameObject());
        // Set afresh for each row, since the row before may have left the opposite state.
        c.offline ? offline() : online();
        // Neither video is ready in any row. The offline rows therefore also show that the network
        // is checked first, as their tip is NONETWORK and not ADNOTREADY.
        scriptReady("GameScene", "MoreCoin", false);
        scriptReady("GameScene", "MoreSkinCoin200", false);
        // Must be above 0, because x5Coin gives no tip at all when the level has no coins.
        mc->tmpLevelCoin = 5;
        testsupport::LogCapture console;
        c.multiplier ? ui->x5Coin() : ui->Add200Coin();
        ASSERT_EQ(tips().size(), 1u);
        EXPECT_EQ(tips()[0]->text, localized(c.tip));
        EXPECT_EQ(tips()[0]->color, engine::Color(1, 0, 0, 1));
        if (c.log) {
            EXPECT_TRUE(console.contains(c.log));
        }
        // Waits as long as a video would take, so that a late grant would be caught.
        seconds(engine::Plexora::simulation().rewardedSeconds + 1);
        EXPECT_EQ(mc->tmpLevelCoin, 5);
        EXPECT_EQ(counter("finish_ads_9") + counter("finish_ads_11"), 0);
    }
    // Across all four rows the SDK's call log must hold no request to show a rewarded video.
    EXPECT_TRUE(
        testsupport::linesWhere(testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName),
                                "call", "showRewardedAd")
            .empty());
}

TEST_F(DialogsTest, TheMultiplierButtonWaitsForLevelCoins) {
    scriptReady("GameScene", "MoreCoin");
    // The video is ready, so the empty level is the one thing that holds the button back, and it
    // does so without a tip.
    mc->tmpLevelCoin = 0;
    ui->x5Coin();
    seconds(engine::Plexora::simulation().rewardedSeconds + 1);
    EXPECT_EQ(counter("finish_ads_9"), 0);
    EXPECT_TRUE(tips().empty());
}

TEST_F(DialogsTest, TheForcedCloseDispatchesCodeZero) {
    ui->_textLoadingAds =
        dialogstest::uiLabel("ADLOAD", ui->ADBox->transform())->GetComponent<engine::Text>();
    ui->_showAds = true;
    ui->forced2018_11_30_closeAdsUI();
    EXPECT_EQ(ui->_textLoadingAds->text(), "ADS FORCE CLOSEING");
    EXPECT_EQ(counter("finish_ads_0"), 1);
    EXPECT_FALSE(ui->_showAds);
}

TEST_F(DialogsTest, TheFreeSkinAdvertOwnsTheSkin) {
    BaseManager::strSkin = BaseManager::kDefaultSkinString;
    ui->unlockSkin = 7;
    ui->CloseNOADBox(12);
    // The string holds one character for each skin, indexed by its id, with '1' for an owned skin.
    EXPECT_EQ(BaseManager::strSkin[7], '1');
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), BaseManager::strSkin);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0]->text, "GET A NEW SKIN");
    EXPECT_EQ(tips()[0]->color, engine::Color(1, 1, 0, 1));
}

TEST_F(DialogsTest, AnAdvertReviveClosesTheOpenPanel) {
    ui->secondFuncBox = dialogstest::uiObject("secondFuncBox", ui->transform());
    engine::GameObject* shop = dialogstest::uiObject("shop", ui->secondFuncBox->transform());
    LevelManager::stat = userstat::DEAD;
    ui->CloseNOADBox(3);
    // What closes is the open panel inside secondFuncBox, so the check is on the child.
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
}

namespace {
class SceneRewardsTest : public scenetest::GameSceneTest {};
}  // namespace

TEST_F(SceneRewardsTest, TheExtraCoinsRewardShowsItsTipAndCredits) {
    loadScene();
    const int coins = BaseManager::currentCoin;

    ui->CloseNOADBox(11);
    auto shown = tips();
    ASSERT_EQ(shown.size(), 1u);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle by the
    // last check.
    engine::Ref<CenterTip> tip = shown[0];
    step(2);
    EXPECT_EQ(tip->GetComponent<engine::Text>()->text(), localized("GETREWARDSCOIN", "200"));
    EXPECT_EQ(BaseManager::currentCoin, coins + 200);
    // Long enough for the tip to run its course and remove itself.
    step(240);
    EXPECT_FALSE(tip);
}
