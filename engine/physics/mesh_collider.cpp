#include "engine/physics/mesh_collider.h"

#include <LinearMath/btConvexHullComputer.h>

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
    if (points.empty()) return {};
    btConvexHullComputer hull;
    hull.compute(&points[0].x, static_cast<int>(sizeof(Vector3)), static_cast<int>(points.size()), 0, 0);
    std::vector<Vector3> corners;
    corners.reserve(static_cast<size_t>(hull.vertices.size()));
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(physics_detail::toVec(hull.vertices[i]));
    return corners.empty() ? points : corners;
}

}  // namespace

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    setPoints(mesh_ ? mesh_->vertices() : std::vector<Vector3>{});
}

void MeshCollider::setPoints(std::vector<Vector3> points) {
    pieces_.clear();
    pieces_.push_back(std::move(points));
    cornersValid_ = false;
    shapeChanged();
}

void MeshCollider::setConvexPieces(std::vector<std::vector<Vector3>> pieces) {
    pieces_ = std::move(pieces);
    cornersValid_ = false;
    shapeChanged();
}

void MeshCollider::buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const {
    if (!cornersValid_) {
        corners_.clear();
        for (const auto& points : pieces_)
            if (!points.empty()) corners_.push_back(hullCorners(points));
        cornersValid_ = true;
        if (corners_.empty())
            log::warning("MeshCollider on '" + gameObject()->name() +
                         "' has no points; it collides with nothing");
    }
    std::vector<Vector3> scaled;
    for (const auto& corners : corners_) {
        scaled.clear();
        for (const Vector3& c : corners) scaled.push_back(c * scale);
        btConvexHullComputer shrunk;
        btScalar applied = shrunk.compute(&scaled[0].x, static_cast<int>(sizeof(Vector3)),
                                          static_cast<int>(scaled.size()), kHullMargin, 0.25f);
        auto shape = std::make_unique<btConvexHullShape>();
        if (applied > 0 && shrunk.vertices.size() >= 4) {
            for (int i = 0; i < shrunk.vertices.size(); ++i) shape->addPoint(shrunk.vertices[i], false);
            shape->setMargin(applied);
        } else {
            for (const Vector3& p : scaled) shape->addPoint(physics_detail::toBt(p), false);
            shape->setMargin(kFlatMargin);
        }
        shape->recalcLocalAabb();
        physics_detail::Piece piece;
        piece.shape = std::move(shape);
        out.push_back(std::move(piece));
    }
}

}  // namespace engine
