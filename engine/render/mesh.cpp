/*
 * Keeps a mesh's arrays in step with each other as they are replaced whole. The vertex count is
 * the measure: indices and per-vertex arrays are checked against it, so vertices go in before the
 * rest. A refused array leaves the old one and the version as they were. Normals and bounds are
 * derived from the stored arrays only when their Recalculate methods are called.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

// Growing a span of 0 to 2 to take in 6 gives centre 3 and half size 3. A default box is a point
// at the origin, so growing it keeps the origin inside.
void Bounds::Encapsulate(const Vector3& p) {
    SetMinMax(glm::min(min(), p), glm::max(max(), p));
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>(*this);
    copy->name_ = name_ + " (Instance)";
    copy->version_ = 1;
    return copy;
}

namespace {
template <class T>
void resizeIfUsed(std::vector<T>& v, size_t n) {
    if (!v.empty()) v.resize(n, T{});
}
}  // namespace

void Mesh::setVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    size_t n = vertices_.size();
    resizeIfUsed(uv_, n);
    resizeIfUsed(normals_, n);
    resizeIfUsed(colors_, n);
    if (!triangles_.empty()) {
        // The highest index settles it, as setTriangles lets no negative one in. Cutting 4
        // vertices to 3 under triangles 0,1,2, 0,2,3 gives top 3, and both triangles go, even the
        // one that still fits.
        int top = *std::max_element(triangles_.begin(), triangles_.end());
        if (top >= static_cast<int>(n)) {
            log::error("Mesh '" + name_ + "': vertices cut below the triangles' indices; triangles dropped");
            triangles_.clear();
        }
    }
    ++version_;
}

void Mesh::setTriangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        log::error("Mesh '" + name_ + "': triangle list length " + std::to_string(t.size()) +
                   " is not a multiple of 3; ignored");
        return;
    }
    // Every index is checked before the move, so one bad index leaves the old list whole.
    for (int i : t)
        if (i < 0 || i >= vertexCount()) {
            log::error("Mesh '" + name_ + "': triangle index " + std::to_string(i) + " out of range (" +
                       std::to_string(vertexCount()) + " vertices); ignored");
            return;
        }
    triangles_ = std::move(t);
    ++version_;
}

namespace {
template <class T>
bool perVertex(const std::vector<T>& v, int vertexCount, const std::string& mesh, const char* what) {
    // Empty passes at any vertex count: it is how a caller removes the array.
    if (v.empty() || static_cast<int>(v.size()) == vertexCount) return true;
    log::error("Mesh '" + mesh + "': " + what + " count " + std::to_string(v.size()) + " differs from " +
               std::to_string(vertexCount) + " vertices; ignored");
    return false;
}
}  // namespace

void Mesh::setUv(std::vector<Vector2> uv) {
    if (!perVertex(uv, vertexCount(), name_, "uv")) return;
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::setNormals(std::vector<Vector3> n) {
    if (!perVertex(n, vertexCount(), name_, "normal")) return;
    normals_ = std::move(n);
    ++version_;
}

void Mesh::setColors(std::vector<Color> c) {
    if (!perVertex(c, vertexCount(), name_, "colour")) return;
    colors_ = std::move(c);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
    } else {
        Vector3 lo = vertices_[0], hi = vertices_[0];
        for (const Vector3& v : vertices_) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        bounds_.SetMinMax(lo, hi);
    }
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0));
    // Written as i + 2 because size() - 2 would wrap round on an empty list. The indices need no
    // check here: the setters keep them in range.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Unnormalised: its length is twice the area, which weights the sum.
        Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = Normalized(v);
    normals_ = std::move(n);
    ++version_;
}

// The name stays, and the version goes on rising instead of restarting, so the emptied mesh still
// shows as changed.
void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    normals_.clear();
    colors_.clear();
    bounds_ = Bounds();
    ++version_;
}

}  // namespace engine
