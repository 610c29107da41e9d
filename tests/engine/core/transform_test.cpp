/*
 * Checks how transforms combine through a hierarchy: world pose, inverse mapping, reparenting,
 * active state and relative motion. Each test builds a few objects in the fixture's world, changes
 * local or parent values, and reads the derived results back straight away without stepping a
 * frame. A change to a parent must therefore show in its children on the next read. Expected
 * positions follow the convention that +90 degrees about Y turns forward to right.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Compares each component on its own with an absolute tolerance, leaving room for rounding in the
// rotation math.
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
    // Only the parent was turned, yet the child's version must rise too, because its world pose
    // has changed.
    EXPECT_GT(piece->transform()->version(), v);
    // The quarter turn about Y takes +X to -Z, so the offset (2, 0, 0) lands at (0, 0, -2).
    expectNear(piece->transform()->position(), {0, 0, -2});
    expectNear(tower->transform()->InverseTransformPoint(piece->transform()->position()), {2, 0, 0});
    tower->transform()->setLocalScale({2, 2, 2});
    // The parent's scale stretches the child's offset as well as its size: 2 * 2 = 4 along -Z.
    expectNear(piece->transform()->position(), {0, 0, -4});
    expectNear(piece->transform()->lossyScale(), {2, 2, 2});
}

// Points go back to local space through the pose in force: after each kind
// of change to the transform or to one above it, the inverse is the new one.
TEST_F(WorldTest, InverseTransformsFollowEveryChangeOfThePose) {
    auto* top = GameObject::Create("top");
    auto* mid = GameObject::Create("mid", top->transform());
    auto* other = GameObject::Create("other");
    // Stands away from the origin so that moving under it really changes the world pose.
    other->transform()->setPosition({0, 7, 0});
    Transform* t = mid->transform();
    // The changes run in this order and pile up on the same transform, so later ones are checked
    // on a pose already moved, turned and scaled.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"its position",
         [t] {
             t->setLocalPosition({1, 2, 3});
         }},
        {"its rotation",
         [t] {
             t->setLocalEulerAngles({10, 40, -20});
         }},
        {"its scale",
         [t] {
             t->setLocalScale({2, 0.5f, 1});
         }},
        {"the parent's turn",
         [top] {
             top->transform()->Rotate({0, 30, 0});
         }},
        {"the parent's move",
         [top] {
             top->transform()->setPosition({-4, 0, 1});
         }},
        {"a new parent", [t, other] { t->SetParent(other->transform(), false); }},
    };
    const Vector3 local{0.5f, -1, 2};
    for (const auto& [what, change] : changes) {
        // Reads the inverse before the change as well. Were one kept from this call and not
        // renewed, the checks after the change would catch it.
        expectNear(t->InverseTransformPoint(t->TransformPoint(local)), local);
        change();
        const Matrix4x4 inverse = glm::inverse(t->localToWorldMatrix());
        const Vector3 world = t->TransformPoint(local);
        SCOPED_TRACE(what);
        expectNear(t->InverseTransformPoint(world), local);
        // A direction has w = 0, so position drops out while rotation and scale still count.
        expectNear(t->InverseTransformVector({1, 0, 0}), Vector3(inverse * Vector4(1, 0, 0, 0)));
        // Exact comparison, with no tolerance: an inverse worked out by another formula could
        // differ in the last bits and fail here.
        EXPECT_EQ(t->worldToLocalMatrix(), inverse);
    }
}

TEST_F(WorldTest, SetParentKeepsWorldPoseOrLocalValues) {
    auto* p = GameObject::Create("p");
    p->transform()->setPosition({5, 0, 0});
    p->transform()->setEulerAngles({0, 90, 0});
    auto* a = GameObject::Create("a");
    a->transform()->setPosition({1, 2, 3});
    // With true the world pose is kept, so the local values must change to make up for the new
    // parent.
    a->transform()->SetParent(p->transform(), true);
    expectNear(a->transform()->position(), {1, 2, 3});
    auto* b = GameObject::Create("b");
    b->transform()->setLocalPosition({1, 0, 0});
    b->transform()->SetParent(p->transform(), false);
    expectNear(b->transform()->localPosition(), {1, 0, 0});
    // With false the local (1, 0, 0) is kept and reread under p: turned to (0, 0, -1), then moved
    // by (5, 0, 0).
    expectNear(b->transform()->position(), {5, 0, -1});
    EXPECT_EQ(p->transform()->childCount(), 2);
    // New children go to the end, so a is at 0 and b at 1 until b is moved to the front.
    EXPECT_EQ(p->transform()->GetChild(1), b->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
}

TEST_F(WorldTest, ParentingUnderAnInactiveObjectDeactivates) {
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* a = GameObject::Create("a");
    a->transform()->SetParent(hidden->transform());
    // The object's own flag is untouched; only the combined state follows the parent, which is why
    // detaching it brings it back.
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
    // The axis matters here: about world Z, up goes to (-1, 0, 0), while about its own Z, now
    // along world X, it would go to (0, 0, 1).
    t->Rotate({0, 0, 90}, Space::World);
    expectNear(t->up(), {-1, 0, 0});
}

}  // namespace
