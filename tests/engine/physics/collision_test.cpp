#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

class CollisionTest : public PhysicsTest {};

// A ball bouncing on its own (full bounciness) lands several times; each
// landing is one enter, named after the sector under it, and one exit.
TEST_F(CollisionTest, BallBouncingOnASectorGetsOneEnterPerLanding) {
    GameObject* layer = makeLayer(0.f);
    auto bouncy = std::make_shared<PhysicMaterial>("bouncy");
    bouncy->bounciness = 1.f;
    for (int i = 0; i < 12; ++i) sector(layer, i)->setSharedMaterial(bouncy);
    Ball ball = makeBall(onRing(105, 2, 3), 0.5f, 1.f);
    int landings = 0;
    float vy = 0;
    for (int i = 0; i < 200; ++i) {
        stepFixed();
        float now = ball.rb->velocity().y;
        if (vy < -0.5f && now > 0.5f) ++landings;
        vy = now;
    }
    EXPECT_GE(landings, 3);
    EXPECT_EQ(ball.recorder->count("enter"), landings);
    EXPECT_EQ(ball.recorder->count("enter", "Sector 3"), landings);
    EXPECT_GE(ball.recorder->count("exit"), landings - 1);
    const Event* enter = ball.recorder->first("enter");
    ASSERT_NE(enter, nullptr);
    EXPECT_GT(enter->normal.y, 0.99f);          // from the sector towards the ball
    EXPECT_GT(enter->relativeVelocity.y, 5.f);  // the sector's velocity minus the falling ball's
    EXPECT_GT(enter->contacts, 0);
}

// The game's way: no bounce of its own, and the late-frame step sets the
// rebound. The kick, not the material, decides how high the ball goes.
TEST_F(CollisionTest, VelocitySetInLateUpdateGovernsTheRebound) {
    makeLayer(0.f);
    Ball ball = makeBall(onRing(105, 2, 6), 0.5f, 0.9f);
    bool kick = false;
    int kicks = 0;
    ball.recorder->onEnter = [&](const Collision&) { kick = true; };
    ball.recorder->onLateUpdate = [&] {
        if (!kick) return;
        kick = false;
        ++kicks;
        ball.rb->setVelocity(Vector3(0, 8, 0));
    };
    float apex = -1e9f;
    float afterKick = 0;
    for (int i = 0; i < 300; ++i) {
        int before = kicks;
        stepFixed();
        if (kicks == 1 && before == 1 && afterKick == 0) afterKick = ball.rb->velocity().y;
        if (kicks == 1) apex = std::max(apex, ball.go->transform()->position().y);
    }
    EXPECT_GE(kicks, 3);
    EXPECT_EQ(ball.recorder->count("enter"), kicks);
    // The first step after the kick starts from exactly the velocity set.
    EXPECT_NEAR(afterKick, 8.f - 9.81f * kDt, 1e-4f);
    // 8 units a second rises 8^2 / (2 g) = 3.26 above the resting height.
    EXPECT_NEAR(apex, kTop + 0.5f + 3.26f, 0.15f);
}

// Two balls on two sectors of one layer: the events name each piece's own
// collider and tag, never the layer's compound.
TEST_F(CollisionTest, SectorsOfOneLayerAreReportedAsTheirOwnColliders) {
    GameObject* layer = makeLayer(0.f);
    sector(layer, 3)->gameObject()->setTag("Fail");
    sector(layer, 9)->gameObject()->setTag("Finish");
    Ball a = makeBall(onRing(105, 2, 2));
    Ball b = makeBall(onRing(285, 2, 2));
    stepFixed(60);
    ASSERT_GE(a.recorder->count("enter"), 1);
    ASSERT_GE(b.recorder->count("enter"), 1);
    EXPECT_EQ(a.recorder->first("enter")->other, "Sector 3");
    EXPECT_EQ(a.recorder->first("enter")->otherTag, "Fail");
    EXPECT_EQ(b.recorder->first("enter")->other, "Sector 9");
    EXPECT_EQ(b.recorder->first("enter")->otherTag, "Finish");
}

// Bullet fills a removed compound child's slot with its last child; the
// pieces must still be told apart afterwards.
TEST_F(CollisionTest, PiecesKeepTheirNamesAfterOthersLeaveTheLayer) {
    GameObject* layer = makeLayer(0.f);
    stepFixed();
    sector(layer, 0)->setEnabled(false);
    sector(layer, 4)->gameObject()->SetActive(false);
    DestroyImmediate(sector(layer, 7)->gameObject());
    for (int i = 0; i < 12; ++i) {
        RaycastHit hit;
        bool gone = i == 0 || i == 4 || i == 7;
        bool got = Physics::Raycast(onRing(30.f * i + 15, 2, 5), vec3::down, hit, 10.f);
        EXPECT_EQ(got, !gone) << "sector " << i;
        if (got && !gone) {
            EXPECT_EQ(hit.collider->gameObject()->name(), "Sector " + std::to_string(i));
        }
    }
    Ball ball = makeBall(onRing(345, 2, 2));  // over sector 11, which moved into slot 0
    stepFixed(60);
    ASSERT_GE(ball.recorder->count("enter"), 1);
    EXPECT_EQ(ball.recorder->first("enter")->other, "Sector 11");
}

// Bounce is averaged unless a material asks otherwise; the later mode in
// Average, Minimum, Multiply, Maximum wins.
struct CombineCase {
    float ball, floor;
    PhysicMaterialCombine ballMode, floorMode;
    float expected;
};

class MaterialCombineTest : public PhysicsTest, public ::testing::WithParamInterface<CombineCase> {};

TEST_P(MaterialCombineTest, ReboundFollowsTheCombinedBounciness) {
    const CombineCase& c = GetParam();
    GameObject* floor = GameObject::Create("Floor");
    auto* box = floor->AddComponent<BoxCollider>();
    box->setSize(Vector3(10, 1, 10));
    auto floorMat = std::make_shared<PhysicMaterial>("floor");
    floorMat->bounciness = c.floor;
    floorMat->bounceCombine = c.floorMode;
    box->setSharedMaterial(floorMat);
    Ball ball = makeBall(Vector3(0, 3, 0), 0.5f, c.ball);
    ball.material->bounceCombine = c.ballMode;
    float before = 0, after = 0;
    for (int i = 0; i < 100 && ball.recorder->count("enter") == 0; ++i) {
        before = ball.rb->velocity().y;
        stepFixed();
        after = ball.rb->velocity().y;
    }
    ASSERT_LT(before, -5.f);
    EXPECT_NEAR(after / -before, c.expected, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(
    Combines, MaterialCombineTest,
    ::testing::Values(
        CombineCase{0.9f, 0.f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average, 0.45f},
        CombineCase{0.9f, 0.1f, PhysicMaterialCombine::Minimum, PhysicMaterialCombine::Average, 0.1f},
        CombineCase{0.8f, 0.5f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Multiply, 0.4f},
        CombineCase{0.2f, 0.6f, PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Maximum, 0.6f},
        CombineCase{0.f, 0.f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average, 0.f}));

// What a collision callback may do, with the world staying sound and the
// removed collider sending nothing more.
enum class Action { DisableSector, DisableBall, DeactivateSector, DestroySectorNow, DestroySectorLater };

class CallbackActionTest : public PhysicsTest, public ::testing::WithParamInterface<Action> {};

TEST_P(CallbackActionTest, ColliderTakenOutDuringContactGivesNoFurtherEvents) {
    GameObject* layer = makeLayer(0.f);
    auto* sectorRecorder = sector(layer, 3)->gameObject()->AddComponent<Recorder>();
    Ball ball = makeBall(onRing(105, 2, 2));
    ball.recorder->onEnter = [&](const Collision& c) {
        switch (GetParam()) {
            case Action::DisableSector:
                c.collider->setEnabled(false);
                break;
            case Action::DisableBall:
                ball.collider->setEnabled(false);
                break;
            case Action::DeactivateSector:
                c.gameObject()->SetActive(false);
                break;
            case Action::DestroySectorNow:
                DestroyImmediate(c.gameObject());
                sectorRecorder = nullptr;
                break;
            case Action::DestroySectorLater:
                Destroy(c.gameObject());
                sectorRecorder = nullptr;
                break;
        }
    };
    stepFixed(100);
    EXPECT_EQ(ball.recorder->count("enter"), 1);
    EXPECT_EQ(ball.recorder->count("stay"), 0);
    EXPECT_EQ(ball.recorder->count("exit"), 0);
    // The sector (the older collider, so it heard first) got the enter and
    // nothing after it.
    if (sectorRecorder) {
        EXPECT_EQ(sectorRecorder->count("enter"), 1);
        EXPECT_EQ(sectorRecorder->count("stay") + sectorRecorder->count("exit"), 0);
    }
    // Nothing holds the ball up any more: it fell through the hole.
    EXPECT_LT(ball.go->transform()->position().y, -5.f);
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(onRing(105, 2, 5), vec3::down, hit, 10.f), GetParam() == Action::DisableBall);
}

INSTANTIATE_TEST_SUITE_P(Actions, CallbackActionTest,
                         ::testing::Values(Action::DisableSector, Action::DisableBall,
                                           Action::DeactivateSector, Action::DestroySectorNow,
                                           Action::DestroySectorLater));

TEST_F(CollisionTest, CallbackMayStopTheBallOrSendItUp) {
    makeLayer(0.f);
    Ball ball = makeBall(onRing(105, 2, 2));
    int n = 0;
    ball.recorder->onEnter = [&](const Collision&) {
        if (++n == 1)
            ball.rb->setVelocity(Vector3(0, 5, 0));
        else
            ball.rb->setIsKinematic(true);
    };
    stepFixed(150);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(ball.rb->isKinematic());
    Vector3 rest = ball.go->transform()->position();
    stepFixed(20);
    EXPECT_EQ(ball.go->transform()->position(), rest);
    // A kinematic ball does not collide with static pieces: the contact ends.
    EXPECT_EQ(ball.recorder->count("exit"), 2);
}

// Both objects hear of the contact, and so does the object of the body
// when the collider sits on a child of it.
TEST_F(CollisionTest, EventsReachBothObjectsAndTheBodysObject) {
    GameObject* layer = makeLayer(0.f);
    auto* sectorRecorder = sector(layer, 3)->gameObject()->AddComponent<Recorder>();
    GameObject* root = GameObject::Create("Ball");
    root->transform()->setPosition(onRing(105, 2, 2));
    auto* rb = root->AddComponent<Rigidbody>();
    auto* rootRecorder = root->AddComponent<Recorder>();
    GameObject* shell = GameObject::Create("Shell", root->transform());
    shell->AddComponent<SphereCollider>()->setRadius(0.5f);
    auto* shellRecorder = shell->AddComponent<Recorder>();
    stepFixed(40);
    EXPECT_GE(rootRecorder->count("enter", "Sector 3"), 1);
    EXPECT_GE(shellRecorder->count("enter", "Sector 3"), 1);
    ASSERT_GE(sectorRecorder->count("enter", "Shell"), 1);
    EXPECT_EQ(shell->GetComponent<Collider>()->attachedRigidbody(), rb);
    // Seen from the sector, the normal points up into the sector from the ball.
    EXPECT_LT(sectorRecorder->first("enter")->normal.y, -0.99f);
}

class Thrower : public Behaviour {
public:
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
};

TEST_F(CollisionTest, ThrowingCallbackIsLoggedAndOthersStillHear) {
    testsupport::LogCapture logs;
    makeLayer(0.f);
    GameObject* go = GameObject::Create("Ball");
    go->transform()->setPosition(onRing(105, 2, 2));
    go->AddComponent<SphereCollider>();
    go->AddComponent<Rigidbody>();
    go->AddComponent<Thrower>();
    auto* recorder = go->AddComponent<Recorder>();
    stepFixed(40);
    EXPECT_GE(recorder->count("enter"), 1);
    EXPECT_TRUE(logs.contains("OnCollisionEnter"));
    EXPECT_TRUE(logs.contains("boom"));
}

// A mesh collider of several convex parts is one collider for events.
TEST_F(CollisionTest, ConvexPiecesOfOneMeshColliderAreOneCollider) {
    GameObject* step = GameObject::Create("Steps");
    std::vector<std::vector<Vector3>> parts;
    for (int p = 0; p < 2; ++p) {
        std::vector<Vector3> box;
        float x0 = p * 2.f - 2.f, h = p == 0 ? 0.5f : 1.5f;
        for (float x : {x0, x0 + 2.f})
            for (float y : {0.f, h})
                for (float z : {-1.f, 1.f}) box.push_back({x, y, z});
        parts.push_back(box);
    }
    step->AddComponent<MeshCollider>()->setConvexPieces(parts);
    Ball low = makeBall(Vector3(-1, 3, 0));
    Ball high = makeBall(Vector3(1, 3, 0));
    stepFixed(60);
    EXPECT_EQ(low.recorder->first("enter")->other, "Steps");
    EXPECT_EQ(high.recorder->first("enter")->other, "Steps");
    EXPECT_NEAR(low.go->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(high.go->transform()->position().y, 2.0f, 0.05f);
}

}  // namespace
}  // namespace physics_test
