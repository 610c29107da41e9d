// The bot plays the real scene headless, through the scripted pointer only.
#include "app/autoplayer.h"

#include <gtest/gtest.h>

#include "data/CSV.h"
#include "data/Config.h"
#include "data/framework_prefabs.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/layer_templates.h"
#include "scene/game_scene.h"
#include "tests/scene/game_scene_fixture.h"

using engine::PlayerPrefs;

namespace {

class AutoplayerTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        RegisterFrameworkPrefabs();
        tw.load(scene::kGameSceneName);
    }
    void TearDown() override {
        bot.Uninstall();
        GameSceneTest::TearDown();
    }
    // Frames until the bot has finished `levels` levels; false on the cap.
    bool playUntil(int levels, int frameCap) {
        for (int f = 0; f < frameCap && bot.levelsPlayed() < levels; ++f) step();
        return bot.levelsPlayed() >= levels;
    }
    app::Autoplayer bot;
};

TEST_F(AutoplayerTest, TenLevelsSaveTheLevelAndTheCoinsAfterEach) {
    struct Seen {
        int storedLevel;
        int coins;
        bool won;
    };
    std::vector<Seen> seen;
    bot.onLevel = [&](const app::LevelResult& r) {
        seen.push_back(
            {PlayerPrefs::GetInt("currentLevel"), BaseManager::currentCoin, r.outcome == app::Outcome::Won});
    };
    bot.Install();
    ASSERT_TRUE(playUntil(10, 10 * 60 * 300)) << "levels finished: " << bot.levelsPlayed();
    // Let the last finish menu pay out and the next level start.
    for (int f = 0; f < 60 * 10 && LevelManager::stat != userstat::PLAYING; ++f) step();

    int wins = 0, lastCoins = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        // The stored level counts the wins before this level.
        EXPECT_EQ(seen[i].storedLevel, wins);
        // Coins never go down: the finish menu pays them out before the next level.
        EXPECT_GE(seen[i].coins, lastCoins);
        lastCoins = seen[i].coins;
        wins += seen[i].won;
    }
    EXPECT_GE(wins, 7) << "the bot should win most of the first ten levels";
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), wins);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), BaseManager::currentCoin);
    EXPECT_GT(BaseManager::currentCoin, 0);
}

// A top platform with its gaps filled: no way down. The bot tries harder,
// then gives the attempt up as stuck and the level is played again.
TEST_F(AutoplayerTest, AnAttemptWithNoWayDownIsGivenUpAsStuckAndRestarted) {
    LevelManager::go2Next = true;
    tw.load(scene::kGameSceneName);
    step(2);
    BaseManager* tower = BaseManager::Instance();
    ASSERT_NE(tower, nullptr);
    engine::GameObject* top = tower->platforms[0].get();
    engine::GameObject* ring = engine::Instantiate(towertemplates::kFinish, top->transform()->position(),
                                                   top->transform()->rotation(), top->transform());
    ring->setTag("Untagged");
    for (engine::Transform* piece : ring->transform()->children()) piece->gameObject()->setTag("Untagged");
    const int level = BaseManager::currentLevel;

    int restarts = 0;
    bot.onStuck = [&] {
        ++restarts;
        LevelManager::Instance()->Restart();
    };
    bot.Install();
    const int cap = static_cast<int>((app::Autoplayer::kStuckSeconds + 5) * 60);
    ASSERT_TRUE(playUntil(1, cap));
    const app::LevelResult& r = bot.results().front();
    EXPECT_EQ(r.outcome, app::Outcome::Stuck);
    EXPECT_EQ(r.level, level + 1);
    EXPECT_NEAR(r.seconds, app::Autoplayer::kStuckSeconds, 1.0);
    EXPECT_EQ(restarts, 1);
    // The restart reloads the same level, which the bot then plays.
    ASSERT_TRUE(
        until([] { return LevelManager::stat == userstat::PLAYING && engine::Time::frameCount() > 0; }, 3));
    step(10);
    EXPECT_EQ(BaseManager::currentLevel, level);
    // The scene's own top platform again, without the filling ring.
    EXPECT_EQ(BaseManager::Instance()->platforms[0]->transform()->Find(towertemplates::kFinish), nullptr);
}

// From the menu's hell list, as a player: each stage from its own cell,
// scrolled into view where the list is longer than the box, one ticket each,
// and after each stage the list again.
TEST_F(AutoplayerTest, PlaysTheHellStagesFromTheListOneAfterAnother) {
    const int kStages = Config::Instance()->helldata()->getCount() - 1;
    ASSERT_GT(kStages, 5) << "a list longer than its box";
    PlayerPrefs::SetInt("currentLevel", 19);
    PlayerPrefs::SetInt("currentTickets", kStages);
    settledStart();
    tw.load(scene::kGameSceneName);
    bot.PlayHellStages(kStages);
    bot.Install();
    ASSERT_TRUE(playUntil(kStages, kStages * 60 * 90)) << "stages finished: " << bot.levelsPlayed();
    for (int i = 0; i < kStages; ++i) {
        const app::LevelResult& r = bot.results()[static_cast<size_t>(i)];
        EXPECT_EQ(r.stage, i + 1);
        EXPECT_NE(r.outcome, app::Outcome::Stuck) << "stage " << r.stage;
        // A stage won stores 100; one lost stores how far it got.
        if (r.outcome == app::Outcome::Won) EXPECT_EQ(BaseManager::getHellData(r.stage), 100);
    }
    EXPECT_EQ(BaseManager::currentTickets, 0);
    // Normal play is untouched: the stored level is still the one set.
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 19);
}

TEST_F(AutoplayerTest, ChoosesNoTurnWithoutABall) {
    engine::GameObject* ball = engine::GameObject::FindWithTag("mc");
    ASSERT_NE(ball, nullptr);
    engine::DestroyImmediate(ball);
    EXPECT_EQ(app::Autoplayer::ChooseTurn(), 0.f);
}

}  // namespace
