// The level flow driven by real landings: a hazard opens the revive menu, a
// revive brings the ball back with its shield, and the finish wins.
#include "engine/storage/player_prefs.h"
#include "tests/gameplay/ball_fixture.h"

using engine::PlayerPrefs;

namespace {

// Builds on the ball fixture with two bare menus. The run is marked PLAYING with a fresh start
// time before each test, so the landing itself has to cause the fail or the win; no test calls
// Fail() directly.
class FlowPlayTest : public gameplaytest::BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        engine::GameObject* canvas = s.ui->gameObject();
        restartMenu = engine::GameObject::Create("restartMenu", canvas->transform());
        restartMenu->SetActive(false);
        lm->restartMenu = restartMenu;
        // Nothing here switches this button off, so finding it inactive after the fail shows that
        // the fail hid it.
        lm->restartBTN = engine::GameObject::Create("restartBTN", restartMenu->transform());
        lm->finishMenu = engine::GameObject::Create("finishMenu", canvas->transform());
        lm->finishMenu->SetActive(false);
        LevelManager::stat = userstat::PLAYING;
        LevelManager::startTime = engine::DateTime::Now();
    }
    engine::GameObject* restartMenu = nullptr;
};

TEST_F(FlowPlayTest, HazardOpensTheReviveMenuAndAReviveResumesTheAttempt) {
    engine::GameObject* hazardLayer = addLayer("LayerEasy0", 5);
    addSolid();
    addSolid();
    lm->currentPlayformId = 1;
    lm->scoreInRow = 1;
    dropOnto(1);
    // The state is polled for up to 120 frames, because the ball first has to fall onto the layer
    // and the fail comes from that contact.
    ASSERT_TRUE(stepUntil([] { return LevelManager::stat == userstat::DEAD; }, 120));
    EXPECT_TRUE(restartMenu->activeSelf());
    EXPECT_FALSE(lm->restartBTN->activeSelf());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount", 0), 1);
    tw.step(30);
    EXPECT_EQ(LevelManager::stat, userstat::DEAD) << "the ball stays down until the player chooses";

    lm->Revive();
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_FALSE(restartMenu->activeSelf());
    EXPECT_TRUE(shown(LevelManager::kReviveEffect));
    // Back above the top platform; the boost smashes on through the hazard layer.
    tw.step();
    EXPECT_FALSE(body->isKinematic());
    // The revive puts the ball above the top platform with index 0, so reaching 2 means it has
    // broken through layer 1, the hazard it died on.
    EXPECT_TRUE(stepUntil([&] { return lm->currentPlayformId >= 2; }, 300));
    EXPECT_FALSE(hazardLayer->activeInHierarchy() && lm->currentPlayformId < 2);
    EXPECT_NE(LevelManager::stat, userstat::DEAD);
}

TEST_F(FlowPlayTest, TheFinishWinsAndTheLevelRises) {
    setLevel(2);
    addLayer(towertemplates::kFinish, 0);
    lm->currentPlayformId = 1;
    dropOnto(1);
    // EVENT is a passing state between the landing and the level change. The rise from 2 to 3
    // comes some frames later, so it is awaited separately, and the state has become WAITTING by
    // then.
    ASSERT_TRUE(stepUntil([] { return LevelManager::stat == userstat::EVENT; }, 120));
    EXPECT_TRUE(LevelManager::go2Next);
    ASSERT_TRUE(stepUntil([] { return BaseManager::currentLevel == 3; }, 30));
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", 0), 3);
    EXPECT_TRUE(lm->finishMenu->activeSelf());
    EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
}

}  // namespace
