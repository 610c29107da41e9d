/*
 * Checks how a body moves under fixed steps and how body, transform and colliders stay in
 * agreement. Each test builds balls, layers or boxes, advances the world with stepFixed where time
 * matters, and compares positions, velocities, ray hits or recorded collision events with values
 * worked out beforehand. DragTest applies one formula to six combinations of drag and gravity. The
 * last test has runTower build and run a whole tower twice, shutting the world down before each
 * build so that both runs start alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

class BodyTest : public PhysicsTest {};

// v *= 1 / (1 + drag dt) each step, after gravity; a negative drag is 0.
struct DragCase {
    float drag;
    bool gravity;
};

class DragTest : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, OneSecondOfDragMatchesTheClosedForm) {
    const DragCase& c = GetParam();
    Ball ball = makeBall(Vector3(0, 100, 0));
    ball.rb->setUseGravity(c.gravity);
    ball.rb->setDrag(c.drag);
    ball.rb->setVelocity(Vector3(3, 10, 0));
    stepFixed(50);
    // Clamping a negative drag to 0 gives k = 1, which leaves the velocity undamped. With drag 2
    // and a step of 0.02, k is 1 / 1.04 = 0.9615 and k^50 about 0.141, so a sideways speed of 3
    // ends near 0.42.
    const double k = 1.0 / (1.0 + std::max(0.0, static_cast<double>(c.drag)) * kDt);
    const double kn = std::pow(k, 50);
    const double g = c.gravity ? -9.81 : 0.0;
    // v_n = k^n v0 + g dt k (1 - k^n) / (1 - k), or v0 + n g dt without drag.
    const double series = k < 1 ? g * kDt * k * (1 - kn) / (1 - k) : 50 * g * kDt;
    Vector3 v = ball.rb->velocity();
    EXPECT_NEAR(v.x, 3 * kn, 1e-3);
    EXPECT_NEAR(v.y, 10 * kn + series, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         ::testing::Values(DragCase{0.f, false}, DragCase{2.f, false}, DragCase{0.5f, true},
                                           DragCase{6.2f, true}, DragCase{-1.f, false},
                                           DragCase{-3.f, true}));

TEST_F(BodyTest, SwitchingToKinematicStopsTheBallWhereItIs) {
    Ball ball = makeBall(Vector3(0, 10, 0));
    stepFixed(20);
    // Makes sure the ball is really falling, so that the standstill below is due to the switch.
    ASSERT_LT(ball.rb->velocity().y, -2.f);
    ball.rb->setIsKinematic(true);
    Vector3 stop = ball.go->transform()->position();
    stepFixed(30);
    EXPECT_EQ(ball.go->transform()->position(), stop);
    EXPECT_EQ(ball.rb->position(), stop);
    EXPECT_EQ(ball.rb->velocity(), Vector3(0, 0, 0));
    // A kinematic body follows its transform.
    ball.go->transform()->setPosition(stop + Vector3(0, 20, 0));
    stepFixed();
    EXPECT_EQ(ball.rb->position(), stop + Vector3(0, 20, 0));
    // Dynamic again: it falls from there, starting at rest.
    ball.rb->setIsKinematic(false);
    stepFixed();
    // Just one step's worth of gravity: the speed from before the kinematic phase must not come
    // back.
    EXPECT_NEAR(ball.rb->velocity().y, -9.81f * kDt, 1e-4f);
    EXPECT_LT(ball.go->transform()->position().y, stop.y + 20);
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBallAndKeepsItsVelocity) {
    Ball ball = makeBall(Vector3(0, 10, 0));
    stepFixed(10);
    Vector3 v = ball.rb->velocity();
    Vector3 p = ball.go->transform()->position();
    ball.go->transform()->setPosition(p + Vector3(0, 20, 0));
    stepFixed();
    // The step adds gravity to the velocity first and then moves by the new velocity, so the
    // expected position uses the speed after the gain.
    Vector3 expected = p + Vector3(0, 20, 0) + (v + Vector3(0, -9.81f * kDt, 0)) * kDt;
    EXPECT_NEAR(ball.go->transform()->position().y, expected.y, 1e-3f);
    EXPECT_NEAR(ball.rb->velocity().y, v.y - 9.81f * kDt, 1e-3f);
    // Setting the body's position moves body and transform at once.
    ball.rb->setPosition(Vector3(5, 50, 5));
    EXPECT_EQ(ball.rb->position(), Vector3(5, 50, 5));
    EXPECT_EQ(ball.go->transform()->position(), Vector3(5, 50, 5));
    stepFixed();
    EXPECT_NEAR(ball.go->transform()->position().x, 5.f, 1e-5f);
}

TEST_F(BodyTest, TeleportThroughALayerDoesNotCollideOnTheWay) {
    makeLayer(0.f);
    Ball ball = makeBall(onRing(105, 2, 3));
    stepFixed(2);
    // Jumps from height 3 to -3, across the layer; a sweep between the two points would report an
    // enter.
    ball.go->transform()->setPosition(onRing(105, 2, -3));
    stepFixed(5);
    EXPECT_EQ(ball.recorder->count("enter"), 0);
    EXPECT_LT(ball.go->transform()->position().y, -3.f);
}

// The collider's size follows the transform's scale, also when the scale
// changes while the ball lies on a layer (a revive scales the ball).
TEST_F(BodyTest, ScaledSphereColliderRestsOnItsScaledRadius) {
    makeLayer(0.f);
    Ball ball = makeBall(onRing(105, 2, 3));
    ball.go->transform()->setLocalScale(Vector3(2, 2, 2));
    stepFixed(100);
    // A radius of 0.5 scaled by 2 puts the centre 1 above the top.
    EXPECT_NEAR(ball.go->transform()->position().y, kTop + 1.f, 0.05f);
    ball.go->transform()->setLocalScale(Vector3(1, 3, 1));  // the largest axis counts
    stepFixed(100);
    EXPECT_NEAR(ball.go->transform()->position().y, kTop + 1.5f, 0.05f);
    RaycastHit hit;
    Vector3 centre = ball.go->transform()->position();
    ASSERT_TRUE(Physics::Raycast(centre + Vector3(10, 0, 0), vec3::left, hit, 20.f));
    // The ray runs sideways, along an axis whose scale is 1, and still meets a radius of 1.5: the
    // largest axis sets the size in every direction, so the sphere stays a sphere.
    EXPECT_NEAR(hit.distance, 10.f - 1.5f, 0.02f);
    EXPECT_EQ(hit.rigidbody(), ball.rb);
}

TEST_F(BodyTest, ScaledBoxFollowsItsParentsScale) {
    GameObject* holder = GameObject::Create("Coin");
    GameObject* child = GameObject::Create("Box", holder->transform());
    auto* box = child->AddComponent<BoxCollider>();
    box->setSize(Vector3(1, 1, 1));
    box->setCenter(Vector3(0, 1, 0));
    // Only the parent is scaled, after the collider is set up, and no step follows: the ray query
    // itself has to see the change.
    holder->transform()->setLocalScale(Vector3(3, 3, 3));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 20, 0), vec3::down, hit, 50.f));
    EXPECT_NEAR(hit.point.y, 3.f + 1.5f, 0.01f);           // centre scaled to 3, half size to 1.5
    holder->transform()->setLocalScale(Vector3(0, 0, 0));  // shrunk away
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 20, 0.5f), vec3::down, hit, 50.f));
}

TEST_F(BodyTest, GravityIsTheScenesToSet) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Physics::setGravity(Vector3(0, -30, 0));
    EXPECT_EQ(Physics::gravity(), Vector3(0, -30, 0));
    Ball ball = makeBall(Vector3(0, 10, 0));
    stepFixed();
    // The ball was at rest, so its speed after one step is the new gravity times the step.
    EXPECT_NEAR(ball.rb->velocity().y, -30 * kDt, 1e-5f);
    ball.rb->setUseGravity(false);
    ball.rb->setVelocity(Vector3(0, 0, 0));
    stepFixed();
    EXPECT_EQ(ball.rb->velocity(), Vector3(0, 0, 0));
    // Gravity is shared by the whole world, so shutting down puts the default back for the next
    // scene.
    World::Get().Shutdown();
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(BodyTest, ForcesAndFrozenAxes) {
    Ball ball = makeBall(Vector3(0, 10, 0));
    ball.rb->setUseGravity(false);
    ball.rb->setMass(2);
    ball.rb->AddForce(Vector3(4, 0, 0));  // 2 units/s^2 for one step
    ball.rb->AddForce(Vector3(0, 0, 6), ForceMode::Impulse);
    // The impulse acts at once, 6 / 2 = 3, while the force waits for the next step and leaves x at
    // 0 until then.
    EXPECT_EQ(ball.rb->velocity(), Vector3(0, 0, 3));
    stepFixed();
    EXPECT_NEAR(ball.rb->velocity().x, 2 * kDt, 1e-6f);
    ball.rb->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    // Freezing an axis clears the speed along it immediately, before any step.
    EXPECT_EQ(ball.rb->velocity().z, 0.f);
    Vector3 p = ball.go->transform()->position();
    ball.rb->setVelocity(Vector3(0, 0, 5));
    stepFixed(5);
    // A speed set along a frozen axis afterwards must not move the ball either, hence the exact
    // comparison.
    EXPECT_EQ(ball.go->transform()->position().z, p.z);
}

TEST_F(BodyTest, InactiveOrDisabledCollidersLeaveTheWorldAtOnce) {
    GameObject* layer = makeLayer(0.f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(onRing(105, 2, 5), vec3::down, hit));
    layer->SetActive(false);
    // No step lies between the change and the ray, so the collider must leave as part of
    // SetActive.
    EXPECT_FALSE(Physics::Raycast(onRing(105, 2, 5), vec3::down, hit));
    Ball ball = makeBall(onRing(105, 2, 2));
    stepFixed(30);
    EXPECT_LT(ball.go->transform()->position().y, kTop);
    EXPECT_EQ(ball.recorder->count("enter"), 0);
    layer->SetActive(true);
    // Sectors span 30 degrees, so 135 is the middle of the fourth, from 120 to 150.
    ASSERT_TRUE(Physics::Raycast(onRing(135, 2, 5), vec3::down, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Sector 4");
}

// Same inputs, same results: two runs of 10,000 steps of a ball kicked up
// from a turning tower end in the same place to the last bit.
Vector3 runTower() {
    World::Get().Shutdown();
    GameObject* tower = GameObject::Create("Tower");
    tower->AddComponent<Turner>()->degreesPerSecond = 47;
    for (int i = 0; i < 20; ++i) {
        GameObject* layer = GameObject::Create("Layer", tower->transform());
        layer->transform()->setLocalPosition(Vector3(0, -4.f * i, 0));
        layer->transform()->setLocalEulerAngles(Vector3(0, 37.f * i, 0));
        for (int s = 0; s < 12; ++s) {
            // Leaves two gaps in each layer, for example sectors 0 and 3 for i = 0 and sectors 1
            // and 10 for i = 1. The two numbers never coincide, so ten pieces remain.
            if (s == i % 12 || s == (i * 7 + 3) % 12) continue;
            GameObject* piece = GameObject::Create("Sector", layer->transform());
            piece->AddComponent<MeshCollider>()->setPoints(sectorPoints(30.f * s, 30.f * s + 30.f));
        }
    }
    GameObject* go = GameObject::Create("Ball");
    go->transform()->setPosition(onRing(100, 2, 3));
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->setDrag(0.3f);
    auto* rec = go->AddComponent<Recorder>();
    bool kick = false;
    int landings = 0;
    // Only a flag is set during the contact; the late update applies the kick once, even if
    // several sectors report an enter in the same step.
    rec->onEnter = [&](const Collision&) { kick = true; };
    rec->onLateUpdate = [&] {
        if (kick) rb->setVelocity(Vector3(0, 9, 0));
        landings += kick;
        kick = false;
        // The lowest layer sits at -4 * 19 = -76, so a ball below -85 has passed them all and goes
        // back to the top.
        if (go->transform()->position().y < -85) go->transform()->setPosition(onRing(100, 2, 3));
    };
    World::Get().Step(10000, kDt);
    // Guards against an empty comparison: a ball that only fell would also repeat exactly.
    EXPECT_GT(landings, 100);
    return go->transform()->position();
}

TEST_F(BodyTest, TwoRunsOfTenThousandStepsEndInTheSamePlace) {
    Vector3 a = runTower();
    Vector3 b = runTower();
    // Comparing bytes is stricter than ==, which treats 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(Vector3)), 0)
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

}  // namespace
}  // namespace physics_test
