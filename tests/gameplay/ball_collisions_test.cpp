/*
 * Drops the ball onto prepared tower layers and checks what a contact leads to: a bounce, a smash,
 * a loss, a win or a pickup. The fixture registers a landing decal and builds the hazard layers;
 * each test sets the combo count, shield or mode before the drop. Physics then runs until the
 * outcome shows, within a limit of frames. Some pickup tests skip the flight and hand the collider
 * straight to the trigger handler. Much of the state is static or saved, so the tests often
 * compare with a value noted beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/haptics.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/coin.h"
#include "services/ApplicationManager.h"
#include "tests/gameplay/ball_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::BallTest;

namespace {

constexpr const char* kDecal = "TestLandingDecal";

class BallCollisionTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        engine::World::Get().RegisterPrefab(kDecal, [] {
            engine::GameObject* decal = engine::GameObject::Create(kDecal);
            engine::GameObject* look = engine::GameObject::Create("look", decal->transform());
            // The child carries its own renderer and is listed in ChangeColor, so a test can read
            // back the tint given to the decal.
            look->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
                engine::Material::Create(engine::shaders::Standard, "decal"));
            decal->AddComponent<ChangeColor>()->objs.emplace_back(look);
            return decal;
        });
        // The landing picks its decal by the name of this effect, so the new name leads it to the
        // prefab registered above.
        lm->skinEffectList[LevelManager::kGloalColor]->setName(kDecal);
        // Half transparent on purpose for the tint check: the decal must come out opaque all the
        // same.
        lm->levelColor = engine::Color(0.2f, 0.4f, 0.6f, 0.5f);
    }
    // A hazard layer as entry 1 with its hazard under the ball
    // ("LayerEasy0" has its hazard in sector 5).
    engine::GameObject* hazardLayer() {
        engine::GameObject* layer = addLayer("LayerEasy0", 5);
        addSolid();
        // Marks entry 1 as the layer the ball is about to meet, with the solid layer as entry 2
        // beneath it.
        lm->currentPlayformId = 1;
        return layer;
    }
    engine::GameObject* hazardPiece(engine::GameObject* layer) {
        return layer->transform()->Find("piece5")->gameObject();
    }
    // Looks at direct children, so a match also proves that the decal hangs on the piece that was
    // hit.
    int decalsOn(engine::GameObject* piece) {
        int n = 0;
        for (engine::Transform* c : piece->transform()->children()) n += c->gameObject()->name() == kDecal;
        return n;
    }
    // A falling ball has a negative vertical speed, so a positive one means the landing has been
    // handled.
    bool bounced() { return body->velocity().y > 0; }
};

}  // namespace

TEST_F(BallCollisionTest, AHazardWithoutTheComboLosesTheLevel) {
    engine::GameObject* layer = hazardLayer();
    engine::GameObject* hazard = hazardPiece(layer);
    // One layer short of the four that smash a hazard.
    lm->scoreInRow = 3;
    // Switched on first, so that finding it off below shows the loss has hidden it.
    ApplicationManager::bannerIsShow = true;
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return LevelManager::stat == userstat::DEAD; }, 120));
    EXPECT_FALSE(lm->isActive);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount", 0), 1);
    EXPECT_FALSE(ApplicationManager::bannerIsShow);
    // The rest of the collision still lands: a decal and the splash.
    EXPECT_EQ(decalsOn(hazard), 1);
    EXPECT_TRUE(lm->splash->isPlaying());
    EXPECT_EQ(lm->scoreInRow, 1);
    EXPECT_TRUE(layer->activeSelf());
    // A lost contact breaks nothing: the layer stays visible and the index does not move.
    EXPECT_EQ(lm->currentPlayformId, 1);
}

TEST_F(BallCollisionTest, AFourLayerComboSmashesTheHazard) {
    engine::GameObject* layer = hazardLayer();
    engine::GameObject* hazard = hazardPiece(layer);
    // The smallest combo that smashes, next to the losing 3 in the test above.
    lm->scoreInRow = 4;
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return bounced(); }, 120));
    EXPECT_NE(LevelManager::stat, userstat::DEAD);
    EXPECT_TRUE(lm->isActive);
    // The smash itself moves the index on, unlike the shield, where the index waits until the ball
    // passes.
    EXPECT_EQ(lm->currentPlayformId, 2);
    EXPECT_EQ(lm->scoreInRow, 1);
    EXPECT_EQ(BaseManager::forceCount, 1);
    EXPECT_NEAR(body->velocity().y, 60.f, 1e-3);
    EXPECT_EQ(decalsOn(hazard), 1);
    EXPECT_TRUE(lm->gbreak->isPlaying());
    EXPECT_FALSE(lm->sbreak->isPlaying());
    // The broken layer is not switched off at the contact, so about a second of frames has to pass
    // first.
    tw.step(65);
    EXPECT_FALSE(layer->activeSelf());
}

TEST_F(BallCollisionTest, ASmashOnEveryFifthLevelPlaysTheBigBreak) {
    // Levels count from zero, so index 4 is the fifth level, where the big break replaces the
    // usual one.
    setLevel(4);  // K = 5
    hazardLayer();
    lm->scoreInRow = 3 * 4 + 4;
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return bounced(); }, 120));
    EXPECT_TRUE(lm->sbreak->isPlaying());
    EXPECT_EQ(lm->scoreInRow, 5);
}

TEST_F(BallCollisionTest, InDigModeAHazardWinsTheLevel) {
    BaseManager::gametype = 2;
    hazardLayer();
    // Too short a combo to smash the hazard, so the win can be put down to the mode alone.
    lm->scoreInRow = 1;
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return LevelManager::stat == userstat::EVENT; }, 120));
    EXPECT_FALSE(lm->isActive);
}

TEST_F(BallCollisionTest, TheShieldBreaksTheLayerInsteadOfLosing) {
    engine::GameObject* layer = hazardLayer();
    engine::GameObject* shield = lm->skinEffectList[LevelManager::kReviveEffect].get();
    shield->SetActive(true);
    // Without a combo, surviving the hazard is the work of the shield, which is used up by it.
    lm->scoreInRow = 1;
    openTop();
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return bounced(); }, 120));
    EXPECT_NE(LevelManager::stat, userstat::DEAD);
    EXPECT_FALSE(shield->activeSelf());
    // The bounce comes first and leaves the index alone; it grows to 2 when the ball falls through
    // the gap.
    EXPECT_EQ(lm->currentPlayformId, 1);
    EXPECT_NEAR(body->velocity().y, 60.f, 1e-3);
    // The broken layer lets the ball through; the pass moves the index on.
    ASSERT_TRUE(stepUntil([&] { return lm->currentPlayformId == 2; }, 300));
    tw.step(65);
    EXPECT_FALSE(layer->activeSelf());
}

TEST_F(BallCollisionTest, TheFinishWinsAndClearsTheCount) {
    engine::GameObject* finish = addLayer(towertemplates::kFinish, 0);
    lm->currentPlayformId = 1;
    engine::GameObject* shield = lm->skinEffectList[LevelManager::kReviveEffect].get();
    shield->SetActive(true);
    // A high count that could smash a hazard must not break the finish; it is simply set to 0.
    lm->scoreInRow = 9;
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return LevelManager::stat == userstat::EVENT; }, 120));
    EXPECT_EQ(lm->scoreInRow, 0);
    EXPECT_FALSE(shield->activeSelf());
    // Longer than the 65 frames after which a broken layer is off, so a finish that is still
    // visible with its twelve pieces was not broken.
    tw.step(70);
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_EQ(finish->transform()->childCount(), 12);
}

TEST_F(BallCollisionTest, LandingOnTheSeamOfTwoFinishPiecesWinsOnce) {
    engine::GameObject* finish = addLayer(towertemplates::kFinish, 0);
    // Half a sector off: the ball comes down on the seam and touches both pieces.
    finish->transform()->setLocalRotation(engine::Euler(0, 15.f, 0));
    lm->currentPlayformId = 1;
    dropOnto(1);
    ASSERT_TRUE(stepUntil([&] { return LevelManager::stat == userstat::EVENT; }, 120));
    // Gives a second win time to show up: counted twice, the level would be 2 instead of 1.
    tw.step(60);
    EXPECT_EQ(BaseManager::currentLevel, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLevel"), 1);
}

TEST_F(BallCollisionTest, ALandingEndsAFlashTintsTheDecalAndPulses) {
    BaseManager::vibrateOn = 1;
    engine::Haptics::ClearLog();
    lm->flashTime = 3.f;
    dropOnto(0);
    ASSERT_TRUE(stepUntil([&] { return bounced(); }, 120));
    EXPECT_EQ(lm->flashTime, 0.f);
    // Drag falls as dropTime grows: at 0 it is 0.5, at 0.198 it is 0.5 less 0.158, or 0.342.
    EXPECT_NEAR(body->drag(), 0.6f - 0.1f - 1.58f * lm->dropTime / 1.98f, 1e-5);
    EXPECT_GE(engine::Haptics::lightImpactCount(), 1);
    engine::GameObject* piece = lm->currentPlatform.get();
    ASSERT_NE(piece, nullptr);
    engine::Transform* decal = piece->transform()->Find(kDecal);
    ASSERT_NE(decal, nullptr);
    EXPECT_TRUE(decal->gameObject()->activeSelf());
    EXPECT_NEAR(decal->localScale().x, 1.001f, 1e-6);
    // The decal sits slightly above the origin of the piece, at a fixed distance of 1.5.
    EXPECT_NEAR(decal->position().y, piece->transform()->position().y + 1.5f, 1e-3);
    auto* look = decal->Find("look")->gameObject()->GetComponent<engine::MeshRenderer>();
    const engine::Color tint = look->material()->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(tint.b, 0.6f);
    // The level colour has an alpha of 0.5, so a 1 here shows that the tint takes over the colour
    // but not its transparency.
    EXPECT_FLOAT_EQ(tint.a, 1.f);
}

TEST_F(BallCollisionTest, ASecondLandingOnOnePieceLosesOnlyWithoutBounce) {
    // The losing case runs last: the lines below restore stat, but not isActive, which a loss also
    // clears.
    for (int scoreNow : {3, 0}) {
        lm->scoreNow = scoreNow;
        // Forgets the piece from the previous round; otherwise the first landing would already
        // count as the second on the same piece.
        lm->currentPlatform = nullptr;
        LevelManager::stat = userstat::PLAYING;
        dropOnto(0);
        ASSERT_TRUE(stepUntil([&] { return bounced(); }, 120));
        engine::GameObject* first = lm->currentPlatform.get();
        // Back down on the same piece.
        dropOnto(0);
        // Accepts either ending, because a lost landing need not send the ball up; the checks
        // below tell them apart.
        ASSERT_TRUE(stepUntil([&] { return bounced() || LevelManager::stat == userstat::DEAD; }, 120));
        EXPECT_EQ(lm->currentPlatform.get(), first);
        if (scoreNow == 0)
            EXPECT_EQ(LevelManager::stat, userstat::DEAD);
        else
            EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    }
}

TEST_F(BallCollisionTest, FlyingThroughACrownCollectsAndSavesIt) {
    // "LayerMid3" carries a crown over sector 5.
    engine::GameObject* layer = addLayer("LayerMid3", 5);
    lm->currentPlayformId = 1;
    const int before = BaseManager::currentCrown;
    dropOnto(1, 5.f);
    // Starts the ball higher, so that it passes through the crown before it lands.
    body->setPosition(body->position() + engine::Vector3(0, 3, 0));
    ASSERT_TRUE(stepUntil([&] { return bounced(); }, 120));
    EXPECT_EQ(BaseManager::currentCrown, before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown", -1), before + 1);
    EXPECT_TRUE(lm->crown->isPlaying());
    EXPECT_FALSE(layer->transform()->Find("crown")->gameObject()->activeSelf());
}

TEST_F(BallCollisionTest, PickupTriggersApplyAndSave) {
    struct Case {
        const char* prefab;
        const char* key;
    };
    for (const Case& c :
         {Case{towertemplates::kBoost, "BoostCount"}, Case{towertemplates::kFlash, "FlashCount"}}) {
        engine::GameObject* pickup = engine::Instantiate(c.prefab);
        // Calls the handler directly with the collider, so neither the flight nor the position of
        // the pickup matters.
        lm->OnTriggerEnter(pickup->GetComponentInChildren<engine::BoxCollider>());
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), 1) << c.prefab;
        EXPECT_FALSE(pickup->activeSelf()) << c.prefab;
    }
    engine::GameObject* diamond = engine::Instantiate("LayerEasy3");  // a diamond over sector 1
    const int diamonds = BaseManager::currentDiamond;
    // The diamond is one child of a whole layer, so its own collider has to be picked out by name.
    lm->OnTriggerEnter(
        diamond->transform()->Find("diamond")->gameObject()->GetComponentInChildren<engine::BoxCollider>());
    EXPECT_EQ(PlayerPrefs::GetInt("currentDiamond", -1), diamonds + 1);
    EXPECT_TRUE(lm->diamond->isPlaying());
}

TEST_F(BallCollisionTest, ACoinPickupPaysOneCoinPerTouchOnlineOnly) {
    for (bool online : {true, false}) {
        engine::Application::setInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
        // The online round leaves 3 here, which would spoil the check for 0 in the offline round.
        lm->tmpLevelCoin = 0;
        const int coins = BaseManager::currentCoin;
        engine::GameObject* pickup = engine::Instantiate(towertemplates::kCoinPickup);
        pickup->GetComponent<coin>()->count = 3;
        engine::Ref<engine::GameObject> alive(pickup);
        // Three touches use up the count of 3, one coin at a time and each in its own frame.
        // Online that adds 3 coins and offline none, yet the pickup disappears in both cases.
        for (int touch = 0; touch < 3; ++touch) {
            lm->OnTriggerEnter(pickup->GetComponentInChildren<engine::BoxCollider>());
            tw.step();
        }
        // The pickup is destroyed some time after the last touch, so the Ref is checked after a
        // generous wait.
        tw.step(300);
        EXPECT_EQ(alive.get(), nullptr) << online;
        EXPECT_EQ(BaseManager::currentCoin, coins + (online ? 3 : 0)) << online;
        EXPECT_EQ(lm->tmpLevelCoin, online ? 3 : 0) << online;
    }
}

TEST_F(BallCollisionTest, APumpkinBoxPlaysTheDiamondSoundAndCountsTheBox) {
    gameplaytest::ResourceOverride resources;
    // Row 4 (one spirit) takes every draw but 0.
    resources.write("pumpin.csv", "id,rate\n1,0\n2,0\n3,0\n4,100\n");
    engine::GameObject* layer = engine::Instantiate("LayerHard3");  // a pumpkin over sector 1
    engine::GameObject* box = layer->transform()->Find("pumpin")->gameObject();
    // Noted before the pickup, since the total is static; row 4 must then add exactly one.
    const int spirit = BaseManager::currentSpirit;
    lm->OnTriggerEnter(box->GetComponentInChildren<engine::BoxCollider>());
    EXPECT_EQ(PlayerPrefs::GetInt("GotPumpinCount", 0), 1);
    EXPECT_TRUE(lm->diamond->isPlaying());
    EXPECT_FALSE(lm->crown->isPlaying());
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(BaseManager::currentSpirit, spirit + 1);
}
