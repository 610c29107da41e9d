// Mesh arrays, normals and bounds, and a mesh filter's own copy.
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Checks the geometry a Mesh computes, the rules its array setters enforce, and how MeshFilter
// hands out shared and private meshes. Most tests start from cube(), whose 24 vertices and 36
// indices have known normals and bounds. Normals and bounds are worked out on request, so a test
// calls the matching Recalculate method after setting vertices. The filter tests need a world for
// their objects; the mesh tests do not.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A unit cube centred on (1, 2, 3) with four vertices per face, wound so
// that the faces look outward.
std::shared_ptr<Mesh> cube() {
    auto m = std::make_shared<Mesh>("cube");
    std::vector<Vector3> v;
    std::vector<int> t;
    const Vector3 c(1, 2, 3);
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float s : {1.f, -1.f}) {
            Vector3 n = axes[a] * s;
            // Taking the next two axes in a cycle keeps u x w equal to axes[a]: for X they are Y
            // and Z.
            Vector3 u = axes[(a + 1) % 3], w = axes[(a + 2) % 3];
            // The first triangle's normal points along w x u. For the negative X side that is Z x
            // Y = -X, already outward; on the positive side the swap turns it round.
            if (s > 0) std::swap(u, w);
            // Taken before the four vertices are added, so it is the index of this face's first
            // corner.
            int base = static_cast<int>(v.size());
            v.push_back(c + 0.5f * (n - u - w));
            v.push_back(c + 0.5f * (n - u + w));
            v.push_back(c + 0.5f * (n + u + w));
            v.push_back(c + 0.5f * (n + u - w));
            // Two triangles per face, split along the diagonal from corner 0 to corner 2.
            for (int i : {0, 1, 2, 0, 2, 3}) t.push_back(base + i);
        }
    m->setVertices(v);
    m->setTriangles(t);
    return m;
}

TEST(Mesh, RecalculateNormalsOfACubeLookOutward) {
    auto m = cube();
    m->RecalculateNormals();
    ASSERT_EQ(m->normals().size(), 24u);
    const Vector3 centre(1, 2, 3);
    for (size_t f = 0; f < 6; ++f) {
        Vector3 faceCentre(0);
        // Each face owns four vertices in a row, so face f starts at f * 4 and a quarter of each
        // corner adds up to the face centre.
        for (int i = 0; i < 4; ++i) faceCentre += m->vertices()[f * 4 + i] * 0.25f;
        Vector3 outward = Normalized(faceCentre - centre);
        // With no vertices shared between faces, the normals stay flat, so all four corners match
        // the face direction.
        for (int i = 0; i < 4; ++i) expectNear(m->normals()[f * 4 + i], outward);
    }
}

TEST(Mesh, RecalculateNormalsSmoothsSharedVerticesByArea) {
    // Two triangles sharing the edge (0, 1): one flat in XZ facing up, one of
    // twice its area upright in YZ facing -X.
    auto m = std::make_shared<Mesh>();
    m->setVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, -2, 0}});
    // The second triangle runs along the shared edge the other way, 1 to 0, which makes its normal
    // point to -X. Its cross product is (-2, 0, 0), against (0, 1, 0) for the first.
    m->setTriangles({0, 1, 2, 1, 0, 3});
    m->RecalculateNormals();
    Vector3 up(0, 1, 0), side(-1, 0, 0);
    expectNear(m->normals()[2], up);
    expectNear(m->normals()[3], side);
    // Shared: the sum of the face normals weighted by twice the area (1 and 2).
    expectNear(m->normals()[0], Normalized(up * 1.f + side * 2.f));
    // The weighted sum is (-2, 1, 0), about (-0.894, 0.447, 0) once normalized. Equal weights
    // would give (-0.707, 0.707, 0).
    expectNear(m->normals()[1], Normalized(up * 1.f + side * 2.f));
}

TEST(Mesh, RecalculateBoundsEnclosesTheVertices) {
    auto m = cube();
    EXPECT_EQ(m->bounds(), Bounds()) << "bounds follow only when asked";
    m->RecalculateBounds();
    expectNear(m->bounds().center, {1, 2, 3});
    expectNear(m->bounds().size(), {1, 1, 1});
    expectNear(m->bounds().min(), {0.5f, 1.5f, 2.5f});

    auto v = m->vertices();
    v.push_back({10, -4, 3});
    m->setVertices(v);
    m->RecalculateBounds();
    // The added point stretches x up to 10 and y down to -4. Its z of 3 is already inside, so that
    // range stays 2.5 to 3.5.
    expectNear(m->bounds().max(), {10, 2.5f, 3.5f});
    expectNear(m->bounds().min(), {0.5f, -4, 2.5f});

    Mesh empty;
    empty.RecalculateBounds();
    // Without vertices the result is the default bounds.
    EXPECT_EQ(empty.bounds(), Bounds());
}

TEST(Mesh, WholeArraysReadChangedAndWrittenBack) {
    auto m = cube();
    m->setUv(std::vector<Vector2>(24, Vector2(0.5f, 0.5f)));
    m->RecalculateNormals();
    std::vector<Vector3> v = m->vertices();
    std::vector<int> t = m->triangles();
    std::vector<Vector2> uv = m->uv();
    std::vector<Vector3> n = m->normals();
    v.push_back({0, 0, 0});
    v.push_back({0, 1, 0});
    uv.push_back({0, 0});
    uv.push_back({0, 1});
    n.push_back({0, 0, -1});
    n.push_back({0, 0, -1});
    t.resize(6);  // keep the first face only
    // Vertices 24 and 25 are the two appended above.
    t.insert(t.end(), {0, 24, 25});

    // Vertices go first: the other setters check against the current vertex count, so index 25 and
    // the arrays of 26 entries would be refused while the mesh still had 24.
    m->setVertices(v);
    m->setTriangles(t);
    m->setUv(uv);
    m->setNormals(n);
    EXPECT_EQ(m->vertexCount(), 26);
    EXPECT_EQ(m->triangles(), t);
    EXPECT_EQ(m->uv(), uv);
    EXPECT_EQ(m->normals(), n);
}

TEST(Mesh, BadArraysAreRefusedWithAnErrorLine) {
    testsupport::LogCapture log;
    auto m = cube();
    auto before = m->triangles();
    // Three ways to be refused: a length that is no multiple of three, an index beyond the 24
    // vertices, and a negative index. The old triangles stay in place each time.
    m->setTriangles({0, 1});
    m->setTriangles({0, 1, 99});
    m->setTriangles({0, -1, 2});
    EXPECT_EQ(m->triangles(), before);
    // Three normals do not fit 24 vertices, which makes the fourth refused call counted below.
    m->setNormals(std::vector<Vector3>(3));
    EXPECT_TRUE(m->normals().empty());
    EXPECT_EQ(log.count("ignored"), 4);

    // Fewer vertices than the triangles need: the triangles go.
    m->setVertices({{0, 0, 0}, {1, 0, 0}});
    // Here the vertices win: the new array is accepted and the triangles that no longer fit are
    // removed.
    EXPECT_TRUE(m->triangles().empty());
    EXPECT_TRUE(log.contains("triangles dropped"));
}

TEST(Mesh, NewVertexCountResizesOnlyArraysInUse) {
    Mesh m;
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.setNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(m.normals().size(), 4u);
    // Growing from three to four keeps the existing normals at their indices.
    EXPECT_EQ(m.normals()[2], Vector3(0, 0, 1));
    EXPECT_TRUE(m.uv().empty()) << "a mesh without uv gets none";
}

class MeshFilterTest : public WorldTest {};

TEST_F(MeshFilterTest, MeshIsTheObjectsOwnCopySharedMeshIsShared) {
    auto shared = cube();
    auto* a = GameObject::Create("a")->AddComponent<MeshFilter>();
    auto* b = GameObject::Create("b")->AddComponent<MeshFilter>();
    a->setSharedMesh(shared);
    b->setSharedMesh(shared);
    EXPECT_EQ(a->sharedMesh(), shared);

    // Like material() on a renderer, this call swaps the shared object for a private copy as a
    // side effect.
    std::shared_ptr<Mesh> own = a->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->mesh(), own) << "copied once";
    EXPECT_EQ(a->sharedMesh(), own) << "the copy is what the object now holds";
    EXPECT_EQ(own->name(), "cube (Instance)");
    EXPECT_EQ(own->vertices(), shared->vertices());

    auto v = own->vertices();
    v[0] = {9, 9, 9};
    own->setVertices(v);
    EXPECT_NE(shared->vertices()[0], Vector3(9, 9, 9)) << "editing the copy leaves the shared mesh";
    EXPECT_EQ(b->sharedMesh(), shared);

    // An empty list is valid and clears the triangles. The copy has its own index array and keeps
    // them.
    shared->setTriangles({});
    EXPECT_FALSE(own->triangles().empty());
}

TEST_F(MeshFilterTest, MeshWithNothingAssignedIsANewEmptyMesh) {
    auto* f = GameObject::Create("f")->AddComponent<MeshFilter>();
    EXPECT_EQ(f->sharedMesh(), nullptr);
    auto m = f->mesh();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->vertexCount(), 0);
    // The empty mesh made by the first call is stored in the filter, so later calls return the
    // same one.
    EXPECT_EQ(f->mesh(), m);
}

TEST_F(MeshFilterTest, RendererBoundsFollowTheTransform) {
    auto* go = GameObject::Create("piece");
    auto* f = go->AddComponent<MeshFilter>();
    auto* r = go->AddComponent<MeshRenderer>();
    auto m = cube();
    // Needed because setVertices leaves the bounds alone, and the renderer derives its own from
    // the mesh's.
    m->RecalculateBounds();
    f->setSharedMesh(m);
    go->transform()->setPosition({10, 0, 0});
    go->transform()->setLocalScale({2, 2, 2});
    Bounds b = r->bounds();
    // Scale applies before position: (1, 2, 3) x 2 + (10, 0, 0) = (12, 4, 6), and the unit size
    // doubles.
    expectNear(b.center, {12, 4, 6});
    expectNear(b.size(), {2, 2, 2});
}

}  // namespace
