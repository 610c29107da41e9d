/*
 * Cuts meshes at a level plane and checks that what lies above it is kept. Cut first walks the
 * triangles and splits those that the plane crosses, adding two vertices and putting three
 * triangles in place of one, then drops the triangles whose farthest corner is below the plane.
 * The tests check these two passes through vertex and index counts, first on the pillar mesh and
 * then on small triangles with known crossings. The last one runs the component, which takes a
 * plane through SetPlane and cuts its own mesh in the next frame.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "gameplay/MeshClipFunctions.h"
#include "gameplay/layer_templates.h"
#include "tests/support/test_world.h"

using engine::Vector3;

namespace {

// Places a mesh at height y. The plane is given in world space, so this matrix decides where it
// meets the mesh.
engine::Matrix4x4 at(float y) { return glm::translate(engine::Matrix4x4(1.f), Vector3(0, y, 0)); }

// Each three corners form a triangle of their own with no shared vertices, so vertex counts show
// directly how many splits took place. The texture coordinates repeat x and y.
engine::Mesh triangleMesh(std::vector<Vector3> corners, bool withUv = true) {
    engine::Mesh m;
    m.setVertices(corners);
    std::vector<int> tris;
    for (int i = 0; i + 2 < static_cast<int>(corners.size()); i += 3) tris.insert(tris.end(), {i, i + 1, i + 2});
    m.setTriangles(tris);
    m.setNormals(std::vector<Vector3>(corners.size(), Vector3(0, 0, -1)));
    if (withUv) {
        std::vector<engine::Vector2> uv;
        for (const Vector3& v : corners) uv.emplace_back(v.x, v.y);
        m.setUv(uv);
    }
    return m;
}

}  // namespace

TEST(ClipperTest, APillarPieceIsSplitAndTrimmedAtTheBottomOfTheStack) {
    // Cut changes the mesh in place, so it works on a copy and leaves the shared pillar mesh
    // whole.
    std::shared_ptr<engine::Mesh> mesh = towertemplates::PillarMesh()->Clone();
    const int vertices = mesh->vertexCount();
    const int triangles = static_cast<int>(mesh->triangles().size()) / 3;
    ASSERT_EQ(triangles, 48);
    // The piece at -105 spans -105 to -90; the stack ends at -100.
    MeshClipFunctions::Cut(*mesh, at(-105), M_Plane(-100, engine::IdentityQuaternion()));
    // Every one of the 48 side triangles crosses the plane, and each split adds two vertices.
    EXPECT_EQ(mesh->vertexCount(), vertices + 2 * triangles);
    EXPECT_EQ(mesh->uv().size(), static_cast<size_t>(mesh->vertexCount()));
    EXPECT_EQ(mesh->normals().size(), static_cast<size_t>(mesh->vertexCount()));
    // Each side quad keeps its upper part: one small triangle and the two of a quad.
    ASSERT_EQ(mesh->triangles().size(), static_cast<size_t>(3 * 3 * 24));
    float lowest = 1e9f, highest = -1e9f;
    for (int index : mesh->triangles()) {
        // Vertices stay in the mesh's own space, so the piece's height is added to compare them
        // with the plane.
        const float y = mesh->vertices()[static_cast<size_t>(index)].y - 105.f;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(lowest, -100.f, 1e-3);
    EXPECT_NEAR(highest, -90.f, 1e-3);
    // A vertex on the cut carries the interpolated texture coordinate and normal.
    const engine::Vector2 uv = mesh->uv()[static_cast<size_t>(vertices)];
    EXPECT_NEAR(uv.y, 5.f / 15.f, 1e-4);
    const Vector3 n = mesh->normals()[static_cast<size_t>(vertices)];
    EXPECT_NEAR(n.y, 0, 1e-6);
    // A blend of two different unit normals is slightly shorter than 1, hence the wide tolerance.
    EXPECT_NEAR(engine::Magnitude(n), 1, 0.02f);
}

TEST(ClipperTest, ACutThroughTheMiddleOfTheTopPieceChangesNothingAboveIt) {
    std::shared_ptr<engine::Mesh> mesh = towertemplates::PillarMesh()->Clone();
    const auto before = mesh->triangles();
    MeshClipFunctions::Cut(*mesh, at(60), M_Plane(-100, engine::IdentityQuaternion()));
    EXPECT_EQ(mesh->triangles(), before);
    // This piece lies wholly below the plane and loses everything. The first cut left the mesh as
    // it was, so the same copy can be used again.
    MeshClipFunctions::Cut(*mesh, at(-200), M_Plane(-100, engine::IdentityQuaternion()));
    EXPECT_TRUE(mesh->triangles().empty());
}

TEST(ClipperTest, TriangleCasesTable) {
    // Without a split, the corner farthest from the plane decides for the whole triangle: heights
    // 0, 2, -1 keep it, and 0, 1, -3 drop it. With a split, a lone corner above leaves one small
    // triangle, and a lone corner below leaves the two triangles of a quad.
    struct Case {
        const char* what;
        std::vector<Vector3> corners;
        size_t keptTriangles;
        int addedVertices;
    } cases[] = {
        {"above", {{0, 1, 0}, {1, 2, 0}, {2, 1, 0}}, 1, 0},
        {"below", {{0, -1, 0}, {1, -2, 0}, {2, -1, 0}}, 0, 0},
        {"lone corner above", {{0, -1, 0}, {1, 2, 0}, {2, -1, 0}}, 1, 2},
        {"lone corner below", {{0, 1, 0}, {1, -2, 0}, {2, 1, 0}}, 2, 2},
        // A corner on the plane: one crossing only, no split; the far corner above keeps it.
        {"corner on the plane", {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}}, 1, 0},
        {"corner on the plane, far corner below", {{0, 0, 0}, {1, 1, 0}, {2, -3, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        engine::Mesh mesh = triangleMesh(c.corners);
        MeshClipFunctions::Cut(mesh, engine::Matrix4x4(1.f), M_Plane(0, engine::IdentityQuaternion()));
        EXPECT_EQ(mesh.triangles().size(), 3 * c.keptTriangles) << c.what;
        EXPECT_EQ(mesh.vertexCount(), 3 + c.addedVertices) << c.what;
        // What a split leaves lies wholly above the plane.
        if (c.addedVertices > 0) {
            // Checked only after a split, because a triangle kept whole may still reach below the
            // plane.
            for (int index : mesh.triangles()) EXPECT_GE(mesh.vertices()[static_cast<size_t>(index)].y, -1e-6) << c.what;
        }
    }
}

TEST(ClipperTest, TheSplitKeepsTheWinding) {
    engine::Mesh mesh = triangleMesh({{0, 1, 0}, {1, -2, 0}, {2, 1, 0}});
    // The direction of this cross product shows which way the triangle faces. A part wound the
    // other way would face backwards and vanish under back-face culling.
    const Vector3 before = engine::Cross(mesh.vertices()[1] - mesh.vertices()[0], mesh.vertices()[2] - mesh.vertices()[0]);
    MeshClipFunctions::Cut(mesh, engine::Matrix4x4(1.f), M_Plane(0, engine::IdentityQuaternion()));
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 n = engine::Cross(v[static_cast<size_t>(t[i + 1])] - v[static_cast<size_t>(t[i])],
                                        v[static_cast<size_t>(t[i + 2])] - v[static_cast<size_t>(t[i])]);
        EXPECT_GT(engine::Dot(n, before), 0);
    }
}

TEST(ClipperTest, AMeshWithoutTextureCoordinatesGetsNone) {
    engine::Mesh mesh = triangleMesh({{0, -1, 0}, {1, 2, 0}, {2, -1, 0}}, false);
    MeshClipFunctions::Cut(mesh, engine::Matrix4x4(1.f), M_Plane(0, engine::IdentityQuaternion()));
    EXPECT_TRUE(mesh.uv().empty());
    // Three original normals and two from the split, so normals are still extended when there are
    // no texture coordinates.
    EXPECT_EQ(mesh.normals().size(), 5u);
}

TEST(ClipperTest, TheSplitPassStopsAfterIndex10000ButTheFilterGoesOn) {
    std::vector<Vector3> corners;
    const int count = 2000;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) * 3;
        corners.insert(corners.end(), {{x, 1, 0}, {x + 1, -2, 0}, {x + 2, 1, 0}});
    }
    engine::Mesh mesh = triangleMesh(corners);
    MeshClipFunctions::Cut(mesh, engine::Matrix4x4(1.f), M_Plane(0, engine::IdentityQuaternion()));
    // Each split puts nine indices where there were three; the walk ends past 10000.
    const int splits = 10000 / 9 + 1;
    EXPECT_EQ(mesh.vertexCount(), 3 * count + 2 * splits);
    // Split triangles keep their two upper parts; unsplit ones cross the plane
    // with their farthest corner below, and go.
    EXPECT_EQ(mesh.triangles().size(), static_cast<size_t>(3 * 2 * splits));
}

TEST(ClipperTest, CrossingsAreFoundInEdgeOrder) {
    M_Plane plane(0, engine::IdentityQuaternion());
    // Only the first corner is below the plane, so the two edges that meet there are crossed, each
    // halfway along.
    ContactInfo info = plane.getContactInfo({0, -1, 0}, {0, 1, 0}, {2, 1, 0});
    ASSERT_TRUE(info.hasCollide());
    // Edges are tried as (p0, p1), (p2, p0), (p1, p2).
    EXPECT_EQ(info._collideInfos[0].first._v0, Vector3(0, -1, 0));
    // The second edge runs from p2 to p0, so its first end is p2. Its crossing is the midpoint of
    // (2, 1, 0) and (0, -1, 0), which is (1, 0, 0).
    EXPECT_EQ(info._collideInfos[1].first._v0, Vector3(2, 1, 0));
    EXPECT_NEAR(info.Ks[0].second, 0.5f, 1e-6);
    EXPECT_NEAR(info.Ks[1].second, 0.5f, 1e-6);
    EXPECT_EQ(info._collideInfos[1].second, Vector3(1, 0, 0));
    // The corner both crossed edges share is the one that stands alone on its side of the plane.
    EXPECT_EQ(info._collideInfos[0].first.commonVec3(info._collideInfos[1].first), Vector3(0, -1, 0));
}

TEST(ClipperTest, TheComponentCutsOnceOnTheNextFrame) {
    testsupport::TestWorld tw;
    // The templates must be registered before the piece can be instantiated by name.
    towertemplates::RegisterTowerTemplates();
    engine::GameObject* piece = engine::Instantiate(towertemplates::kPillarPiece);
    piece->transform()->setPosition({0, -105, 0});
    auto* clip = piece->AddComponent<MeshClipFunctions>();
    clip->SetPlane(-100, engine::IdentityQuaternion());
    auto* filter = piece->GetComponent<engine::MeshFilter>();
    // SetPlane only stores the plane, so the mesh is still whole until the next frame.
    EXPECT_EQ(filter->mesh()->triangles().size(), 48u * 3);
    tw.step(1);
    // The stored plane is cleared by the cut, which keeps later frames from cutting again.
    EXPECT_FALSE(clip->_CutPlane.has_value());
    EXPECT_EQ(filter->mesh()->triangles().size(), 72u * 3);
    // The shared mesh of the other pieces is untouched.
    EXPECT_EQ(towertemplates::PillarMesh()->triangles().size(), 48u * 3);
    tw.step(1);
    EXPECT_EQ(filter->mesh()->triangles().size(), 72u * 3);
}
