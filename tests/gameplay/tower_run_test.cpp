// The game manager's wake, start and run start.
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"
#include "tests/gameplay/tower_play_fixture.h"

using engine::PlayerPrefs;

namespace {

// Saved counters that a run start sets to 0. They are checked as a group, so a new counter with
// the same rule belongs in this list.
const char* kCounters[] = {"FailCount",  "ReviveCount",    "BoostCount",
                           "FlashCount", "ReviveUseCount", "ADReviveUseCount"};

class TowerRunTest : public gameplaytest::TowerTest {
protected:
    // The store is filled before a scene exists, because the manager reads it when it wakes.
    void SetUp() override {
        TowerTest::SetUp();
        PlayerPrefs::SetInt("updated", 1);
        PlayerPrefs::SetInt("isFirstPlay", 0);
    }
    // Kept apart from SetUp so that a test can first write the saved values its wake should find.
    void makeScene() {
        s = gameplaytest::BuildPlayScene();
        tower = s.tower;
    }
    // Stays at 1 while the game waits for the start tap and grows once the run has built its
    // platforms.
    int entries() const { return static_cast<int>(tower->platforms.size()); }
    gameplaytest::PlayScene s;
    BaseManager* tower = nullptr;
};

TEST_F(TowerRunTest, FirstLoadWaitsForTheStartTap) {
    makeScene();
    tw.step(5);
    EXPECT_EQ(entries(), 1);
    EXPECT_FALSE(s.level->isGameStarted);
    EXPECT_TRUE(gameplaytest::missionBegins(tw).empty());
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(TowerRunTest, NextLevelLoadStartsTheRunInItsStartStep) {
    PlayerPrefs::SetInt("currentLevel", 6);
    // Must be set before the scene is built: the first step consumes the flag, starts the run
    // without a tap and sets it back to false.
    LevelManager::go2Next = true;
    makeScene();
    // Switched off by hand, so that the true value checked below can come from the run start
    // alone.
    s.follow->isFolloving = false;
    tw.step(1);
    EXPECT_FALSE(LevelManager::go2Next);
    EXPECT_TRUE(s.follow->isFolloving);
    EXPECT_TRUE(s.level->isGameStarted);
    EXPECT_GT(entries(), 1);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_FALSE(s.ui->mainScence->activeSelf());
    EXPECT_FALSE(s.ui->ADBox->activeSelf());
    EXPECT_TRUE(s.ui->InfoBox->activeSelf());
    auto begins = gameplaytest::missionBegins(tw);
    ASSERT_EQ(begins.size(), 1u);
    // The logged mission is the saved level plus one: level 6 is reported as "7".
    EXPECT_EQ(begins[0]["mission"], "7");
}

TEST_F(TowerRunTest, RunStartReloadsTheStateThenBuildsThenClearsTheCounters) {
    makeScene();
    tw.step(1);
    // 4 differs from the expected 0, so a counter that the run start skips shows up as a failure.
    for (const char* key : kCounters) PlayerPrefs::SetInt(key, 4);
    // Saved after the wake: the run start must pick it up.
    PlayerPrefs::SetInt("currentLevel", 2);
    PlayerPrefs::SetInt("currentCoin", 77);
    BaseManager::forceCount = 3;
    tower->StartGame();
    EXPECT_EQ(BaseManager::currentLevel, 2);
    EXPECT_EQ(BaseManager::currentCoin, 77);
    EXPECT_GT(entries(), 1);
    EXPECT_TRUE(s.level->setStartUp);
    EXPECT_EQ(BaseManager::forceCount, 0);
    // The default of -1 tells a counter written as 0 from a key that was erased.
    for (const char* key : kCounters) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    auto begins = gameplaytest::missionBegins(tw);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0]["mission"], "3");
}

TEST_F(TowerRunTest, TheBuilderStillSeesThePreviousFailCount) {
    makeScene();
    PlayerPrefs::SetInt("currentLevel", 30);
    tower->StartGame();
    // Baseline of the grade counts at level 30, taken before any fails are stored.
    const auto calm = tower->GradeCount;
    // Written after the first run start, which would have cleared it. If the second start cleared
    // the counters before it built, the builder would see 0 fails and the grades would equal the
    // baseline.
    PlayerPrefs::SetInt("FailCount", 40);
    tw.step(1);
    tower->StartGame();
    // The fail blessing moved layers to easier grades, then the count was cleared.
    EXPECT_NE(tower->GradeCount, calm);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount", -1), 0);
}

TEST_F(TowerRunTest, StartTimesChangeAtEveryRunStart) {
    makeScene();
    tw.step(1);
    // No date stamp can equal this text, so a start that leaves the key alone is caught.
    PlayerPrefs::SetString("startTime", "old");
    tower->StartGame();
    const std::string stamp = PlayerPrefs::GetString("startTime", "");
    EXPECT_NE(stamp, "old");
    EXPECT_EQ(stamp, BaseManager::startTime);
    EXPECT_EQ(BaseManager::DateStamp(engine::DateTime::Now()), stamp);
    EXPECT_EQ(LevelManager::startTime.Year(), engine::DateTime::Now().Year());
}

TEST_F(TowerRunTest, FrameRateProbeWaitsTwoSecondsOfTheRun) {
    makeScene();
    tw.step(1);
    tower->StartGame();
    // At 60 frames a second these steps make about 1.83 seconds. The 15 below bring the run to 125
    // steps, about 2.08 seconds, so the two checks bracket the two-second wait.
    tw.step(110);
    EXPECT_FALSE(s.probe->enabled());
    tw.step(15);
    EXPECT_TRUE(s.probe->enabled());
}

TEST_F(TowerRunTest, BackgroundEffectRenewsAndRemovesOnlyHiddenLeftovers) {
    engine::World::Get().RegisterPrefab("bgTest", [] { return engine::GameObject::Create("bgCopy"); });
    makeScene();
    // The scheme publishes its template at its start.
    s.colors->BGEffects.assign(s.colors->platform.size(), "bgTest");
    // Set together with the list above, so that the template has the same name before and after
    // the scheme's start publishes it.
    s.colors->bgEffectPrb = "bgTest";
    engine::GameObject* hidden = engine::GameObject::Create("old hidden", s.bgEffect->transform());
    hidden->SetActive(false);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> hiddenRef = hidden;
    engine::Ref<engine::GameObject> shownRef =
        engine::GameObject::Create("old shown", s.bgEffect->transform());
    tw.step(1);
    // The two leftovers plus the fresh copy: the new effect is added at the start, before anything
    // is removed.
    ASSERT_EQ(s.bgEffect->transform()->children().size(), 3u);
    // After 61 steps the hidden leftover is still there; after 126 it is gone. The removal is
    // therefore delayed and not part of the first step.
    tw.step(60);
    EXPECT_TRUE(hiddenRef);
    tw.step(65);
    EXPECT_FALSE(hiddenRef);
    EXPECT_TRUE(shownRef);
    ASSERT_EQ(s.bgEffect->transform()->children().size(), 2u);
    // The shown leftover keeps place 0, so the copy moves up to place 1 when the hidden one goes.
    EXPECT_EQ(s.bgEffect->transform()->children()[1]->gameObject()->name(), "bgCopy");
}

TEST_F(TowerRunTest, ResetSwitchErasesTheStoreAtWake) {
    PlayerPrefs::SetInt("currentCoin", 500);
    engine::GameObject* root = engine::GameObject::Create("Tower2");
    // The object is inactive while the component is added, so the manager does not wake before
    // reset is set. Activating it below runs the wake with the switch on.
    root->SetActive(false);
    auto* tower2 = root->AddComponent<BaseManager>();
    tower2->reset = true;
    root->SetActive(true);
    EXPECT_FALSE(tower2->reset);
    EXPECT_EQ(BaseManager::currentCoin, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("updated") && PlayerPrefs::GetInt("currentCoin", 0) == 500);
}

}  // namespace
