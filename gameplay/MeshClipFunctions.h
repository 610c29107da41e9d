#pragma once
// Trims the mesh of its object once at a horizontal plane: triangles that
// cross the plane are split along it, and whatever then lies below is
// removed. The cut face stays open. Works on the object's own mesh copy, in
// its local space; the plane is given in world space.
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/mesh.h"
#include "gameplay/M_Plane.h"

class MeshClipFunctions : public engine::Behaviour {
public:
    static constexpr double kEpsilon = 1e-10;
    // The split pass stops after the triangle that starts at this index.
    static constexpr size_t kSplitLimit = 10000;

    // The cut happens on the next frame.
    void SetPlane(float y, const engine::Quaternion& rotation) { _CutPlane = M_Plane(y, rotation); }
    void Update() override;
    void Cut(const M_Plane& plane);
    // The same cut on a mesh placed by `toWorld`.
    static void Cut(engine::Mesh& mesh, const engine::Matrix4x4& toWorld, const M_Plane& plane);

    std::optional<M_Plane> _CutPlane;
};
