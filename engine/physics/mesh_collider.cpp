#include "engine/physics/mesh_collider.h"

#include <LinearMath/btConvexHullComputer.h>

#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

// Hull surfaces are shrunk by the collision margin Bullet adds back, so the
// collider's surface is where the points put it.
constexpr float kHullMargin = 0.02f;
// A flat or degenerate piece cannot shrink; it keeps a thin margin instead.
constexpr float kFlatMargin = 0.005f;

std::vector<Vector3> hullCorners(const std::vector<Vector3>& points) {
    btConvexHullComputer hull;
    hull.compute(&points[0].x, static_cast<int>(sizeof(Vector3)), static_cast<int>(points.size()), 0, 0);
    std::vector<Vector3> corners;
    corners.reserve(static_cast<size_t>(hull.vertices.size()));
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(physics_detail::toVec(hull.vertices[i]));
    return corners.empty() ? points : corners;
}

// A piece's hull at one scale: its corners shrunk by the margin Bullet adds.
struct ShrunkHull {
    std::vector<Vector3> points;
    Vector3 scale{1, 1, 1};
    std::vector<btVector3> corners;
    btScalar margin = kFlatMargin;
};

ShrunkHull computeHull(const std::vector<Vector3>& points, const Vector3& scale) {
    ShrunkHull h{points, scale, {}, kFlatMargin};
    std::vector<Vector3> scaled = hullCorners(points);
    for (Vector3& c : scaled) c *= scale;
    btConvexHullComputer shrunk;
    btScalar applied = shrunk.compute(&scaled[0].x, static_cast<int>(sizeof(Vector3)),
                                      static_cast<int>(scaled.size()), kHullMargin, 0.25f);
    if (applied > 0 && shrunk.vertices.size() >= 4) {
        for (int i = 0; i < shrunk.vertices.size(); ++i) h.corners.push_back(shrunk.vertices[i]);
        h.margin = applied;
    } else {
        for (const Vector3& p : scaled) h.corners.push_back(physics_detail::toBt(p));
    }
    return h;
}

size_t hashOf(const std::vector<Vector3>& points, const Vector3& scale) {
    size_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(points.data(), points.size() * sizeof(Vector3));
    mix(&scale, sizeof scale);
    return h;
}

// Every sector of every layer of one design has the same points: a level
// builds hundreds of pieces from a handful of shapes, so hulls are made once.
const ShrunkHull& cachedHull(const std::vector<Vector3>& points, const Vector3& scale) {
    constexpr size_t kMaxEntries = 4096;
    static std::unordered_multimap<size_t, ShrunkHull> cache;
    const size_t key = hashOf(points, scale);
    auto [it, end] = cache.equal_range(key);
    for (; it != end; ++it)
        if (it->second.scale == scale && it->second.points == points) return it->second;
    if (cache.size() >= kMaxEntries) cache.clear();
    return cache.emplace(key, computeHull(points, scale))->second;
}

}  // namespace

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    setPoints(mesh_ ? mesh_->vertices() : std::vector<Vector3>{});
}

void MeshCollider::setPoints(std::vector<Vector3> points) {
    pieces_.clear();
    pieces_.push_back(std::move(points));
    shapeChanged();
}

void MeshCollider::setConvexPieces(std::vector<std::vector<Vector3>> pieces) {
    pieces_ = std::move(pieces);
    shapeChanged();
}

void MeshCollider::buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const {
    bool any = false;
    for (const auto& points : pieces_) {
        if (points.empty()) continue;
        any = true;
        const ShrunkHull& hull = cachedHull(points, scale);
        auto shape = std::make_unique<btConvexHullShape>();
        for (const btVector3& c : hull.corners) shape->addPoint(c, false);
        shape->setMargin(hull.margin);
        shape->recalcLocalAabb();
        physics_detail::Piece piece;
        piece.shape = std::move(shape);
        out.push_back(std::move(piece));
    }
    if (!any)
        log::warning("MeshCollider on '" + gameObject()->name() +
                     "' has no points; it collides with nothing");
}

}  // namespace engine
