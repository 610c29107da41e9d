/*
 * Checks how currency amounts reach BaseManager's static fields, the stored preferences and the
 * labels on screen. Amounts go in directly through LevelManager::setPrefs, or through dropcoin
 * objects that AddDropCoin and AddDropCoin2 spawn and that credit what they carry later. SetUp
 * builds a new scene for each test, and tw.step then runs frames of 1/60 s so that timed effects
 * can be checked at exact moments. The amounts are static, so a test that counts a credit first
 * sets the starting amount itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/storage/player_prefs.h"
#include "gameplay/coin.h"
#include "gameplay/dropcoin.h"
#include "tests/gameplay/tower_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::TowerTest;

namespace {

class CurrencyTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        scene = gameplaytest::BuildTowerScene();
    }
    // Searches the scene anew on each call, so a list taken earlier goes stale once its coins are
    // destroyed. The tests index the result by spawn order.
    std::vector<dropcoin*> coins() const { return engine::FindObjectsOfType<dropcoin>(); }
    gameplaytest::TowerScene scene;
};

}  // namespace

// The name given to setPrefs is not always the stored key or the field: "spirit" is stored as
// "currentSpirit", and "revivemoney" fills currentReverseMoney.
TEST_F(CurrencyTest, EachNameWritesItsFieldAndKey) {
    struct Case {
        const char* name;
        const char* key;
        int* field;
    } cases[] = {
        {"spirit", "currentSpirit", &BaseManager::currentSpirit},
        {"coin", "currentCoin", &BaseManager::currentCoin},
        {"diamond", "currentDiamond", &BaseManager::currentDiamond},
        {"crown", "currentCrown", &BaseManager::currentCrown},
        {"revivemoney", "revivemoney", &BaseManager::currentReverseMoney},
        {"currentTickets", "currentTickets", &BaseManager::currentTickets},
    };
    // Each case writes a different number, 11 up to 16, so a value left by another case cannot
    // pass for this one.
    int value = 11;
    for (const Case& c : cases) {
        EXPECT_TRUE(LevelManager::setPrefs(c.name, value)) << c.name;
        EXPECT_EQ(*c.field, value) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), value) << c.name;
        ++value;
    }
    struct Flag {
        const char* name;
        bool* field;
    } flags[] = {{"inifiteRevive", &BaseManager::isInifiteRevive},
                 {"inifiteSpirite", &BaseManager::isInifiteSpirite},
                 {"NoAds", &BaseManager::isNoAds}};
    // A flag is stored as the number given but held in memory as a bool: 2 stays 2 in the
    // preferences and reads as true in the field, and 0 clears it.
    for (const Flag& f : flags) {
        EXPECT_TRUE(LevelManager::setPrefs(f.name, 2)) << f.name;
        EXPECT_TRUE(*f.field) << f.name;
        EXPECT_EQ(PlayerPrefs::GetInt(f.name), 2) << f.name;
        EXPECT_TRUE(LevelManager::setPrefs(f.name, 0));
        EXPECT_FALSE(*f.field) << f.name;
    }
    // Tickets are the sixth case, so they were set to 11 + 5 = 16.
    EXPECT_EQ(scene.ui->hellTickets->text(), "x16");
}

TEST_F(CurrencyTest, NegativeChangesNothingAndRefreshesNothing) {
    LevelManager::setPrefs("coin", 5);
    BaseManager::currentCoin = 9;  // only in memory: a refresh would show it
    // The call must return before it stores or refreshes: the key keeps 5, and the label does not
    // pick up the 9 held in memory.
    EXPECT_FALSE(LevelManager::setPrefs("coin", -1));
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 5);
    EXPECT_EQ(scene.ui->UICoinCount->text(), "5");
}

TEST_F(CurrencyTest, ZeroIsStoredAndAnUnknownNameOnlyRefreshes) {
    LevelManager::setPrefs("coin", 5);
    EXPECT_TRUE(LevelManager::setPrefs("coin", 0));
    // The fallback of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", -1), 0);
    BaseManager::currentCoin = 9;
    // An unknown name returns false and creates no key, yet the labels are still redrawn from
    // memory, which is how the 9 shows up without a store.
    EXPECT_FALSE(LevelManager::setPrefs("gold", 4));
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    EXPECT_EQ(scene.ui->UICoinCount->text(), "9");
}

TEST_F(CurrencyTest, TheCoinLabelCountsUpToTheNewTotal) {
    LevelManager::setPrefs("coin", 10);
    LevelManager::setPrefs("coin", 40);
    // 70 frames are about 1.17 s, by which time the count from 10 to 40 must have ended exactly on
    // the total.
    tw.step(70);
    EXPECT_EQ(scene.ui->UICoinCount->text(), "40");
}

TEST_F(CurrencyTest, RingSplitsTheCoinsTable) {
    // From the cases, 25 splits into tens and a rest, while 9 becomes nine single coins. The ring
    // can have more places than coins: 20 makes two coins but is laid out for 3 places, so the
    // third stays empty. Zero and negative counts spawn nothing.
    struct Case {
        int count;
        std::vector<int> carried;
        int places;
    } cases[] = {{25, {10, 10, 5}, 3}, {20, {10, 10}, 3}, {9, std::vector<int>(9, 1), 9}, {0, {}, 0}, {-4, {}, 0}};
    for (const Case& c : cases) {
        // Coins of the previous case must be gone at once, or coins() would count them again.
        for (dropcoin* d : coins()) engine::DestroyImmediate(d->gameObject());
        // Seeding, drawing and seeding again predicts the random ring centre. The two draws must
        // keep the order and ranges that AddDropCoin2 uses, or b and cc no longer match.
        engine::Random::InitState(7);
        const int b = engine::Random::Range(-6, 6);
        const int cc = engine::Random::Range(-16, -8);
        engine::Random::InitState(7);
        scene.level->AddDropCoin2(c.count, 0.1f, 0);
        std::vector<dropcoin*> made = coins();
        // Must stop the test on a mismatch, because the loop below indexes carried by the coins
        // found.
        ASSERT_EQ(made.size(), c.carried.size()) << c.count;
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->count, c.carried[i]) << c.count;
            EXPECT_TRUE(made[i]->isUpdate);
            EXPECT_TRUE(made[i]->isCal);
            // Coins appear 0.1 s apart but share one wait time based on the places: for 25 they
            // show at 0, 0.1 and 0.2 s and all have a wait of 0.3 s.
            EXPECT_FLOAT_EQ(made[i]->showTime, 0.1f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(made[i]->waitTime, 0.1f * static_cast<float>(c.places));
            EXPECT_EQ(made[i]->transform()->parent(), scene.camera->transform());
            // With 3 places the coins sit at 0, 120 and 240 degrees on a circle of radius 6.6
            // around (b, cc), in the camera's local space.
            const float theta = static_cast<float>(i) * 360.f / static_cast<float>(c.places) * engine::Mathf::Deg2Rad;
            const engine::Vector3 p = made[i]->transform()->localPosition();
            EXPECT_NEAR(p.x, 6.6f * std::cos(theta) + static_cast<float>(b), 1e-4) << c.count;
            EXPECT_NEAR(p.y, 6.6f * std::sin(theta) + static_cast<float>(cc), 1e-4) << c.count;
            EXPECT_FLOAT_EQ(p.z, 36.f);
        }
    }
}

TEST_F(CurrencyTest, FlyingCoinsShowInTurnAndCreditOnArrival) {
    BaseManager::currentCoin = 0;
    scene.level->AddDropCoin2(3, 0.1f, 0);
    std::vector<dropcoin*> made = coins();
    ASSERT_EQ(made.size(), 3u);
    tw.step(1);  // coin 0 shows at once, the others wait hidden
    EXPECT_TRUE(made[0]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(made[1]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(made[2]->GetComponent<engine::MeshRenderer>()->enabled());
    tw.step(7);  // 8 frames = 0.133 s: coin 1 shown, coin 2 (0.2 s) not yet
    EXPECT_TRUE(made[0]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(made[1]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(made[2]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(BaseManager::currentCoin, 0);
    // Five seconds let all three coins arrive, credit one each and disappear, so the pointers in
    // made must not be used after this.
    tw.step(300);
    EXPECT_TRUE(coins().empty());
    EXPECT_EQ(BaseManager::currentCoin, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 3);
    EXPECT_EQ(scene.level->tmpLevelCoin, 3);
}

TEST_F(CurrencyTest, OfflineNothingIsSpawnedOrCredited) {
    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    BaseManager::currentCoin = 0;
    scene.level->AddDropCoin2(30, 0.1f, 0);
    scene.level->AddDropCoin(5, false, 0, 0, true);
    EXPECT_TRUE(coins().empty());
    // AddDropCoin switches UICoin on when it runs, so an inactive UICoin shows that it stopped
    // before touching the UI.
    EXPECT_FALSE(scene.ui->UICoin->activeSelf());
    tw.step(10);
    EXPECT_EQ(BaseManager::currentCoin, 0);
}

TEST_F(CurrencyTest, ACreditingObjectCreditsInItsFirstFrame) {
    BaseManager::currentCoin = 4;
    scene.ui->UICoin->SetActive(false);
    scene.level->AddDropCoin(1, false, 0, 0, false);
    // The coin display is switched on inside the call, before any frame runs; the credit itself
    // waits for the first frame, and the object is gone after the second.
    EXPECT_TRUE(scene.ui->UICoin->activeSelf());
    tw.step(1);
    EXPECT_EQ(BaseManager::currentCoin, 5);
    EXPECT_EQ(scene.level->tmpLevelCoin, 0);  // not counted for the level
    tw.step(1);
    EXPECT_TRUE(coins().empty());
}

TEST_F(CurrencyTest, GoNextCreditsAtOnceThenHoldsFadesAndMovesOn) {
    int nextStage = 0;
    // Counts calls to NextStage, so the test can tell when the sequence moves on and that it does
    // so once.
    scene.level->RegisterMethodWith<bool>("NextStage", [&](bool) { ++nextStage; });
    BaseManager::currentCoin = 0;
    scene.level->AddDropCoin(50, true, 0.6f, 1.0f, true);
    tw.step(1);
    EXPECT_EQ(BaseManager::currentCoin, 50);
    engine::Image* bg = scene.ui->TipsBG.get();
    EXPECT_TRUE(bg->gameObject()->activeSelf());
    EXPECT_NEAR(bg->color().a, 0.01f, 1e-6);
    tw.step(35);  // within the 0.6 s hold
    EXPECT_NEAR(bg->color().a, 0.01f, 1e-6);
    // Frame 66 is 1.1 s in, half a second past the 0.6 s hold, so the fade is under way but not
    // finished.
    tw.step(30);  // fading
    EXPECT_GT(bg->color().a, 0.2f);
    EXPECT_EQ(nextStage, 0);
    // Frame 106 is about 1.77 s, past hold and fade together (0.6 + 1.0 s). The background is
    // hidden with its alpha at 0.6392157, and the 50 coins are not credited a second time.
    tw.step(40);
    EXPECT_EQ(nextStage, 1);
    EXPECT_FALSE(bg->gameObject()->activeSelf());
    EXPECT_NEAR(bg->color().a, 0.6392157f, 1e-6);
    EXPECT_EQ(BaseManager::currentCoin, 50);
}

TEST_F(CurrencyTest, CoinsStillFlyingWhenTheSceneGoesAreCredited) {
    BaseManager::currentCoin = 7;
    scene.level->AddDropCoin2(25, 0.1f, 0);
    tw.step(2);
    // Two frames in, no coin has arrived, so the shutdown itself must credit what they carry: 7 +
    // 10 + 10 + 5 = 32, in memory and in the store.
    tw.world().Shutdown();
    EXPECT_EQ(BaseManager::currentCoin, 32);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 32);
}

TEST_F(CurrencyTest, ACoinPickupShrinksAtEachTouchAndGoesWithItsLastCoin) {
    engine::GameObject* pickup = engine::Instantiate(towertemplates::kCoinPickup);
    auto* c = pickup->GetComponent<coin>();
    ASSERT_NE(c, nullptr);
    c->count = 3;
    // The raw pointer cannot be tested once the object is destroyed; the Ref reads as null then.
    engine::Ref<engine::GameObject> ref(pickup);
    c->getOneCoin();
    EXPECT_FLOAT_EQ(pickup->transform()->localScale().x, 0.7f);
    tw.step(3);
    // The scale grows back by 0.03 a frame, so three frames give 0.7 + 0.09 = 0.79. The next touch
    // sets it to 0.7 again instead of shrinking the current size.
    EXPECT_NEAR(pickup->transform()->localScale().x, 0.79f, 1e-5);
    c->getOneCoin();
    EXPECT_FLOAT_EQ(pickup->transform()->localScale().x, 0.7f);
    c->getOneCoin();
    tw.step(1);
    EXPECT_FALSE(ref.get());
}
