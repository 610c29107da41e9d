#pragma once
// A collider made of convex hulls: one hull around a point set, or several
// (a concave piece cut into convex parts). All parts are one collider for
// events and queries. Points are in the collider's local space.
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    // One hull around the mesh's vertices, taken at this call: a later edit
    // of the mesh needs another call, as in the engine the game was made for.
    void setSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setPoints(std::vector<Vector3> points);
    void setConvexPieces(std::vector<std::vector<Vector3>> pieces);
    const std::vector<std::vector<Vector3>>& convexPieces() const { return pieces_; }

protected:
    void buildPieces(const Vector3& scale, std::vector<physics_detail::Piece>& out) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::vector<Vector3>> pieces_;
    // Each piece's hull corners, found once: a mesh repeats its corners for
    // every face, and rebuilding at a new scale only needs the corners.
};

}  // namespace engine
