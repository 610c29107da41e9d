/*
 * Plays the tower scene frame by frame and checks what the level manager does to the ball: its
 * drag, its speed after a landing, the count of layers passed, the combo score and the effects
 * that hang on that score. A test writes a state into lm, calls tw.step, then reads the result
 * from the body, from lm or from BaseManager. A kinematic ball is placed by hand where only the
 * bookkeeping matters, and a free one falls where a real contact is needed. BaseManager's fields
 * are static, so a test that changes gravity or the mode relies on the next SetUp to set it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/gameplay/ball_fixture.h"

using gameplaytest::BallTest;

namespace {

// Length of one tw.step, by which the tests' timers move on each frame.
constexpr float kDt = 1.f / 60.f;

// The ball held far above the tower: only the per-frame step acts.
class BallDragTest : public BallTest {
protected:
    // Kinematic, so neither gravity nor a contact moves the ball. At height 200 it is above the
    // top layer at 0, so no layer counts as passed.
    void hold() {
        body->setIsKinematic(true);
        body->setPosition({0, 200, -towertemplates::kBallPathRadius});
    }
};

struct DragCase {
    float gravity;
    float dropTime;  // after the step
    float extra;     // taken off the base drag
};

}  // namespace

TEST_F(BallDragTest, DragFallsFromTheLayerBaseAsTheBallFalls) {
    addGaps(4);  // N = 5
    hold();
    lm->currentPlayformId = 2;
    // The base runs evenly from startDrag at layer 0 to finalDrag at layer N - 1. Layer 2 of 5
    // gives 0.6 + 0.4 * 2 / 4 = 0.8.
    const float base = 0.6f + (1.0f - 0.6f) * 2.f / 4.f;
    const DragCase cases[] = {
        {0, 0.99f, 0.1f + 1.58f * 0.5f},
        {0, 1.98f, 1.68f},
        {0, 5.f, 1.68f},
        {2, 1.f, 2.f},
        {2, 4.f, 1.f},
        {2, 8.f, 0.5f},
    };
    for (const DragCase& c : cases) {
        BaseManager::gravity = c.gravity;
        // The step adds its own frame to dropTime before it works out the drag, so the timer
        // starts one frame short.
        lm->dropTime = c.dropTime - kDt;
        tw.step();
        EXPECT_NEAR(lm->dropTime, c.dropTime, 1e-4) << c.gravity << " " << c.dropTime;
        EXPECT_NEAR(body->drag(), base - c.extra, 1e-3) << c.gravity << " " << c.dropTime;
    }
}

// With N = 1 the fraction id / (N - 1) would be 0 / 0, and a drag that is not finite would spoil
// the body's motion. The base must stay at startDrag, so a long fall gives 0.6 - 1.68 = -1.08.
TEST_F(BallDragTest, ALevelOfOneLayerKeepsTheTopDrag) {
    hold();
    ASSERT_EQ(tower->platforms.size(), 1u);
    lm->dropTime = 5.f;
    tw.step();
    EXPECT_TRUE(std::isfinite(body->drag()));
    EXPECT_NEAR(body->drag(), 0.6f - 1.68f, 1e-4);
    lm->flashTime = 1.f;
    // Ending the flash by hand sets the bare base drag, though dropTime is still above 5 s.
    lm->FlashDone();
    EXPECT_FLOAT_EQ(body->drag(), 0.6f);
}

TEST_F(BallDragTest, AFlashHoldsItsDragUntilItRunsOut) {
    addGaps(2);  // N = 3, base at id 0 is startDrag
    hold();
    lm->Flash();
    EXPECT_FLOAT_EQ(lm->flashTime, 3.6f);
    EXPECT_FLOAT_EQ(body->drag(), 6.2f);
    tw.step(60);
    EXPECT_FLOAT_EQ(body->drag(), 6.2f);
    EXPECT_NEAR(lm->flashTime, 2.6f, 1e-3);
    // 60 + 160 frames are 3.67 s, just over the 3.6 s of the flash. The timer must stop at exactly
    // 0 and not run below it.
    tw.step(160);
    EXPECT_EQ(lm->flashTime, 0.f);
    // The frame the flash ran out sets the base drag; later frames fall again.
    lm->dropTime = 0;
    // Less than one frame, so the next step is the one in which the flash runs out.
    lm->flashTime = 0.001f;
    tw.step();
    EXPECT_FLOAT_EQ(body->drag(), 0.6f);
}

TEST_F(BallTest, ALandingBouncesTheBallAtTheRemoteGravitysSpeed) {
    for (float gravity : {0.f, 2.f}) {
        BaseManager::gravity = gravity;
        dropOnto(0);
        // Stops in the first frame the ball moves up, before gravity has slowed it, so the speed
        // can be compared closely.
        ASSERT_TRUE(stepUntil([&] { return body->velocity().y > 0; }, 120)) << gravity;
        // Gravity 0 gives the plain 60. Gravity 2 gives 60 - 20 / 1.98, about 49.9. The result
        // depends on neither the fall speed nor the material's bounciness.
        const float expected = gravity <= 0 ? 60.f : gravity * -10.f / 1.98f + 60.f;
        EXPECT_NEAR(body->velocity().y, expected, 1e-3) << gravity;
        EXPECT_LT(lm->dropTime, 2 * kDt);
        EXPECT_EQ(lm->scoreInRow, 1);
        ASSERT_NE(lm->currentPlatform.get(), nullptr);
        // The platform recorded is the piece that was hit, a child of the layer, not the layer
        // itself.
        EXPECT_EQ(lm->currentPlatform->transform()->parent()->gameObject(), tower->platforms[0].get());
        EXPECT_TRUE(lm->splash->isPlaying());
        EXPECT_FALSE(lm->setUpvelocity);
        // Cleared so that the second round has to record a landing of its own.
        lm->currentPlatform = nullptr;
    }
}

// Both flags are raised for the same frame, so the order in which they are handled decides the
// speed. The start kick's 10 must be what is left, and both flags must be used up by that one
// step.
TEST_F(BallTest, TheStartKickIsTheVelocityThatRemains) {
    lm->setUpvelocity = true;
    lm->setStartUp = true;
    tw.step();
    EXPECT_FLOAT_EQ(body->velocity().y, 10.f);
    EXPECT_FALSE(lm->setUpvelocity);
    EXPECT_FALSE(lm->setStartUp);
}

TEST_F(BallTest, OneLayerIsPassedPerFrameAndNoneBeyondTheList) {
    addGaps(3);  // N = 4
    engine::GameObject* bar = engine::GameObject::Create("progress");
    lm->progression = bar->AddComponent<engine::Image>();
    body->setIsKinematic(true);
    // The four layers lie at 0, -15, -30 and -45, so the ball is below all of them from the first
    // frame. The id may still rise by only one a frame, and it stops at 4.
    body->setPosition({0, -100, -towertemplates::kBallPathRadius});
    std::vector<float> fills;
    for (int frame = 0; frame < 6; ++frame) {
        tw.step();
        fills.push_back(lm->progression->fillAmount());
    }
    EXPECT_EQ(lm->currentPlayformId, 4);
    // The bar shows id / (N + 1), so with four layers it ends at 4 / 5 and never fills here.
    EXPECT_FLOAT_EQ(fills[0], 1.f / 5.f);
    EXPECT_FLOAT_EQ(fills[1], 2.f / 5.f);
    EXPECT_FLOAT_EQ(fills[3], 4.f / 5.f);
    EXPECT_FLOAT_EQ(fills[5], 4.f / 5.f);
    // Each pass without a landing adds K; the pitch took the count before the pass.
    EXPECT_EQ(lm->scoreInRow, 1 + 4);
    EXPECT_FLOAT_EQ(lm->pass->pitch(), 4 * 0.2f + 1.f);
}

// The ball is just below layer 0 and still far above layer 1, so one pass happens. As that layer
// is the one it last landed on, the count goes back to 1 instead of rising from 7 to 8.
TEST_F(BallTest, FallingOffTheLandedLayerRestartsTheCount) {
    addGaps(2);
    lm->scoreInRow = 7;
    lm->currentPlatform = tower->platforms[0]->transform()->GetChild(0)->gameObject();
    body->setIsKinematic(true);
    body->setPosition({0, -1, -towertemplates::kBallPathRadius});
    tw.step();
    EXPECT_EQ(lm->currentPlayformId, 1);
    EXPECT_EQ(lm->scoreInRow, 1);
    EXPECT_EQ(lm->currentPlatform.get(), nullptr);
}

// The combo at two levels: the layer count at which the rush and the smash
// start does not depend on the level.
class BallComboTest : public BallTest, public ::testing::WithParamInterface<int> {};

TEST_P(BallComboTest, RushFromTheThirdLayerAndSmashFromTheFourth) {
    setLevel(GetParam());
    // Each pass adds K, so the third layer means a count of 3 at level 0 and 30 at level 9. The
    // thresholds have to grow with K for the combo to start at the same layer.
    const int K = GetParam() + 1;
    addGaps(3);
    addSolid();  // entry 4: smashed
    addSolid();  // entry 5: the next landing
    // Land on the top platform first.
    ASSERT_TRUE(stepUntil([&] { return body->velocity().y > 0; }, 120));
    EXPECT_EQ(lm->scoreInRow, K);
    openTop();

    struct Seen {
        int id, score;
        bool rush, glow;
    };
    std::vector<Seen> seen;
    int lastId = lm->currentPlayformId;
    for (int frame = 0; frame < 600 && lm->currentPlayformId < 5; ++frame) {
        tw.step();
        // Records the state in the very frame the id changes. As at most one layer is passed per
        // frame, no id is skipped.
        if (lm->currentPlayformId != lastId) {
            lastId = lm->currentPlayformId;
            seen.push_back({lastId, lm->scoreInRow, shown(LevelManager::kLittleChongCi), glowShown()});
        }
    }
    // Must hold before the loop below, which reads five entries.
    ASSERT_EQ(seen.size(), 5u);
    const Seen expected[] = {
        {1, K, false, false},
        {2, 2 * K, false, false},
        {3, 3 * K, true, false},
        {4, 4 * K, false, true},
        // The smash landing on entry 4 breaks it and moves on.
        {5, K, false, false},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i].id, expected[i].id) << i;
        EXPECT_EQ(seen[i].score, expected[i].score) << i;
        EXPECT_EQ(seen[i].rush, expected[i].rush) << i;
        EXPECT_EQ(seen[i].glow, expected[i].glow) << i;
    }
    EXPECT_EQ(shown(LevelManager::kBigChongCi), false);
    EXPECT_EQ(BaseManager::forceCount, 1);
    // A broken layer is switched off one second after the break, so 70 frames are enough. Entry 5
    // got a plain landing and has to stay.
    tw.step(70);
    EXPECT_FALSE(tower->platforms[4]->activeSelf());
    EXPECT_TRUE(tower->platforms[5]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, BallComboTest, ::testing::Values(0, 9));

TEST_F(BallTest, AFlashHidesGlowAndRushUnlessABoostRuns) {
    addGaps(1);
    body->setIsKinematic(true);
    body->setPosition({0, 200, -towertemplates::kBallPathRadius});
    // Ten times K at level 0, far enough for the glow and the big rush effect, which replaces the
    // little one.
    lm->scoreInRow = 10;
    tw.step();
    EXPECT_TRUE(glowShown());
    EXPECT_TRUE(shown(LevelManager::kBigChongCi));
    EXPECT_FALSE(shown(LevelManager::kLittleChongCi));
    lm->flashTime = 3.f;
    tw.step();
    EXPECT_FALSE(glowShown());
    EXPECT_FALSE(shown(LevelManager::kBigChongCi));
    EXPECT_FALSE(shown(LevelManager::kLittleChongCi));
    // The flash timer is still running here, so the glow returns because of the boost alone.
    lm->isInBoost = true;
    tw.step();
    EXPECT_TRUE(glowShown());
}

TEST_F(BallTest, TheShieldHidesGlowAndRush) {
    // The shield counts as on while this slot's object is active, so switching the object on is
    // all the setup needed.
    lm->skinEffectList[LevelManager::kReviveEffect]->SetActive(true);
    body->setIsKinematic(true);
    body->setPosition({0, 200, -towertemplates::kBallPathRadius});
    lm->scoreInRow = 10;
    tw.step();
    EXPECT_FALSE(glowShown());
    EXPECT_FALSE(shown(LevelManager::kLittleChongCi));
}

// Slot numbers can now point past the end of the list, and those slots must be left out. The glow
// still shows because it is a particle system of its own, and a shield without a slot reads as
// off.
TEST_F(BallTest, MissingSkinSlotsAreSkipped) {
    lm->skinEffectList.resize(2);
    body->setIsKinematic(true);
    body->setPosition({0, 200, -towertemplates::kBallPathRadius});
    lm->scoreInRow = 10;
    tw.step();
    EXPECT_TRUE(glowShown());
    EXPECT_FALSE(lm->shieldOn());
}

TEST_F(BallTest, AHellStageShowsWhatRemainsAndKeepsItsBest) {
    BaseManager::GameMode = 1;
    BaseManager::setHellData(1, 5);
    addGaps(40);  // N = 41
    // The ball sits one unit below layer 10 and above layer 11, so a single pass takes the id to
    // 11. What remains is 41 - 11 - 1 = 29, and the stored best rises from 5 to 27.
    lm->currentPlayformId = 10;
    body->setIsKinematic(true);
    body->setPosition(
        {0, tower->platforms[10]->transform()->position().y - 1, -towertemplates::kBallPathRadius});
    tw.step();
    EXPECT_EQ(lm->currentPlayformId, 11);
    // The labels are read one frame after the pass, so they need not change in the same frame.
    tw.step();
    EXPECT_EQ(s.ui->HELLREMAINTEXT->text(), "REMAIN: 29");
    EXPECT_EQ(s.ui->HELLCURRENTTEXT->text(), "11");
    EXPECT_EQ(BaseManager::getHellData(1), 27);
    EXPECT_NE(engine::PlayerPrefs::GetString("strHellData", "").find("27"), std::string::npos);
}

TEST_F(BallTest, ScoreNowZeroTurnsBouncingOff) {
    // The first step shows that the bounciness stays as it was until scoreNow is set to 0.
    tw.step();
    EXPECT_FLOAT_EQ(lm->mat->bounciness, 0.9f);
    lm->scoreNow = 0;
    tw.step();
    EXPECT_FLOAT_EQ(lm->mat->bounciness, 0.f);
}
