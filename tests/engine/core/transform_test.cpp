#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(WorldTest, ChildFollowsATurningParent) {
    auto* tower = GameObject::Create("tower");
    auto* piece = GameObject::Create("piece", tower->transform());
    piece->transform()->setLocalPosition({2, 0, 0});
    uint64_t v = piece->transform()->version();
    tower->transform()->Rotate({0, 90, 0});
    EXPECT_GT(piece->transform()->version(), v);
    expectNear(piece->transform()->position(), {0, 0, -2});
    expectNear(tower->transform()->InverseTransformPoint(piece->transform()->position()), {2, 0, 0});
    tower->transform()->setLocalScale({2, 2, 2});
    expectNear(piece->transform()->position(), {0, 0, -4});
    expectNear(piece->transform()->lossyScale(), {2, 2, 2});
}

TEST_F(WorldTest, SetParentKeepsWorldPoseOrLocalValues) {
    auto* p = GameObject::Create("p");
    p->transform()->setPosition({5, 0, 0});
    p->transform()->setEulerAngles({0, 90, 0});
    auto* a = GameObject::Create("a");
    a->transform()->setPosition({1, 2, 3});
    a->transform()->SetParent(p->transform(), true);
    expectNear(a->transform()->position(), {1, 2, 3});
    auto* b = GameObject::Create("b");
    b->transform()->setLocalPosition({1, 0, 0});
    b->transform()->SetParent(p->transform(), false);
    expectNear(b->transform()->localPosition(), {1, 0, 0});
    expectNear(b->transform()->position(), {5, 0, -1});
    EXPECT_EQ(p->transform()->childCount(), 2);
    EXPECT_EQ(p->transform()->GetChild(1), b->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
}

TEST_F(WorldTest, ParentingUnderAnInactiveObjectDeactivates) {
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* a = GameObject::Create("a");
    a->transform()->SetParent(hidden->transform());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform()->SetParent(nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(WorldTest, RotateTranslateAndForward) {
    auto* t = GameObject::Create("t")->transform();
    t->Rotate({0, 90, 0});
    expectNear(t->forward(), {1, 0, 0});
    t->Translate({0, 0, 2});  // along its own forward
    expectNear(t->position(), {2, 0, 0});
    t->Translate({0, 1, 0}, Space::World);
    expectNear(t->position(), {2, 1, 0});
    t->Rotate({0, 0, 90}, Space::World);
    expectNear(t->up(), {-1, 0, 0});
}

}  // namespace
