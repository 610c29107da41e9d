// The ball is never trapped: whatever moves the ball's layer index (forced
// smashes, boosts picked up from a smashed layer, a flash, a revive, the
// recycling of an endless dig), every layer the index has gone past has come
// apart, and the bot can still play the level to its end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autoplayer.h"
#include "data/framework_prefabs.h"
#include "engine/physics/mesh_collider.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/layer_templates.h"
#include "scene/game_scene.h"
#include "tests/scene/game_scene_fixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Whether any piece of the layer can still stop the ball.
bool whole(GameObject* layer) {
    if (!layer || !layer->activeInHierarchy()) return false;
    for (engine::Transform* child : layer->transform()->children())
        if (auto* c = child->gameObject()->GetComponent<engine::MeshCollider>(); c && c->enabled())
            return true;
    return false;
}

struct Case {
    const char* name;
    bool endlessDig;
    std::function<void(BaseManager*, LevelManager*)> act;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TrapTest : public scenetest::GameSceneTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        RegisterFrameworkPrefabs();
    }
    void TearDown() override {
        bot.Uninstall();
        LevelManager::nextRewards = -1;
        GameSceneTest::TearDown();
    }
    // A run of a mid-table level, started as a next-level load starts it.
    void startRun(bool endlessDig) {
        settledStart();
        PlayerPrefs::SetInt("currentLevel", 22);
        PlayerPrefs::SetInt("uhelix", endlessDig ? 1 : 0);
        PlayerPrefs::SetInt("usecoin", endlessDig ? 1 : 0);
        PlayerPrefs::SetInt("infinity", endlessDig ? 1 : 0);
        LevelManager::nextRewards = endlessDig ? 0 : -1;
        LevelManager::go2Next = true;
        tw.load(scene::kGameSceneName);
        step(2);
        findManagers();
        ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
        ASSERT_GT(tower->platforms.size(), 8u);
    }
    // The first layer before the index that is still whole, or -1.
    int trapped() const {
        const int id = mc->currentPlayformId;
        for (int j = 0; j < id && j < static_cast<int>(tower->platforms.size()); ++j)
            if (whole(tower->platforms[static_cast<size_t>(j)].get())) return j;
        return -1;
    }
    app::Autoplayer bot;
};

// A pickup of the tower's template standing on entry `index`.
void pickupOn(const std::string& prefab, BaseManager* tower, int index) {
    GameObject* layer = tower->platforms[static_cast<size_t>(index)].get();
    GameObject* pickup = engine::Instantiate(prefab, layer->transform());
    ASSERT_NE(pickup, nullptr);
    pickup->transform()->setLocalPosition(
        {0, towertemplates::kLayerThickness + 1.4f, towertemplates::kBallPathRadius});
}

void boostOn(BaseManager* tower, int index) {
    pickupOn(tower->boost, tower, index);
}

void flashOn(BaseManager* tower, int index) {
    pickupOn(tower->flash, tower, index);
}

TEST_P(TrapTest, EveryLayerPassedHasComeApartAndTheLevelStillEnds) {
    const Case& c = GetParam();
    startRun(c.endlessDig);
    ASSERT_FALSE(HasFatalFailure());
    c.act(tower, mc);
    bot.Install();
    // Played to its end; an endless dig has none (the bot keeps clear of
    // the hazards that would end it), so there the ball must keep digging.
    const float startY = mc->transform()->position().y;
    constexpr float kDigDepth = 40 * 15.f;
    auto done = [&] {
        if (c.endlessDig) return mc->transform()->position().y < startY - kDigDepth;
        return LevelManager::stat != userstat::PLAYING;
    };
    for (int f = 0; f < 60 * 240 && !done(); ++f) {
        step();
        const int j = trapped();
        ASSERT_EQ(j, -1) << c.name << ": entry " << j << " is whole above index " << mc->currentPlayformId
                         << " at frame " << f;
    }
    EXPECT_TRUE(done()) << c.name << ": the level did not end; index " << mc->currentPlayformId;
}

const Case kCases[] = {
    // The boost of a pickup on the first layer a boost smashes must smash
    // from the next layer on, not the same one again.
    {"BoostFromASmashedLayer", false,
     [](BaseManager* tower, LevelManager* lm) {
         boostOn(tower, 1);
         lm->Boost();
     }},
    {"BoostsOnEveryLayerABoostSmashes", false,
     [](BaseManager* tower, LevelManager* lm) {
         for (int i = 1; i <= 4; ++i) boostOn(tower, i);
         lm->Boost();
     }},
    // A smash landing breaks by force: its boost pickup counts as touched.
    {"SmashLandingOnALayerWithABoost", false,
     [](BaseManager* tower, LevelManager* lm) {
         boostOn(tower, 0);
         lm->ForceDestroy(tower->platforms[0].get(), true);
     }},
    {"FlashFromASmashedLayer", false,
     [](BaseManager* tower, LevelManager* lm) {
         flashOn(tower, 1);
         boostOn(tower, 2);
         lm->Boost();
     }},
    {"FlashThenBoost", false,
     [](BaseManager*, LevelManager* lm) {
         lm->Flash();
         lm->Boost();
     }},
    // A revive after a fail further down: the index goes back one, the boost smashes on.
    {"ReviveAfterAFail", false,
     [](BaseManager* tower, LevelManager* lm) {
         for (int i = 0; i < 3; ++i) lm->ForceDestroy(tower->platforms[static_cast<size_t>(i)].get(), false);
         lm->Fail();
         boostOn(tower, lm->currentPlayformId);
         lm->Revive();
     }},
    {"EndlessDigRecyclesWhileABoostSmashes", true,
     [](BaseManager* tower, LevelManager* lm) {
         boostOn(tower, 2);
         lm->Boost();
     }},
    {"EndlessDigFlash", true, [](BaseManager*, LevelManager* lm) { lm->Flash(); }},
};

INSTANTIATE_TEST_SUITE_P(Steps, TrapTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
