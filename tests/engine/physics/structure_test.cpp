#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

class StructureTest : public PhysicsTest {};

// A Rigidbody added to an object with colliders makes them move with it;
// taking it away leaves them static where they are.
TEST_F(StructureTest, AddingAndRemovingABodyRegroupsItsColliders) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->setPosition(Vector3(0, 10, 0));
    GameObject* part = GameObject::Create("Plank", crate->transform());
    auto* box = part->AddComponent<BoxCollider>();
    stepFixed(5);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(crate->transform()->position().y, 10.f);
    auto* rb = crate->AddComponent<Rigidbody>();
    stepFixed(10);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    float y = crate->transform()->position().y;
    EXPECT_LT(y, 10.f);
    DestroyImmediate(rb);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    stepFixed(10);
    EXPECT_EQ(crate->transform()->position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 30, 0), vec3::down, hit));
    EXPECT_EQ(hit.collider.get(), box);
    EXPECT_NEAR(hit.point.y, y + 0.5f, 0.01f);
}

// A trigger riding on a body senses static solids and static triggers; the
// body's own solid collider is unaffected by it.
TEST_F(StructureTest, TriggerOnABodySensesWhatItPasses) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->setPosition(Vector3(3, 0, 0));
    wall->AddComponent<BoxCollider>()->setSize(Vector3(1, 10, 10));
    Ball ball = makeBall(Vector3(0, 0, 0));
    ball.rb->setUseGravity(false);
    GameObject* sensor = GameObject::Create("Sensor", ball.go->transform());
    auto* zone = sensor->AddComponent<SphereCollider>();
    zone->setIsTrigger(true);
    zone->setRadius(2.4f);
    auto* sensorRecorder = sensor->AddComponent<Recorder>();
    stepFixed(3);
    EXPECT_EQ(ball.recorder->count("trigger-enter"), 0);
    ball.rb->setVelocity(Vector3(1, 0, 0));
    stepFixed(10);  // 0.2 further: the zone (2.4) passes the wall's face at 2.5
    EXPECT_EQ(ball.recorder->count("trigger-enter", "Wall"), 1);
    EXPECT_EQ(sensorRecorder->count("trigger-enter", "Wall"), 1);
    EXPECT_EQ(ball.recorder->count("enter"), 0);
    EXPECT_NEAR(ball.rb->velocity().x, 1.f, 1e-5f);
    ball.rb->setVelocity(Vector3(-5, 0, 0));
    stepFixed(10);
    EXPECT_EQ(ball.recorder->count("trigger-exit", "Wall"), 1);
}

// A mesh's corners, repeated per face, make one hull.
TEST_F(StructureTest, MeshColliderIsTheHullOfItsPoints) {
    GameObject* piece = GameObject::Create("Piece");
    auto* collider = piece->AddComponent<MeshCollider>();
    collider->setPoints(sectorPoints(0, 30));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(onRing(15, 2, 5), vec3::down), hit, 10.f));
    EXPECT_EQ(hit.collider.get(), collider);
    EXPECT_NEAR(hit.point.y, kTop, 0.01f);
    // The inner arc is a chord; the outer side is the mesh's own.
    EXPECT_FALSE(Physics::Raycast(onRing(15, 3.05f, 5), vec3::down, hit, 10.f));
    EXPECT_TRUE(Physics::Raycast(onRing(15, 0.99f, 5), vec3::down, hit, 10.f));
}

TEST_F(StructureTest, MeshColliderWithoutPointsSaysSoAndCollidesWithNothing) {
    testsupport::LogCapture logs;
    GameObject* piece = GameObject::Create("Empty");
    piece->AddComponent<MeshCollider>();
    Ball ball = makeBall(Vector3(0, 1, 0));
    stepFixed(30);
    EXPECT_TRUE(logs.contains("MeshCollider on 'Empty' has no points"));
    EXPECT_EQ(ball.recorder->count("enter"), 0);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0) + Vector3(3, 0, 0), vec3::down));
}

// Changing a collider's own parameters while it is in the world.
TEST_F(StructureTest, ShapeParametersApplyAtOnce) {
    GameObject* go = GameObject::Create("Post");
    auto* box = go->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), vec3::down, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 0.01f);
    box->setSize(Vector3(1, 4, 1));
    box->setCenter(Vector3(0, 1, 0));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), vec3::down, hit));
    EXPECT_NEAR(hit.point.y, 3.f, 0.01f);
    box->setIsTrigger(true);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), vec3::down, hit, Mathf::Infinity, false));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), vec3::down, hit));
    EXPECT_EQ(hit.collider.get(), box);
}

// A piece taken out of its layer while still colliding, and the layer then
// destroyed before the next step: the piece finds its new parent's group.
TEST_F(StructureTest, PieceMovedOutOfALayerThatIsThenDestroyed) {
    GameObject* layer = makeLayer(0.f);
    stepFixed();
    Collider* piece = sector(layer, 3);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->setPosition(Vector3(0, -5, 0));
    piece->transform()->SetParent(holder->transform(), false);
    DestroyImmediate(layer);
    stepFixed();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(onRing(105, 2, 5), vec3::down, hit, 20.f));
    EXPECT_EQ(hit.collider.get(), piece);
    EXPECT_NEAR(hit.point.y, -5 + kTop, 0.01f);
    EXPECT_FALSE(Physics::Raycast(onRing(135, 2, 5), vec3::down, hit, 20.f));
}

}  // namespace
}  // namespace physics_test
