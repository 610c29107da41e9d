// The scene in motion: the start tap runs the camera clip and starts the
// run; a next-level load starts at once with the scheme already applied;
// the wake order makes the localisation manager and the advert facade
// before the game manager loads the state.
#include <gtest/gtest.h>

#include "data/LanguageManager.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MainCamera.h"
#include "gameplay/colorManager.h"
#include "scene/feel.h"
#include "scene/game_scene.h"
#include "services/ApplicationManager.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace {

class SceneFlowTest : public scenetest::GameSceneTest {
protected:
    static void tapStart() { click(engine::GameObject::Find("mainstart")); }
};

TEST_F(SceneFlowTest, StartTapPlaysTheClipThenStartsTheRun) {
    tw.load(scene::kGameSceneName);
    step(2);
    UIManager* ui = UIManager::Instance();
    BaseManager* tower = BaseManager::Instance();
    ASSERT_TRUE(ui->mainScence->activeSelf());
    ASSERT_EQ(tower->platforms.size(), 1u);

    tapStart();
    step(20);
    // Mid-clip: the menu is still up and no tower stands yet.
    EXPECT_TRUE(ui->mainScence->activeSelf());
    EXPECT_EQ(tower->platforms.size(), 1u);

    step(60);
    EXPECT_FALSE(ui->mainScence->activeSelf());
    EXPECT_FALSE(engine::GameObject::Find("mainstart"));
    EXPECT_TRUE(ui->gameScence->activeSelf());
    EXPECT_TRUE(LevelManager::Instance()->isGameStarted);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_GT(tower->platforms.size(), 10u);
    auto* follow = engine::GameObject::Find("Main Camera")->GetComponent<MainCamera>();
    EXPECT_TRUE(follow->isFolloving);
    // The clip ends on the play view the follow keeps.
    EXPECT_NEAR(follow->transform()->position().z, -50.f, 1e-3f);
}

TEST_F(SceneFlowTest, NextLevelLoadStartsAtOnceInTheLevelsScheme) {
    engine::PlayerPrefs::SetInt("currentLevel", 3);
    LevelManager::go2Next = true;
    tw.load(scene::kGameSceneName);
    step(1);
    BaseManager* tower = BaseManager::Instance();
    ASSERT_GT(tower->platforms.size(), 10u);
    EXPECT_FALSE(LevelManager::go2Next);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    colorManager* schemes = LevelManager::Instance()->colorSchemen.get();
    ASSERT_NE(schemes, nullptr);
    EXPECT_EQ(schemes->color, 3);
    // The colour manager started first: the layers wear the scheme's material
    // in the scheme's colour.
    engine::GameObject* layer = tower->platforms[1].get();
    bool painted = false;
    for (engine::Transform* piece : layer->transform()->children())
        if (!piece->CompareTag("Fail"))
            if (auto* r = piece->gameObject()->GetComponent<engine::Renderer>()) {
                EXPECT_EQ(r->sharedMaterial(), schemes->currentMaterial);
                painted = true;
            }
    EXPECT_TRUE(painted);
    EXPECT_EQ(schemes->currentMaterial->color(), schemes->platform[3]);
}

TEST_F(SceneFlowTest, WakeMakesTheLanguageManagerAndTheFacadeBeforeTheState) {
    tw.load(scene::kGameSceneName);
    // Both exist right after the load, made by the ball's and the screen
    // controller's wakes, which run before the game manager's.
    EXPECT_NE(LanguageManager::LiveSingleton(), nullptr);
    EXPECT_NE(engine::GameObject::Find("SingletonManager[KEEP]"), nullptr);
    // The state load found the screen controller: the coin labels show the store.
    LevelManager::setPrefs("coin", 42);
    engine::World::Get().LoadScene(scene::kGameSceneName);
    step(2);
    EXPECT_EQ(UIManager::Instance()->UICoinCount->text(), "42");
}

TEST_F(SceneFlowTest, FeelValuesReachTheirComponents) {
    tw.load(scene::kGameSceneName);
    BaseManager* tower = BaseManager::Instance();
    EXPECT_EQ(tower->rotateSpeed, scene::feel::kRotateSpeed);
    EXPECT_EQ(tower->maxRotSpeed, scene::feel::kMaxRotSpeed);
    EXPECT_EQ(tower->minSwipeDistX, scene::feel::kMinSwipeDistX);
    LevelManager* lm = LevelManager::Instance();
    EXPECT_EQ(lm->startDrag, scene::feel::kStartDrag);
    EXPECT_EQ(lm->finalDrag, scene::feel::kFinalDrag);
    EXPECT_EQ(engine::Physics::gravity().y, scene::feel::kGravity);
    auto* follow = engine::GameObject::Find("Main Camera")->GetComponent<MainCamera>();
    EXPECT_EQ(follow->Yoffset, scene::feel::kYoffset);
    EXPECT_EQ(follow->mc.get(), lm->gameObject());
}

}  // namespace
