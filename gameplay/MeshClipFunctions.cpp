/*
 * Cuts a triangle mesh at a plane in two passes, split and filter, and keeps what lies above. A
 * plane given to SetPlane waits until Update takes it out and runs the cut; the member Cut also
 * moves the scene's "Plane" marker before it passes the filter's mesh to the static Cut. There
 * getContactInfo finds where each triangle meets the plane, working in the plane's frame and
 * answering in world space. Vertices, uv and normals are copied out, grow side by side as
 * triangles are split, and go back into the mesh at the end.
 */
#include "gameplay/MeshClipFunctions.h"

#include <array>
#include <vector>

#include "engine/render/renderer.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// A difference of kEpsilon on a single axis is enough. At usual coordinates that is finer than a
// float can resolve, so in practice only equal points count as the same.
bool differs(const Vector3& a, const Vector3& b) {
    const float e = static_cast<float>(MeshClipFunctions::kEpsilon);
    return std::fabs(a.x - b.x) >= e || std::fabs(a.y - b.y) >= e || std::fabs(a.z - b.z) >= e;
}

}  // namespace

// The edges are listed twice in the same order and direction: in the plane's frame, where a
// crossing is a plain test on y, and in world space, where the caller matches the ends to its
// corners. The fraction k found in the frame holds for the world edge too, because a rotation
// keeps proportions along a line.
ContactInfo M_Plane::getContactInfo(const Vector3& p0, const Vector3& p1, const Vector3& p2) const {
    const engine::Quaternion inv = glm::inverse(rotation);
    const Vector3 q0 = inv * p0, q1 = inv * p1, q2 = inv * p2;
    const Line frameEdges[3] = {Line(q0, q1), Line(q2, q0), Line(q1, q2)};
    const Line worldEdges[3] = {Line(p0, p1), Line(p2, p0), Line(p1, p2)};
    ContactInfo info;
    Vector3 found[2] = {Vector3(0), Vector3(0)};
    for (int e = 0; e < 3; ++e) {
        Vector3 point;
        float k;
        if (!frameEdges[e].getColide(Y, point, k)) continue;
        if (e == 1 && !differs(point, found[0])) continue;
        // The third edge is skipped once two crossings are known, which also keeps `found` within
        // its two slots.
        if (e == 2 && (info._collideInfos.size() >= 2 || !differs(point, found[0]) || !differs(point, found[1])))
            continue;
        found[info._collideInfos.size()] = point;
        info._collideInfos.emplace_back(worldEdges[e], rotation * point);
        info.Ks.emplace_back(worldEdges[e], k);
    }
    return info;
}

void MeshClipFunctions::Update() {
    if (!_CutPlane) return;
    M_Plane plane = *_CutPlane;
    // Emptied before the cut, so one SetPlane gives one cut; the plane lives on in the local copy.
    _CutPlane.reset();
    Cut(plane);
}

void MeshClipFunctions::Cut(const M_Plane& plane) {
    if (engine::GameObject* marker = engine::GameObject::Find("Plane")) {
        marker->transform()->setPosition(plane.rotation * Vector3(0, plane.Y, 0));
        marker->transform()->setRotation(plane.rotation);
    }
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) return;
    Cut(*filter->mesh(), transform()->localToWorldMatrix(), plane);
}

void MeshClipFunctions::Cut(engine::Mesh& mesh, const engine::Matrix4x4& toWorld, const M_Plane& plane) {
    std::vector<Vector3> vertices = mesh.vertices();
    std::vector<int> triangles = mesh.triangles();
    std::vector<Vector2> uv = mesh.uv();
    std::vector<Vector3> normals = mesh.normals();
    const bool hasUv = !uv.empty();
    const bool hasNormals = !normals.empty();
    const engine::Matrix4x4 toLocal = glm::inverse(toWorld);
    // Captures the vertices by reference, so the filter pass can also place the ones that the
    // split pass appends.
    auto world = [&](int index) { return Vector3(toWorld * engine::Vector4(vertices[static_cast<size_t>(index)], 1)); };
    // A normal list shorter than the vertex list yields zero normals instead of a read past its
    // end.
    auto normalAt = [&](int index) {
        return static_cast<size_t>(index) < normals.size() ? normals[static_cast<size_t>(index)] : Vector3(0);
    };

    // Split pass: the walk skips the three triangles it makes.
    size_t i = 0;
    // The size is read anew on each turn because a split turns three indices into nine. The index
    // moves in multiples of 3, so a triangle at 9999 is still split and one at 10002 is not.
    while (i <= kSplitLimit && i + 2 < triangles.size()) {
        const int corners[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
        const Vector3 worldCorner[3] = {world(corners[0]), world(corners[1]), world(corners[2])};
        ContactInfo info = plane.getContactInfo(worldCorner[0], worldCorner[1], worldCorner[2]);
        if (!info.hasCollide()) {
            i += 3;
            continue;
        }
        // The contact info carries world points, not indices, so corners are found again by
        // position; -1 means that none is close enough.
        auto cornerOf = [&](const Vector3& p) {
            for (int c = 0; c < 3; ++c)
                if (Line::SamePoint(worldCorner[c], p)) return c;
            return -1;
        };
        // The new vertex of one crossing edge, with its uv and normal.
        int added[2];
        int edgeCorners[2][2];
        for (int n = 0; n < 2; ++n) {
            const Line& edge = info._collideInfos[static_cast<size_t>(n)].first;
            const float k = info.Ks[static_cast<size_t>(n)].second;
            const int c0 = cornerOf(edge._v0), c1 = cornerOf(edge._v1);
            edgeCorners[n][0] = c0;
            edgeCorners[n][1] = c1;
            const Vector3 point = info._collideInfos[static_cast<size_t>(n)].second;
            added[n] = static_cast<int>(vertices.size());
            vertices.push_back(Vector3(toLocal * engine::Vector4(point, 1)));
            // An end that matches no corner still adds a zero uv and normal, so these lists stay
            // in step with the new vertex.
            if (c0 < 0 || c1 < 0) {
                if (hasUv) uv.emplace_back(0, 0);
                if (hasNormals) normals.emplace_back(0, 0, 0);
                continue;
            }
            const int i0 = corners[c0], i1 = corners[c1];
            if (hasUv) {
                const Vector2 u0 = uv[static_cast<size_t>(i0)], u1 = uv[static_cast<size_t>(i1)];
                // k runs from the edge's first end to its second. For ends at heights 1 and 5 and
                // a plane at 2, k is (2 - 1) / (5 - 1) = 0.25, so the new uv is a quarter of the
                // way from u0 to u1. The normal below is blended in the same way.
                uv.push_back(u0 + k * (u1 - u0));
            }
            if (hasNormals) {
                const Vector3 n0 = normalAt(i0), n1 = normalAt(i1);
                normals.push_back(n0 + k * (n1 - n0));
            }
        }

        // The corner both crossing edges share stands alone on its side.
        const Line& l1 = info._collideInfos[0].first;
        const Line& l2 = info._collideInfos[1].first;
        const int lone = cornerOf(l1.commonVec3(l2));
        // The new vertex on the edge between corners x and y.
        auto onEdge = [&](int x, int y) {
            for (int n = 0; n < 2; ++n)
                if ((edgeCorners[n][0] == x && edgeCorners[n][1] == y) ||
                    (edgeCorners[n][0] == y && edgeCorners[n][1] == x))
                    return added[n];
            return -1;
        };
        const int a = corners[0], b = corners[1], c = corners[2];
        std::array<int, 9> nine;
        bool split = true;
        // Each case makes the lone corner's tip and two triangles for the four-sided rest. All
        // nine indices keep the turning direction of a, b, c, so the pieces face the same way as
        // the original. With b alone, the rest is a, xab, xbc, c, divided along a to xbc.
        if (lone == 1 && onEdge(0, 1) >= 0 && onEdge(1, 2) >= 0) {
            const int xab = onEdge(0, 1), xbc = onEdge(1, 2);
            nine = {a, xab, xbc, xbc, xab, b, a, xbc, c};
        } else if (lone == 2 && onEdge(1, 2) >= 0 && onEdge(2, 0) >= 0) {
            const int xbc = onEdge(1, 2), xca = onEdge(2, 0);
            nine = {a, b, xbc, xca, xbc, c, xca, a, xbc};
        } else if (lone == 0 && onEdge(0, 1) >= 0 && onEdge(2, 0) >= 0) {
            const int xab = onEdge(0, 1), xca = onEdge(2, 0);
            nine = {a, xab, xca, xab, b, c, c, xca, xab};
        } else {
            split = false;
        }
        // The triangle stays whole and the filter pass judges it by its farthest corner. The two
        // vertices added for it remain in the list, with no triangle using them.
        if (!split) {
            i += 3;
            continue;
        }
        triangles.erase(triangles.begin() + static_cast<std::ptrdiff_t>(i),
                        triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
        triangles.insert(triangles.begin() + static_cast<std::ptrdiff_t>(i), nine.begin(), nine.end());
        i += 9;
    }

    // Filter pass: a triangle stays when its farthest corner is above the plane.
    std::vector<int> kept;
    kept.reserve(triangles.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        // Corners made by the split lie on the plane, where rounding could give them either sign,
        // so the corner farthest from it decides. Heights 0, 0 and 2 keep the triangle, 0, 0 and
        // -3 remove it, and one lying flat on the plane goes too.
        float decisive = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const float d = plane.distance(world(triangles[t + static_cast<size_t>(corner)]));
            if (corner == 0 || std::fabs(d) > std::fabs(decisive)) decisive = d;
        }
        if (decisive > engine::Mathf::Epsilon) kept.insert(kept.end(), triangles.begin() + t, triangles.begin() + t + 3);
    }

    // The kept triangles refer to the appended vertices, so the longer vertex list goes in first.
    // Vertices of removed triangles stay in the mesh unused.
    mesh.setVertices(std::move(vertices));
    mesh.setTriangles(std::move(kept));
    if (hasUv) mesh.setUv(std::move(uv));
    if (hasNormals) mesh.setNormals(std::move(normals));
}
