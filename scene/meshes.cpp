/*
 * Builds the ball and quad geometry in code. Each function fills its mesh on the first call and
 * hands out the same shared pointer afterwards, so a change made through it shows for every
 * holder.
 */
#include "scene/meshes.h"

#include <cmath>
#include <vector>

namespace scene::meshes {

std::shared_ptr<engine::Mesh> Sphere() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        constexpr int kRings = 12, kSegments = 20;
        std::vector<engine::Vector3> v, n;
        std::vector<engine::Vector2> uv;
        std::vector<int> t;
        for (int r = 0; r <= kRings; ++r) {
            const float phi = engine::Mathf::PI * static_cast<float>(r) / kRings;
            // The extra column repeats the first one's positions with u = 1 instead of 0; without
            // it the texture would run backwards across the seam.
            for (int s = 0; s <= kSegments; ++s) {
                const float theta = 2 * engine::Mathf::PI * static_cast<float>(s) / kSegments;
                const engine::Vector3 p(std::sin(phi) * std::sin(theta), std::cos(phi),
                                        std::sin(phi) * std::cos(theta));
                // On the unit sphere a point is its own normal, so only the position is halved.
                v.push_back(p * 0.5f);
                n.push_back(p);
                uv.emplace_back(static_cast<float>(s) / kSegments, 1.f - static_cast<float>(r) / kRings);
            }
        }
        const int row = kSegments + 1;
        for (int r = 0; r < kRings; ++r)
            for (int s = 0; s < kSegments; ++s) {
                // b lies one ring below a: r = 1, s = 2 gives a = 23, b = 44.
                const int a = r * row + s, b = a + row;
                t.insert(t.end(), {a, b, a + 1, a + 1, b, b + 1});
            }
        auto m = std::make_shared<engine::Mesh>("ball");
        m->setVertices(std::move(v));
        m->setTriangles(std::move(t));
        m->setNormals(std::move(n));
        m->setUv(std::move(uv));
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

}  // namespace scene::meshes

namespace scene::meshes {

std::shared_ptr<engine::Mesh> Quad() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>("quad");
        m->setVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        m->setNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        // Same corner order as the vertices: bottom left, bottom right, top right, top left.
        m->setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Counter-clockwise seen from -Z.
        m->setTriangles({0, 2, 1, 0, 3, 2});
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

}  // namespace scene::meshes
