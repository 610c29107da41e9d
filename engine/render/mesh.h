#pragma once
// Mesh data as the game edits it: whole arrays read, changed and written
// back. Meshes are shared through shared_ptr; a MeshFilter hands out its own
// copy on first use of mesh() (see renderer.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box given by centre and half size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};
    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const Vector3& p);
    bool Contains(const Vector3& p) const;
    bool operator==(const Bounds& o) const = default;
};

class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    // A deep copy; the copy's name gets " (Instance)" like any per-object copy.
    std::shared_ptr<Mesh> Clone() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // A new vertex count resizes the non-empty per-vertex arrays (uv,
    // normals, colours: kept prefix, zeros after). Fewer vertices than the
    // triangles reference drops the triangles with an error line: a mesh
    // never holds indices to vertices it does not have.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vector3> v);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Three indices per triangle. A list whose length is not a multiple of 3
    // or that names a missing vertex is refused with an error line.
    const std::vector<int>& triangles() const { return triangles_; }
    void setTriangles(std::vector<int> t);

    // Texture coordinates and normals: empty, or one per vertex (others are
    // refused with an error line).
    const std::vector<Vector2>& uv() const { return uv_; }
    void setUv(std::vector<Vector2> uv);
    const std::vector<Vector3>& normals() const { return normals_; }
    void setNormals(std::vector<Vector3> n);
    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> c);

    // Bounds are not kept up to date by setVertices (as in the engine the
    // game was made for): call RecalculateBounds after moving vertices.
    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    // Area-weighted smooth normals from the triangles; vertices that share a
    // position but not an index stay separate (so hard edges stay hard).
    // Front faces wind clockwise seen from the front: the face normal of
    // (a, b, c) is cross(b - a, c - a).
    void RecalculateNormals();
    void Clear();

    // Rises on every change, so a backend knows when to upload again.
    uint64_t version() const { return version_; }

  private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
