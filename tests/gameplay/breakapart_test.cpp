/*
 * Breaks layers by a direct call, a fall, a flash, a boost and a shielded landing, and checks what
 * becomes of the pieces, pickups, coins and counters. Broken pieces move under wPlatforms, the
 * layer is switched off after one second, and the pieces are destroyed two seconds later. In
 * endless dig mode a broken layer also brings a new one under the tower root, so the tests compare
 * child and coin counts to show that no layer breaks twice. Layers must be added in order from the
 * top, since their index in the platform list is what the ids refer to.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/player_prefs.h"
#include "tests/gameplay/ball_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::BallTest;

namespace {

class BreakApartTest : public BallTest {
protected:
    // Holds the ball above the tower, out of every layer's way and near
    // enough for flying coins to arrive soon.
    void hold() {
        body->setIsKinematic(true);
        body->setPosition({0, 20, -towertemplates::kBallPathRadius});
    }
    // Puts the held ball just below entry `index`.
    void below(int index) {
        // One unit under the layer is enough for the next step to count it as passed, while the
        // next layer is still 14 units further down.
        body->setPosition({0, tower->platforms[static_cast<size_t>(index)]->transform()->position().y - 1,
                           -towertemplates::kBallPathRadius});
    }
    // Recycling adds a child while the old layer is still there, so the growth of this number
    // within three seconds of a break is the number of recycles.
    int towerChildren() const { return s.towerRoot->transform()->childCount(); }
};

}  // namespace

TEST_F(BreakApartTest, PiecesFlyForASecondAndGoTwoSecondsLater) {
    addGaps(1);
    hold();
    engine::GameObject* layer = tower->platforms[1].get();
    const int pieces = layer->transform()->childCount();
    engine::GameObject* effect = engine::GameObject::Create("effect", lm->wEffS->transform());
    // The reference reads null once its object is destroyed, so it can be checked at the end where
    // the raw pointer could not.
    engine::Ref<engine::GameObject> effectRef(effect);
    const float startY = layer->transform()->GetChild(0)->position().y;
    lm->breakLayer(layer, false);
    EXPECT_EQ(layer->transform()->childCount(), 0);
    ASSERT_EQ(lm->wPlatforms->transform()->childCount(), pieces);
    engine::Transform* piece = lm->wPlatforms->transform()->GetChild(0);
    // With its collider off, a flying piece cannot stop the ball.
    EXPECT_FALSE(piece->gameObject()->GetComponent<engine::MeshCollider>()->enabled());
    tw.step(30);
    EXPECT_LT(piece->position().y, startY);
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    // 61 frames in all, just over the one second of flight.
    tw.step(31);
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_FALSE(layer->activeSelf());
    // 176 frames are 2.93 s, just short of the three seconds at which the pieces go. The ten
    // frames after that pass the mark.
    tw.step(115);
    EXPECT_EQ(lm->wPlatforms->transform()->childCount(), pieces);
    tw.step(10);
    EXPECT_EQ(lm->wPlatforms->transform()->childCount(), 0);
    EXPECT_EQ(effectRef.get(), nullptr);
}

TEST_F(BreakApartTest, TheFinishNeverBreaks) {
    engine::GameObject* finish = addLayer(towertemplates::kFinish, 0);
    hold();
    lm->currentPlayformId = 1;
    below(1);
    tw.step();
    EXPECT_EQ(lm->currentPlayformId, 2);
    // Lifts the ball away from the finish again, so that in the second half only the boost could
    // move the id.
    hold();
    lm->currentPlayformId = 1;
    lm->Boost();
    tw.step(120);
    EXPECT_EQ(lm->currentPlayformId, 1);
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_EQ(finish->transform()->childCount(), 12);
}

TEST_F(BreakApartTest, ABoostThreeLayersAboveTheFinishStopsAtTheFinish) {
    addGaps(3);
    engine::GameObject* finish = addLayer(towertemplates::kFinish, 0);  // N = 5
    hold();
    lm->currentPlayformId = 1;
    lm->scoreInRow = 1;
    lm->Boost();
    EXPECT_TRUE(lm->isInBoost);
    // The first beat of the boost comes inside the call itself, so entry 1 is broken before any
    // frame runs.
    EXPECT_EQ(lm->currentPlayformId, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("BoostCount", 0), 1);
    tw.step();
    EXPECT_TRUE(glowShown());
    tw.step(44);  // 0.75 s
    EXPECT_FALSE(lm->isInBoost);
    EXPECT_EQ(lm->currentPlayformId, 4);
    // All five beats of the boost count, and each adds K = 1 to the score, although only entries 1
    // to 3 can break.
    EXPECT_EQ(BaseManager::forceCount, 5);
    EXPECT_EQ(lm->scoreInRow, 1 + 5);
    tw.step(60);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(tower->platforms[static_cast<size_t>(i)]->activeSelf()) << i;
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_EQ(finish->transform()->childCount(), 12);
}

TEST_F(BreakApartTest, AForcedBreakCollectsItsPickupsAPassDoesNot) {
    // "LayerMid3" carries a crown.
    addLayer("LayerMid3", 10);
    engine::GameObject* second = addLayer("LayerMid3", 10);
    hold();
    const int crowns = BaseManager::currentCrown;
    lm->currentPlayformId = 1;
    lm->ForceDestroy(tower->platforms[1].get(), false);
    EXPECT_EQ(BaseManager::currentCrown, crowns + 1);
    // The default of -1 would show up here if the crown had not been saved.
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown", -1), crowns + 1);
    EXPECT_EQ(lm->currentPlayformId, 2);
    engine::GameObject* crown = second->transform()->Find("crown")->gameObject();
    below(2);
    tw.step();
    EXPECT_EQ(BaseManager::currentCrown, crowns + 1);
    // The crown flies off with the pieces, so it stays visible for the first second and then goes
    // without having been counted.
    EXPECT_TRUE(crown->activeSelf());
    tw.step(61);
    EXPECT_FALSE(crown->activeSelf());
}

// A layer comes apart once, whatever broke it first: in endless dig mode a
// second break would recycle it again, and with the rush on pay again.
TEST_F(BreakApartTest, AFlashThenTheFallBreaksTheLayerOnce) {
    setEndlessDig();
    addGaps(2);
    hold();
    lm->currentPlayformId = 1;
    lm->scoreInRow = 3;  // the rush, at level index 0
    tw.step();
    ASSERT_TRUE(shown(LevelManager::kLittleChongCi));
    // Read while the rush is already on, so the single coin expected later can come only from the
    // break.
    const int coins = BaseManager::currentCoin;
    const int children = towerChildren();
    lm->Flash();
    // The flash breaks entry 1 in this step, and the fall past it afterwards must only move the
    // id.
    tw.step();
    below(1);
    tw.step();
    EXPECT_EQ(lm->currentPlayformId, 2);
    hold();
    tw.step(90);  // recycled at 1 s, the old layer still there until 3 s
    EXPECT_EQ(towerChildren(), children + 1);
    // Leaves time for a wrongly paid second coin to arrive before the count is checked.
    tw.step(300);
    EXPECT_EQ(BaseManager::currentCoin, coins + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FlashCount", 0), 1);
}

TEST_F(BreakApartTest, TheShieldThenTheFallBreaksTheLayerOnce) {
    setEndlessDig();
    addLayer("LayerEasy0", 5);  // a hazard under the ball
    addGaps(1);
    lm->currentPlayformId = 1;
    lm->skinEffectList[LevelManager::kReviveEffect]->SetActive(true);
    // The ball is dropped from below the top layer, and the gap lets the rebound rise through it.
    openTop();
    const int children = towerChildren();
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return body->velocity().y > 0; }, 120));
    // Up and back down through the broken layer, which is recycled 1 s after the landing.
    tw.step(80);
    EXPECT_GE(lm->currentPlayformId, 1);
    EXPECT_EQ(towerChildren(), children + 1);
    // The landing was on a hazard, so being alive shows that the shield took the hit.
    EXPECT_NE(LevelManager::stat, userstat::DEAD);
}

TEST_F(BreakApartTest, ABoostAtTheBottomOfAnEndlessTowerBreaksEachLayerOnce) {
    setEndlessDig();
    addGaps(2);  // N = 3, no finish
    hold();
    lm->currentPlayformId = 1;
    lm->scoreInRow = 10;  // the smash glow: every broken layer pays a coin
    tw.step();
    const int coins = BaseManager::currentCoin;
    const int children = towerChildren();
    lm->Boost();
    tw.step(45);
    // Entry 2 is the last in the list and there is nothing to move on to. The remaining beats
    // strike it again, and they may neither recycle it nor pay for it again, hence two new
    // children and two coins for five beats.
    EXPECT_EQ(lm->currentPlayformId, 2);
    EXPECT_EQ(BaseManager::forceCount, 5);
    tw.step(45);
    EXPECT_EQ(towerChildren(), children + 2);
    tw.step(300);
    EXPECT_EQ(BaseManager::currentCoin, coins + 2);
}
