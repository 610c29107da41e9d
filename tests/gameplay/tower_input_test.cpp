// The tower input, driven through the scripted pointer: drag, fling, gating,
// the ball's lean and the level-start event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "scene/game_scene.h"
#include "services/ApplicationManager.h"
#include "tests/gameplay/tower_play_fixture.h"

using engine::Input;
using gameplaytest::PlayScene;

namespace {

// Must equal the length of one tw.step frame, because the expected decay and angle values below
// are computed from it.
constexpr float kDt = 1.f / 60.f;

class TowerInputTest : public gameplaytest::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        engine::PlayerPrefs::SetInt("updated", 1);
        // The drag is measured against the screen width, so the degree values in these tests hold
        // only at 720 px.
        engine::Screen::SetResolution(720, 1280);
        s = gameplaytest::BuildPlayScene();
        tower = s.tower;
        // Set after BuildPlayScene so that the tests' numbers rest on these values and not on the
        // ones the scene is built with.
        tower->rotateSpeed = 360;
        tower->maxRotSpeed = 100;
        tower->minSwipeDistX = 0.005f;
        s.level->isGameStarted = true;
        tw.step(1);
    }
    // One frame after each pointer change, as the input phase applies it.
    void press(float x) {
        Input::press(x, 600);
        tw.step(1);
    }
    void moveTo(float x) {
        Input::move(x, 600);
        tw.step(1);
    }
    void release(float x) {
        Input::release(x, 600);
        tw.step(1);
    }
    // Euler angles come back as 0 to 360, so a turn of -36 reads as 324 and is brought back to -36
    // here.
    float towerYaw() const {
        float y = s.towerRoot->transform()->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    int levelStarts() const { return static_cast<int>(gameplaytest::sdkCalls(tw, "gameLevelStart").size()); }

    PlayScene s;
    BaseManager* tower = nullptr;
};

TEST_F(TowerInputTest, DragTurnsByTheWidthShareOfRotateSpeed) {
    struct Case {
        float dx;
        float degrees;
    };
    // 72 px of 720 is a tenth of 360 degrees; 300 px counts as maxRotSpeed (100 px).
    for (Case c : {Case{72, -36}, Case{-72, 36}, Case{300, -50}, Case{-300, 50}}) {
        // Each case starts from 0, since the angle adds up from one drag to the next.
        tower->currentAngle = 0;
        press(200);
        moveTo(200 + c.dx);
        EXPECT_NEAR(tower->currentAngle, c.degrees, 1e-3) << c.dx;
        EXPECT_FLOAT_EQ(BaseManager::currentAngle2, tower->currentAngle);
        EXPECT_NEAR(towerYaw(), c.degrees, 1e-2) << c.dx;
        // Letting go where the last held frame was leaves no fling to disturb the next case.
        release(200 + c.dx);
    }
}

TEST_F(TowerInputTest, FlingCarriesSixTimesTheLastFourSteps) {
    press(100);
    // Six held frames of 5 px (2.5 degrees each): only the last four count.
    float x = 100;
    // The clamp does not apply at 5 px: 5 / 720 * 360 is 2.5 degrees, so six steps give -15.
    for (int i = 0; i < 6; ++i) moveTo(x += 5);
    EXPECT_NEAR(tower->currentAngle, -15, 1e-3);
    ASSERT_EQ(tower->speedHistory.size(), 4u);
    // The release must lie away from the last held position, as a release on the same spot stops
    // the tower instead.
    release(x + 5);
    // 6 x 4 x 2.5 = 60 degrees a second toward the drag, decayed once in the
    // input step and once in the rotation step.
    const float decay = 1 - kDt * 5;
    // With a decay of 1 - 5/60, about 0.917, the expected speed is near -50.4 degrees a second.
    EXPECT_NEAR(tower->currentAngleSpeed, -60 * decay * decay, 1e-3);
    EXPECT_TRUE(tower->speedHistory.empty());
    const float before = tower->currentAngle;
    tw.step(30);
    EXPECT_LT(tower->currentAngle, before - 5);
}

TEST_F(TowerInputTest, ReleaseWhereTheLastHeldFrameWasStopsAtOnce) {
    press(100);
    moveTo(140);
    release(140);
    EXPECT_FLOAT_EQ(tower->currentAngleSpeed, 0);
    const float angle = tower->currentAngle;
    tw.step(20);
    EXPECT_FLOAT_EQ(tower->currentAngle, angle);
}

TEST_F(TowerInputTest, HoldingStillSendsTheLevelStartOncePerAttempt) {
    press(300);
    // Ten held frames without movement: the event depends on holding, not on dragging, and must
    // not repeat with each frame.
    for (int i = 0; i < 10; ++i) moveTo(300);
    EXPECT_EQ(levelStarts(), 1);
    EXPECT_FLOAT_EQ(tower->currentAngle, 0);
    release(300);
    press(300);
    moveTo(350);
    release(350);
    EXPECT_EQ(levelStarts(), 1);
    // A level end clears the flag; the next attempt's first held frame sends again.
    ApplicationManager::bannerIsShow = false;
    press(300);
    moveTo(300);
    EXPECT_EQ(levelStarts(), 2);
    EXPECT_TRUE(ApplicationManager::bannerIsShow);
}

TEST_F(TowerInputTest, OpenPanelsKeepTheDragButAFlingDecaysOncePerFrame) {
    press(100);
    // Leaves a fling running, so that there is a speed to watch while the panels are open.
    for (float x = 105; x <= 125; x += 5) moveTo(x);
    release(135);
    const int startsBefore = levelStarts();
    for (engine::GameObject* panel : {s.ui->messagebox.get(), s.ui->ShopBox.get()}) {
        panel->SetActive(true);
        const float speed = tower->currentAngleSpeed;
        const float angle = tower->currentAngle;
        ASSERT_NE(speed, 0);
        tw.step(1);
        // One decay only, unlike the release frame, which has two. The angle then moves by the
        // already decayed speed, not by the speed before the frame.
        const float decayed = speed * (1 - kDt * 5);
        EXPECT_NEAR(tower->currentAngleSpeed, decayed, 1e-4) << panel->name();
        EXPECT_NEAR(tower->currentAngle, angle + decayed * kDt, 1e-4) << panel->name();
        panel->SetActive(false);
    }
    s.ui->messagebox->SetActive(true);
    // With the flag still set no event would be sent anyway; clearing it makes the count below
    // show that the open panel holds the event back.
    ApplicationManager::bannerIsShow = false;
    // Lets the old fling die out: 200 decays leave about 3e-8 of its speed, so any later change of
    // angle could come only from the drag.
    tw.step(200);
    const float still = tower->currentAngle;
    press(100);
    moveTo(200);
    release(200);
    EXPECT_FLOAT_EQ(tower->currentAngle, still);
    EXPECT_EQ(levelStarts(), startsBefore);
}

TEST_F(TowerInputTest, SkinPanelAndNoRunKeepTheDrag) {
    engine::GameObject* skinPanel = engine::GameObject::Create("skinUI");
    tower->m_Skin_UI = skinPanel;
    press(100);
    moveTo(200);
    EXPECT_FLOAT_EQ(tower->currentAngle, 0);
    release(200);
    // The panel is closed before the run flag is cleared, so the second drag is held back by the
    // missing run alone.
    skinPanel->SetActive(false);
    s.level->isGameStarted = false;
    press(100);
    moveTo(200);
    EXPECT_FLOAT_EQ(tower->currentAngle, 0);
    EXPECT_EQ(levelStarts(), 0);
}

TEST_F(TowerInputTest, AWinOrFailStopsTheTowerMidFling) {
    press(100);
    for (float x = 110; x <= 150; x += 10) moveTo(x);
    release(160);
    // Without a remaining speed the checks below would pass even if the tower were not stopped.
    ASSERT_NE(tower->currentAngleSpeed, 0);
    s.level->isActive = false;
    const float angle = tower->currentAngle;
    const float yaw = towerYaw();
    // A full new drag during the stop must neither turn the tower nor leave a fling for the ten
    // frames after it.
    press(100);
    moveTo(300);
    release(300);
    tw.step(10);
    EXPECT_FLOAT_EQ(tower->currentAngle, angle);
    EXPECT_FLOAT_EQ(towerYaw(), yaw);
    // A revive turns the tower back to 0 and lets it react again.
    tower->Revive(7);
    s.level->isActive = true;
    EXPECT_FLOAT_EQ(tower->currentAngle, 0);
    EXPECT_FLOAT_EQ(BaseManager::currentAngle2, 0);
}

TEST_F(TowerInputTest, BallModelLeansIntoTheSpinAndComesBack) {
    engine::GameObject* model = engine::GameObject::Create("model", s.ball->transform());
    s.level->currentCharacter = model;
    press(100);
    float maxLean = 0;
    for (float x = 120; x <= 300; x += 20) {
        moveTo(x);
        // The largest value is kept because the lean may shrink again between frames. 180 is the
        // model's resting yaw.
        maxLean = std::max(maxLean, model->transform()->localEulerAngles().y - 180);
    }
    // Dragging right lowers the angle; the model turns past 180 by at most 90.
    EXPECT_GT(maxLean, 1);
    EXPECT_LE(maxLean, 90.01f);
    // The loop ends at 300, so this release adds no fling and the model has ten seconds of frames
    // to turn back.
    release(300);
    tw.step(600);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 180, 0.05);
}

}  // namespace

// The shipped scene: after the start tap a drag turns the real tower by the
// scene's own values.
class TowerInputSceneTest : public gameplaytest::TowerTest {};

TEST_F(TowerInputSceneTest, ADragTurnsTheSceneTowerAfterTheStartTap) {
    scene::RegisterGameScene();
    tw.load(scene::kGameSceneName);
    tw.step(2);
    BaseManager* tower = BaseManager::Instance();
    ASSERT_NE(tower, nullptr);
    engine::GameObject* start = engine::GameObject::Find("mainstart");
    ASSERT_NE(start, nullptr);
    start->GetComponent<engine::Button>()->onClick().Invoke();
    // The run does not have to be started right after the tap; 90 frames give it one and a half
    // seconds.
    tw.step(90);
    ASSERT_TRUE(LevelManager::Instance()->isGameStarted);

    const float w = static_cast<float>(engine::Screen::width());
    // Kept within maxRotSpeed so that the clamp stays out of the expected angle, whatever value
    // the scene sets.
    const float dx = std::min(30.f, tower->maxRotSpeed);
    Input::press(200, 300);
    tw.step(1);
    Input::move(200 + dx, 300);
    tw.step(1);
    // The width and rotateSpeed are read from the running scene, so the check follows its values.
    // The minus sign is there because dragging right lowers the angle.
    EXPECT_NEAR(tower->currentAngle, -dx / w * tower->rotateSpeed, 1e-3);
    float yaw = tower->transform()->localEulerAngles().y;
    if (yaw > 180) yaw -= 360;
    EXPECT_NEAR(yaw, tower->currentAngle, 1e-2);
    Input::release(200 + dx, 300);
    tw.step(1);
    EXPECT_EQ(gameplaytest::sdkCalls(tw, "gameLevelStart").size(), 1u);
}
