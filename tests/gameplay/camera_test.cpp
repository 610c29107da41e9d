// The follow camera: down only, the viewport shake and its reset, the lift.
#include <gtest/gtest.h>

#include <set>

#include "services/PerformanceRecoder.h"
#include "tests/gameplay/tower_play_fixture.h"

namespace {

class CameraTest : public gameplaytest::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        engine::PlayerPrefs::SetInt("updated", 1);
        s = gameplaytest::BuildPlayScene();
        s.camera->transform()->setPosition({3, 20, -40});
        s.ball->transform()->setPosition({0, 10, -2});
        // Lets the camera follow once, so each test starts from a settled position.
        tw.step(1);
    }
    engine::Vector3 camPos() const { return s.camera->transform()->position(); }
    void ballAt(float y) {
        engine::Vector3 p = s.ball->transform()->position();
        s.ball->transform()->setPosition({p.x, y, p.z});
    }
    gameplaytest::PlayScene s;
};

TEST_F(CameraTest, FollowsTheBallDownwardOnly) {
    EXPECT_FLOAT_EQ(camPos().y, 15);  // min(10, 20 - 5) + 5
    EXPECT_FLOAT_EQ(camPos().x, 0);
    EXPECT_FLOAT_EQ(camPos().z, -50);
    struct Step {
        float ball;
        float camera;
    };
    // The camera height is min(ball, camera - 5) + 5. From 13, a ball at 12 gives min(12, 8) + 5 =
    // 13, so rising balls change nothing. A ball at -20 pulls the camera to -15, and -19 leaves it
    // there.
    for (Step st : {Step{8, 13}, Step{12, 13}, Step{30, 13}, Step{-20, -15}, Step{-19, -15}}) {
        ballAt(st.ball);
        tw.step(1);
        EXPECT_FLOAT_EQ(camPos().y, st.camera) << st.ball;
    }
    s.follow->isFolloving = false;
    ballAt(-100);
    tw.step(1);
    EXPECT_FLOAT_EQ(camPos().y, -15);
}

TEST_F(CameraTest, ShakeJittersTheViewportThenPutsTheEdgesBack) {
    s.follow->shake(3, 0.26f);
    std::set<std::pair<float, float>> seen;
    int frames = 0;
    // The frame limit keeps the test from hanging if the shake never ends.
    while (s.follow->isshakeCamera && frames < 100) {
        tw.step(1);
        ++frames;
        const engine::Rect r = s.cam->rect();
        // The frame that ends the shake has already put the edges back, so it is left out of the
        // range check.
        if (s.follow->isshakeCamera) {
            EXPECT_GE(r.xMin(), -0.005f - 1e-6f);
            EXPECT_LE(r.xMin(), 0.01f + 1e-6f);
            EXPECT_GE(r.yMin(), -0.005f - 1e-6f);
            EXPECT_LE(r.yMin(), 0.01f + 1e-6f);
            EXPECT_FLOAT_EQ(r.xMax(), 1);
            EXPECT_FLOAT_EQ(r.yMax(), 1);
            seen.insert({r.xMin(), r.yMin()});
        }
    }
    // 0.26 s of game time at 60 frames a second.
    EXPECT_EQ(frames, 16);
    // About 45 steps a second: at 60 frames a second, every other frame.
    EXPECT_GE(seen.size(), 6u);
    EXPECT_FLOAT_EQ(s.cam->rect().xMin(), 0);
    EXPECT_FLOAT_EQ(s.cam->rect().yMin(), 0);
    EXPECT_FLOAT_EQ(s.follow->shakeTime, s.follow->setShakeTime);
    EXPECT_FLOAT_EQ(s.follow->fps, s.follow->shakeFps);
    EXPECT_FLOAT_EQ(s.follow->frameTime, 0.03f);
}

// The frame timer rests at 0.03 s, already longer than a shake step of 1 / 45 s, about 0.022 s.
// The first frame therefore jitters at once and sets the timer to 0.
TEST_F(CameraTest, FirstJitterComesInTheFirstFrame) {
    s.follow->shake(3, 0.26f);
    tw.step(1);
    EXPECT_FLOAT_EQ(s.follow->frameTime, 0);
}

TEST_F(CameraTest, FollowStepIsTimedUnderItsKey) {
    bool found = false;
    // The step taken in SetUp has already recorded the entry.
    for (const auto& [key, ms] : PerformanceRecoder::datas()) found |= key == "MainCamera" && ms >= 0;
    EXPECT_TRUE(found);
}

TEST_F(CameraTest, GoUpStopsFollowingAndRisesForOneSecond) {
    const float y = camPos().y;
    s.follow->GoUp();
    EXPECT_FALSE(s.follow->isFolloving);
    // Two seconds for a rise of one, so a lift that failed to stop would overshoot the 15 units.
    tw.step(120);
    EXPECT_NEAR(camPos().y - y, 15, 0.5);
}

}  // namespace
