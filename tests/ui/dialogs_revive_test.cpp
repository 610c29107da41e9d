// The revive menu: its price, the paid and free revive, the refusals and the
// first-death stamp.
#include <cctype>
#include <ostream>
#include <string>

#include "progression/addGiftItem.h"
#include "scene/game_scene.h"
#include "tests/ui/dialogs_fixture.h"
#include "ui/guidRevive.h"

using dialogstest::DialogsTest;
using engine::PlayerPrefs;

namespace {

// Checks the revive menu's price and the outcome of UIManager::Revive. The price is the stored
// ReviveCount plus one, so it climbs with each revive of the run. The revive-coin balance lives in
// BaseManager::currentReverseMoney with a saved copy under "revivemoney", and ReviveUseCount
// counts the paid revives. Most tests set this state by hand on the fixture, while the last one
// loads the game scene and dies twice through Fail.
std::string priceLabel(UIManager* ui) {
    return ui->reviveCountText->GetComponentInChildren<engine::Text>(true)->text();
}

}  // namespace

TEST_F(DialogsTest, TheMenuPriceIsOneMoreThanTheRevivesOfTheRun) {
    ui->ShowRevive(0.5f);
    EXPECT_EQ(ui->_reviveMoneyCount, 1);
    EXPECT_EQ(priceLabel(ui), "x1");
    PlayerPrefs::SetInt("ReviveCount", 2);
    ui->ShowRevive(0.5f);
    EXPECT_EQ(ui->_reviveMoneyCount, 3);
    EXPECT_EQ(priceLabel(ui), "x3");
    PlayerPrefs::SetInt("ReviveCount", 4);
    // The guide's version works out the price again, 4 + 1 = 5, but leaves the menu's label as it
    // was.
    ui->ShowReviveGuild(0);
    EXPECT_EQ(ui->_reviveMoneyCount, 5);
    EXPECT_EQ(priceLabel(ui), "x3");
}

TEST_F(DialogsTest, TheFirstOfferEverStampsTheLastDieTime) {
    EXPECT_FALSE(PlayerPrefs::HasKey("LastDieTime"));
    ui->ShowRevive(0);
    const std::string stamp = PlayerPrefs::GetString("LastDieTime");
    // "yyyy-MM-dd   HH:mm:ss": a digit for every 0 below, the rest as written.
    const std::string pattern = "0000-00-00   00:00:00";
    // The loop indexes the stamp by the pattern's length, so the sizes must agree before it runs.
    ASSERT_EQ(stamp.size(), pattern.size()) << stamp;
    for (size_t i = 0; i < pattern.size(); ++i)
        EXPECT_TRUE(pattern[i] == '0' ? std::isdigit(static_cast<unsigned char>(stamp[i])) != 0
                                      : stamp[i] == pattern[i])
            << stamp;
    EXPECT_EQ(stamp, engine::DateTime::Now().ToString("yyyy-MM-dd   HH:mm:ss"));
    // An hour later a second stamp would read differently, so the equality below shows that the
    // first one is kept.
    tw.clock().advance(3600);
    ui->ShowRevive(0);
    EXPECT_EQ(PlayerPrefs::GetString("LastDieTime"), stamp);
    // Single-digit parts show the zero padding, and hour 14 shows the 24-hour form.
    EXPECT_EQ(UIManager::toString(*engine::DateTime::FromParts(2019, 3, 7, 14, 5, 9)),
              "2019-03-07   14:05:09");
}

// One call of Revive: the price is reviveCount + 1, coinsAfter is both the live and the saved
// balance, and paidRevivesAfter is 1 only where coins were spent.
struct PaidCase {
    const char* name;
    int reviveCount;
    int coins;
    bool infinite;
    bool free;
    userstat state;
    int gameMode;
    bool revives;
    int coinsAfter;
    int paidRevivesAfter;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PaidCase.
void PrintTo(const PaidCase& c, std::ostream* os) {
    *os << c.name;
}

class ReviveTest : public DialogsTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(ReviveTest, PaysAndRevivesOnlyWhenItCan) {
    const PaidCase c = GetParam();
    PlayerPrefs::SetInt("ReviveCount", c.reviveCount);
    BaseManager::currentReverseMoney = c.coins;
    BaseManager::isInifiteRevive = c.infinite;
    BaseManager::GameMode = c.gameMode;
    LevelManager::stat = c.state;
    // The menu was never shown on this load: the price is not taken from it.
    ASSERT_EQ(ui->_reviveMoneyCount, 0);

    ui->Revive(c.free);

    EXPECT_EQ(LevelManager::stat, c.revives ? userstat::PLAYING : c.state);
    EXPECT_EQ(BaseManager::currentReverseMoney, c.coinsAfter);
    // A refusal may leave the key unwritten, so the default is the starting balance.
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney", c.coins), c.coinsAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveUseCount", 0), c.paidRevivesAfter);
    // Free and infinite revives raise the count too, and with it the next price.
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), c.reviveCount + (c.revives ? 1 : 0));
}

// PaidAtThree has two revives behind it, so it pays 3 of its 5 coins and keeps 2; ShortOfCoins
// meets the same price with 2 and stays dead. Outside DEAD even a free revive is refused, as
// AfterAWin shows, and game mode 3 refuses a dead player who could pay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReviveTest,
    ::testing::Values(PaidCase{"PaidAtThree", 2, 5, false, false, userstat::DEAD, 0, true, 2, 1},
                      PaidCase{"FirstCostsOne", 0, 1, false, false, userstat::DEAD, 0, true, 0, 1},
                      PaidCase{"ShortOfCoins", 2, 2, false, false, userstat::DEAD, 0, false, 2, 0},
                      PaidCase{"NoCoinsAtAll", 0, 0, false, false, userstat::DEAD, 0, false, 0, 0},
                      PaidCase{"InfiniteRevive", 2, 0, true, false, userstat::DEAD, 0, true, 0, 0},
                      PaidCase{"AdvertRevive", 2, 0, false, true, userstat::DEAD, 0, true, 0, 0},
                      PaidCase{"WhilePlaying", 0, 5, false, false, userstat::PLAYING, 0, false, 5, 0},
                      PaidCase{"OnTheMenu", 0, 5, false, false, userstat::WAITTING, 0, false, 5, 0},
                      PaidCase{"AfterAWin", 0, 5, false, true, userstat::EVENT, 0, false, 5, 0},
                      PaidCase{"InAHellStage", 0, 5, false, false, userstat::DEAD, 3, false, 5, 0}),
    [](const ::testing::TestParamInfo<PaidCase>& info) { return std::string(info.param.name); });

TEST_F(DialogsTest, TheGuideButtonRevivesOnTheUsualTermsAndGoes) {
    engine::GameObject* overlay = dialogstest::uiObject("guide", ui->transform());
    engine::GameObject* button = dialogstest::uiButton("guideButton", overlay->transform());
    auto* guide = button->AddComponent<guidRevive>();
    BaseManager::currentReverseMoney = 3;
    LevelManager::stat = userstat::DEAD;

    // The first revive costs 1, so 3 coins become 2. The object that goes is the button's parent,
    // not just the button.
    guide->OnClick();

    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_EQ(BaseManager::currentReverseMoney, 2);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerFirst80PerDie", 0), 1);
}

class SceneReviveTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Set before the load, because the test needs the run to be PLAYING as soon as the scene
        // is up.
        LevelManager::go2Next = true;
        loadScene();
    }
};

TEST_F(SceneReviveTest, EachRevivePaysOneCoinMoreThanTheLast) {
    ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    LevelManager* mc = LevelManager::Instance();
    UIManager* ui = UIManager::Instance();
    // Two coins cover the first revive at 1 and leave 1, which is short of the second at 2.
    LevelManager::setPrefs("revivemoney", 2);

    mc->Fail();
    ASSERT_EQ(LevelManager::stat, userstat::DEAD);
    ui->ShowRevive(0);
    EXPECT_EQ(priceLabel(ui), "x1");
    ui->Revive(false);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_EQ(BaseManager::currentReverseMoney, 1);
    step(10);

    mc->Fail();
    ASSERT_EQ(LevelManager::stat, userstat::DEAD);
    ui->ShowRevive(0);
    EXPECT_EQ(priceLabel(ui), "x2");
    ui->Revive(false);
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
    EXPECT_EQ(BaseManager::currentReverseMoney, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ReviveUseCount", 0), 1);
    // Short of coins: the shop's revive-coin list opens instead.
    EXPECT_TRUE(ui->ShopBox->activeSelf());
    ASSERT_NE(ui->_giftShop.get(), nullptr);
    EXPECT_EQ(ui->_giftShop->shopType, 2);
}
