// The screen controller in the real game scene: the first load waits on the
// main screen, and the panels and settings work with the scene's own objects.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace {

class ScreensSceneTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        loadScene(1);
    }
};

}  // namespace

TEST_F(ScreensSceneTest, FirstLoadWaitsOnTheMainScreen) {
    EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
    ASSERT_TRUE(ui->mainScence);
    EXPECT_TRUE(ui->mainScence->activeInHierarchy());
    ASSERT_TRUE(ui->gameScence);
    EXPECT_FALSE(ui->gameScence->activeSelf());
}

TEST_F(ScreensSceneTest, PanelsAndSettingsUseTheScenesObjects) {
    ui->OpenSecondBox();
    EXPECT_FALSE(ui->mainScence->activeSelf());
    ui->CloseSecondBox();
    EXPECT_TRUE(ui->mainScence->activeSelf());

    ui->OpenNewSettingBox();
    ASSERT_TRUE(ui->settingBox);
    EXPECT_TRUE(ui->settingBox->activeInHierarchy());
    ui->SoundsClicked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundsOn", -1), 0);
    EXPECT_EQ(engine::AudioListener::volume(), 0.f);

    // The next level's load keeps the sound off.
    engine::World::Get().LoadScene(scene::kGameSceneName);
    step(2);
    EXPECT_EQ(engine::AudioListener::volume(), 0.f);
}
