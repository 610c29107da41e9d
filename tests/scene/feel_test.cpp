// The feel the scene's values give, measured in play: the ball's hop rises
// about one layer spacing, and a drag across the screen turns the tower
// about half a turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"
#include "tests/scene/game_scene_fixture.h"

namespace {

class FeelTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A next-level load: the run starts at once, no menu tap needed.
        LevelManager::go2Next = true;
        tw.load(scene::kGameSceneName);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameSceneTest::TearDown();
    }
};

TEST_F(FeelTest, HopRisesAboutOneLayerSpacing) {
    step(1);
    BaseManager* tower = BaseManager::Instance();
    ASSERT_GT(tower->platforms.size(), 2u);
    const float spacing =
        tower->platforms[0]->transform()->position().y - tower->platforms[1]->transform()->position().y;
    engine::Transform* ball = LevelManager::Instance()->transform();
    // Skip the start kick, then watch a few hops on the top platform.
    step(89);
    float low = ball->position().y, high = low;
    for (int f = 0; f < 240; ++f) {
        step(1);
        low = std::min(low, ball->position().y);
        high = std::max(high, ball->position().y);
    }
    EXPECT_EQ(LevelManager::Instance()->currentPlayformId, 0);
    EXPECT_NEAR(high - low, spacing, 0.2f * spacing);
}

TEST_F(FeelTest, DragAcrossTheScreenTurnsHalfATurn) {
    BaseManager* tower = BaseManager::Instance();
    engine::Input::setSource(engine::PointerSource::Script);
    const float w = static_cast<float>(engine::Screen::width());
    const float before = tower->currentAngle;
    const float y = 600;
    engine::Input::press(0.1f * w, y);
    step(1);
    // A steady drag over 80 % of the width, 1 % a frame.
    for (int i = 1; i <= 80; ++i) {
        engine::Input::move((0.1f + 0.01f * static_cast<float>(i)) * w, y);
        step(1);
    }
    const float turned = std::fabs(tower->currentAngle - before);
    EXPECT_NEAR(turned / 0.8f, 180.f, 5.f);
    engine::Input::release(0.9f * w, y);
    step(1);
}

}  // namespace
