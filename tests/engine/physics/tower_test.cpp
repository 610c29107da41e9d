#include <gtest/gtest.h>

#include <random>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

class TowerTest : public PhysicsTest {
protected:
    // A tower root turning every frame with one layer under it.
    GameObject* turningTower(float degreesPerSecond, std::vector<int> missing) {
        GameObject* tower = GameObject::Create("Tower");
        tower->AddComponent<Turner>()->degreesPerSecond = degreesPerSecond;
        makeLayer(0.f, std::move(missing), tower->transform());
        return tower;
    }
};

// Turning by +a moves a sector from angle x to x - a. The ball starts over
// the gap (sector 3); sector 4 turns under it before it gets down.
TEST_F(TowerTest, BallLandsOnTheSectorThatTurnedUnderIt) {
    turningTower(60, {3});
    Ball ball = makeBall(onRing(105, 2, 2));
    stepFixed(60);
    ASSERT_GE(ball.recorder->count("enter"), 1);
    EXPECT_EQ(ball.recorder->first("enter")->other, "Sector 4");
    EXPECT_GT(ball.go->transform()->position().y, kTop);
}

TEST_F(TowerTest, BallFallsThroughTheGapThatTurnedUnderIt) {
    turningTower(60, {4, 5});
    Ball ball = makeBall(onRing(105, 2, 4));
    stepFixed(100);
    EXPECT_EQ(ball.recorder->count("enter"), 0);
    EXPECT_LT(ball.go->transform()->position().y, -2.f);
}

TEST_F(TowerTest, WithoutTurningTheSameBallLandsOnItsSector) {
    turningTower(0, {4, 5});
    Ball ball = makeBall(onRing(105, 2, 4));
    stepFixed(100);
    ASSERT_GE(ball.recorder->count("enter"), 1);
    EXPECT_EQ(ball.recorder->first("enter")->other, "Sector 3");
}

// Queries see the pieces where the turning has carried them.
TEST_F(TowerTest, RaycastFindsTheTurnedSector) {
    GameObject* tower = turningTower(0, {});
    tower->transform()->setEulerAngles(Vector3(0, 90, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(onRing(105, 2, 5), vec3::down, hit, 10.f));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Sector 6");  // 195 degrees turned back by 90
    EXPECT_NEAR(hit.point.y, kTop, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(hit.distance, 5 - kTop, 0.01f);
}

// Pieces moved within their layer (not by the layer) are followed too.
TEST_F(TowerTest, APieceMovedWithinItsLayerIsFollowed) {
    GameObject* layer = makeLayer(0.f);
    Collider* piece = sector(layer, 3);
    piece->transform()->setLocalPosition(Vector3(0, 2, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(onRing(105, 2, 5), vec3::down, hit, 10.f));
    EXPECT_NEAR(hit.point.y, 2 + kTop, 0.01f);
    // Moved to another parent, it leaves this layer's group.
    GameObject* other = GameObject::Create("Other");
    other->transform()->setPosition(Vector3(0, -10, 0));
    piece->transform()->SetParent(other->transform(), false);
    ASSERT_TRUE(Physics::Raycast(onRing(105, 2, 5), vec3::down, hit, 30.f));
    EXPECT_EQ(hit.collider.get(), piece);
    EXPECT_NEAR(hit.point.y, -8 + kTop, 0.01f);
}

// A layer turning a full turn is found under the same spot at every step by
// the sector that is there; moved off after all that turning, it is met where
// it went and no longer where it was.
TEST_F(TowerTest, TurningLayerIsMetWhereItIsAtEveryStep) {
    GameObject* tower = turningTower(90, {});
    Transform* layer = tower->transform()->GetChild(0);
    const Vector3 spot = onRing(105, 2, 5);
    int checked = 0;
    for (int frame = 0; frame < 200; ++frame) {
        stepFixed();
        Vector3 local = layer->InverseTransformPoint(spot);
        float angle = std::atan2(local.z, local.x) * Mathf::Rad2Deg;
        if (angle < 0) angle += 360;
        float within = std::fmod(angle, 30.f);
        if (within < 1 || within > 29) continue;  // too near an edge to name one
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(spot, vec3::down, hit, 10.f)) << "frame " << frame;
        EXPECT_EQ(hit.collider->gameObject()->name(),
                  "Sector " + std::to_string(static_cast<int>(angle / 30)))
            << "frame " << frame;
        EXPECT_NEAR(hit.point.y, kTop, 0.01f);
        ++checked;
    }
    EXPECT_GT(checked, 150);

    tower->GetComponent<Turner>()->degreesPerSecond = 0;
    tower->transform()->setPosition(Vector3(20, -6, 0));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(spot, vec3::down, hit, 10.f));
    ASSERT_TRUE(Physics::Raycast(spot + Vector3(20, 0, 0), vec3::down, hit, 20.f));
    EXPECT_NEAR(hit.point.y, -6 + kTop, 0.01f);
    Ball ball = makeBall(spot + Vector3(20, -8, 0));
    stepFixed(60);
    ASSERT_GE(ball.recorder->count("enter"), 1);
    EXPECT_NEAR(ball.go->transform()->position().y, -6 + kTop + 0.5f, 0.05f);
}

// A fast ball never passes through a 0.5-thick layer: 1,000 drops at 60 to
// 100 units a second, radius 0.5 to 1, from heights that put the layer at
// every phase of a step.
TEST_F(TowerTest, ThousandFastDropsNeverTunnel) {
    makeLayer(0.f);
    Ball ball = makeBall(onRing(0, 2, 5));
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> angle(0, 360), ring(1.6f, 2.4f), speed(60, 100), radius(0.5f, 1.f),
        height(2.f, 6.f);
    int tunnels = 0, deep = 0, landed = 0;
    for (int drop = 0; drop < 1000; ++drop) {
        float r = radius(rng);
        ball.collider->setRadius(r);
        ball.rb->setPosition(onRing(angle(rng), ring(rng), kTop + r + height(rng)));
        ball.rb->setVelocity(Vector3(0, -speed(rng), 0));
        int enters = ball.recorder->count("enter");
        float lowest = 1e9f;
        for (int i = 0; i < 8; ++i) {
            stepFixed();
            lowest = std::min(lowest, ball.go->transform()->position().y);
        }
        landed += ball.recorder->count("enter") > enters;
        tunnels += lowest < -kTop;
        deep += lowest < kTop + 0.5f * r - 0.1f;
    }
    EXPECT_EQ(tunnels, 0);
    EXPECT_EQ(deep, 0);
    EXPECT_EQ(landed, 1000);
}

// A pickup's trigger hanging under a turning layer comes round to the ball:
// one enter and one exit on both sides, and no push.
TEST_F(TowerTest, TriggerGivesOneEnterAndOneExit) {
    GameObject* tower = GameObject::Create("Tower");
    tower->AddComponent<Turner>()->degreesPerSecond = 90;
    GameObject* pickup = GameObject::Create("Pickup", tower->transform());
    GameObject* volume = GameObject::Create("Coin", pickup->transform());
    volume->setTag("coin");
    volume->transform()->setLocalPosition(onRing(200, 2, 0));
    auto* box = volume->AddComponent<BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(Vector3(0.6f, 0.6f, 0.6f));
    auto* pickupRecorder = volume->AddComponent<Recorder>();
    Ball ball = makeBall(onRing(105, 2, 0));
    ball.rb->setUseGravity(false);
    stepFixed(200);  // 4 s: one full turn
    EXPECT_EQ(ball.recorder->count("trigger-enter", "Coin"), 1);
    EXPECT_EQ(ball.recorder->count("trigger-exit", "Coin"), 1);
    EXPECT_EQ(ball.recorder->first("trigger-enter")->otherTag, "coin");
    EXPECT_EQ(pickupRecorder->count("trigger-enter", "Ball"), 1);
    EXPECT_EQ(pickupRecorder->count("trigger-exit", "Ball"), 1);
    EXPECT_EQ(ball.recorder->count("enter"), 0);
    EXPECT_EQ(ball.rb->velocity(), Vector3(0, 0, 0));
    EXPECT_EQ(ball.go->transform()->position(), onRing(105, 2, 0));
}

TEST_F(TowerTest, BallFallsFreelyThroughATrigger) {
    GameObject* volume = GameObject::Create("Boost");
    volume->transform()->setPosition(Vector3(0, 0, 0));
    auto* box = volume->AddComponent<BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(Vector3(2, 2, 2));
    Ball ball = makeBall(Vector3(0, 3, 0));
    std::vector<float> fall;
    stepFixed(60);
    EXPECT_EQ(ball.recorder->count("trigger-enter"), 1);
    EXPECT_EQ(ball.recorder->count("trigger-exit"), 1);
    // 60 steps of free fall from rest, semi-implicit: y = 3 - g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(ball.go->transform()->position().y, 3 - 9.81f * kDt * kDt * 60 * 61 / 2, 1e-3f);
    // Hidden pickups stop reporting: switching the trigger off mid-way.
    ball.rb->setPosition(Vector3(0, 0, 0));
    ball.rb->setVelocity(Vector3(0, 0, 0));
    ball.rb->setUseGravity(false);
    stepFixed();
    EXPECT_EQ(ball.recorder->count("trigger-enter"), 2);
    volume->SetActive(false);
    stepFixed(5);
    EXPECT_EQ(ball.recorder->count("trigger-exit"), 1);
}

// Everything of the old scene leaves the world on a reload; a ball kept
// across loads keeps its body and its velocity.
TEST_F(TowerTest, SceneReloadKeepsOnlyWhatIsKept) {
    static Ball kept;
    static int loads = 0;
    loads = 0;
    World::Get().RegisterScene({"level",
                                [this] {
                                    ++loads;
                                    makeLayer(loads == 1 ? 0.f : -40.f, {}, nullptr,
                                              "Layer" + std::to_string(loads));
                                    if (loads == 1) {
                                        kept = makeBall(onRing(105, 2, 30));
                                        DontDestroyOnLoad(kept.go);
                                    }
                                },
                                {},
                                {}});
    World::Get().LoadSceneNow("level");
    stepFixed(20);
    Vector3 v = kept.rb->velocity();
    World::Get().LoadScene("level");
    stepFixed();
    ASSERT_EQ(loads, 2);
    EXPECT_NEAR(kept.rb->velocity().y, v.y - 9.81f * kDt, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(onRing(105, 2, 10), vec3::down, hit, 100.f));
    EXPECT_EQ(hit.collider->transform()->parent()->gameObject()->name(), "Layer2");
    stepFixed(200);
    ASSERT_GE(kept.recorder->count("enter"), 1);
    EXPECT_NEAR(kept.go->transform()->position().y, -40 + kTop + 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
