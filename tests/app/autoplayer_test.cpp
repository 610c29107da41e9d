// The bot plays the real scene headless, through the scripted pointer only.
#include "app/autoplayer.h"

#include <gtest/gtest.h>

#include "data/framework_prefabs.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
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
        seen.push_back({PlayerPrefs::GetInt("currentLevel"), BaseManager::currentCoin, r.outcome == app::Outcome::Won});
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

TEST_F(AutoplayerTest, ChoosesNoTurnWithoutABall) {
    engine::GameObject* ball = engine::GameObject::FindWithTag("mc");
    ASSERT_NE(ball, nullptr);
    engine::DestroyImmediate(ball);
    EXPECT_EQ(app::Autoplayer::ChooseTurn(), 0.f);
}

}  // namespace
