// After a fail: the revive with shield and boost, and the restart that
// reloads the scene for the same level.
#include "tests/gameplay/level_flow_fixture.h"

using engine::PlayerPrefs;
using flowtest::FlowTest;

namespace {

class ReviveTest : public FlowTest {
protected:
    // Puts the ball on a layer, backdates the run by `played` seconds and fails it. The layer is
    // set before Fail(), since the later revive works from that index.
    void failAt(int layer, double played = 5) {
        lm()->currentPlayformId = layer;
        playing(played);
        lm()->Fail();
        ASSERT_EQ(LevelManager::stat, userstat::DEAD);
    }
};

TEST_F(ReviveTest, ReviveReturnsToTheAttemptWithShieldAndBoost) {
    layers(20);
    // Starting from 0 makes the count of 1 below the work of the revive's own boost.
    PlayerPrefs::SetInt("BoostCount", 0);
    failAt(6);
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    // The positions are copied before the revive, because both objects are moved by it and the
    // expected rise of 20 is measured from here.
    const engine::Vector3 ballBefore = lm()->transform()->position();
    const engine::Vector3 cameraBefore = camera->transform()->position();
    // Both angles start away from zero, so the 0 read from the tower below can come from nothing
    // but a reset.
    BaseManager::currentAngle2 = 75;
    tower()->currentAngle = 75;

    lm()->Revive();
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_TRUE(lm()->isActive);
    EXPECT_FALSE(body()->isKinematic());
    EXPECT_FALSE(lm()->restartMenu->activeSelf());
    EXPECT_TRUE(ui()->InfoBox->activeSelf());
    EXPECT_TRUE(lm()->skinEffectList[LevelManager::kReviveEffect]->activeSelf()) << "the shield is on";
    // Back above layer 5, whose smash is the boost's first, at once.
    EXPECT_EQ(lm()->currentPlayformId, 6);
    EXPECT_FLOAT_EQ(lm()->transform()->localScale().x, 1.816f);
    EXPECT_NEAR(lm()->transform()->position().y, ballBefore.y + 20, 1e-4);
    EXPECT_NEAR(camera->transform()->position().y, cameraBefore.y + 20, 1e-4);
    EXPECT_FLOAT_EQ(tower()->currentAngle, 0.f);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), 1);
    EXPECT_TRUE(lm()->isInBoost);
    EXPECT_EQ(PlayerPrefs::GetInt("BoostCount", 0), 1);
    // The run was 5 seconds old when it failed. A value under half a second shows that the revive
    // starts the clock again, so time played before the fail must be kept elsewhere.
    EXPECT_LT((engine::DateTime::Now() - LevelManager::startTime).TotalSeconds(), 0.5);
}

TEST_F(ReviveTest, ReviveIsRefusedUnlessTheRunFailed) {
    layers(10);
    for (userstat s : {userstat::WAITTING, userstat::PLAYING, userstat::EVENT}) {
        LevelManager::stat = s;
        // Layer 4 would visibly change if a refused revive still moved the ball: it would step
        // back to 3 before any boost.
        lm()->currentPlayformId = 4;
        const engine::Vector3 before = lm()->transform()->position();
        lm()->Revive();
        EXPECT_EQ(LevelManager::stat, s);
        EXPECT_EQ(lm()->currentPlayformId, 4);
        EXPECT_EQ(lm()->transform()->position(), before);
        EXPECT_FALSE(lm()->isInBoost);
        EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), 0);
    }
}

// The boost's first smash follows at once and moves the ball's layer on by one.
TEST_F(ReviveTest, ReviveOnTheTopLayerStaysOnIt) {
    layers(10);
    failAt(0);
    lm()->Revive();
    // From layer 6 the index goes 6 - 1 + 1 = 6. From layer 0 there is no layer above to return
    // to, so it stays 0 and the smash makes it 1.
    EXPECT_EQ(lm()->currentPlayformId, 1);
}

TEST_F(ReviveTest, DigModeReviveGoesBackToTheTop) {
    layers(10);
    BaseManager::gametype = 2;
    failAt(7);
    lm()->Revive();
    // The normal revive would give 7 - 1 + 1 = 7. Here the index drops to 0 whatever the failed
    // layer was, and the boost's smash makes it 1.
    EXPECT_EQ(lm()->currentPlayformId, 1);
}

TEST_F(ReviveTest, HellStageHasNoRevive) {
    layers(10);
    BaseManager::GameMode = 5;
    failAt(3);
    lm()->Revive();
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
    EXPECT_EQ(lm()->currentPlayformId, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), 0);
}

TEST_F(ReviveTest, RestartReloadsTheSameLevelAndClearsTheRevives) {
    layers(10);
    BaseManager::currentLevel = 6;
    PlayerPrefs::SetInt("currentLevel", 6);
    failAt(3);
    lm()->Revive();
    // Revive() works from DEAD alone among the states tested here. Setting the state by hand
    // permits a second revive without another Fail(), so FailCount is not raised again.
    LevelManager::stat = userstat::DEAD;
    lm()->Revive();
    ASSERT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), 2);
    LevelManager::stat = userstat::DEAD;
    PlayerPrefs::SetInt("sessionsCount", 4);
    const int fails = PlayerPrefs::GetInt("FailCount", 0);
    const uint64_t serial = tw.world().sceneSerial();
    // Cleared first, so the true value below is known to come from Restart().
    LevelManager::go2Next = false;

    lm()->Restart();
    EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
    EXPECT_TRUE(LevelManager::go2Next);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BoostCount", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount", -1), fails);
    EXPECT_EQ(PlayerPrefs::GetInt("sessionsCount", 0), 5);
    EXPECT_EQ(LevelManager::_durTime, 0);
    tw.step(3);
    // At 60 frames a second, three frames are 0.05 s, still short of the delay. The next call
    // steps 0.2 * 60 + 2 = 14 frames and passes it.
    EXPECT_EQ(tw.world().sceneSerial(), serial) << "the reload waits 0.2 s";
    seconds(0.2);
    EXPECT_GT(tw.world().sceneSerial(), serial);
    EXPECT_EQ(BaseManager::currentLevel, 6);
}

TEST_F(ReviveTest, RestartCallsTheDispatcherAfterNineSecondsBeyondTheProtectedLevels) {
    // "ProtectLevel" is 3 in the shipped table.
    struct Case {
        int level;           // currentLevel
        double beforeFail;   // seconds before the fail
        double afterRevive;  // seconds after the revive (negative: no revive)
        bool dispatched;
    };
    // The time before the fail and the time after the revive are added and compared in whole
    // seconds: 6 + 4 = 10 dispatches, 4 + 4 = 8 does not. Level 2 stays silent even after 12
    // seconds, as it lies below the protected limit of 3.
    const Case cases[] = {
        {3, 12, -1, true}, {3, 5, -1, false}, {2, 12, -1, false}, {3, 8.5, -1, false},  // 8 whole seconds
        {3, 6, 4, true},                                                                // 4 + 6 = 10 s
        {3, 4, 4, false},
    };
    for (const Case& c : cases) {
        // The presence of this key is the sign that the dispatcher ran, so a value left by the
        // previous case would give a false positive.
        PlayerPrefs::DeleteKey("LastADTime");
        layers(5);
        BaseManager::currentLevel = c.level;
        failAt(2, c.beforeFail);
        if (c.afterRevive >= 0) {
            lm()->Revive();
            // The revive has just set the start time to now, so backdating must come after it;
            // done before, it would be overwritten.
            LevelManager::startTime = engine::DateTime::Now().AddSeconds(-c.afterRevive);
        }
        lm()->Restart();
        EXPECT_EQ(PlayerPrefs::HasKey("LastADTime"), c.dispatched)
            << "level " << c.level << " " << c.beforeFail << " + " << c.afterRevive;
        // Steps 0.3 * 60 + 2 = 20 frames, enough for the delayed reload to happen, so the next
        // case begins on a fresh scene instead of being interrupted by this one.
        seconds(0.3);
    }
}

// The normal level follows from the menu, where the stage list opens again.
TEST_F(ReviveTest, HellRestartReloadsToTheMenuBeforeTheNormalLevel) {
    BaseManager::GameMode = 4;
    failAt(0);
    lm()->Restart();
    EXPECT_EQ(BaseManager::GameMode, 0);
    // A normal restart sets this flag to go straight on into the level. Here it stays false, so
    // the reloaded scene stops at the menu.
    EXPECT_FALSE(LevelManager::go2Next);
}

}  // namespace
