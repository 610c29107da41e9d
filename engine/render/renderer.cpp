/*
 * Ties renderers to the render server's live list, hands out materials and meshes, and works out
 * world bounds. Materials and meshes are shared until material(), materials() or mesh() is called;
 * the holder then swaps in its own clone and marks it owned, so later calls return the same one.
 * Setting a shared one clears that mark.
 */
#include "engine/render/renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_backend.h"

namespace engine {

Renderer::~Renderer() {
    // The server keeps raw pointers. Leaving twice does no harm, as a renderer not on the list is
    // ignored.
    RenderServer::removeRenderer(this);
}

void Renderer::onLiveChanged(bool live) {
    if (live)
        RenderServer::addRenderer(this);
    else
        RenderServer::removeRenderer(this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_[0];
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    // owned_ must stay as long as slots_, so both grow together. Slots after the first are left
    // alone.
    if (slots_.empty()) {
        slots_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        slots_[0] = std::move(m);
        owned_[0] = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (slots_.empty() || !slots_[0]) return nullptr;
    if (!owned_[0]) {
        // The clone takes the slot, so sharedMaterial() returns it too from now on.
        slots_[0] = slots_[0]->Clone();
        owned_[0] = true;
    }
    return slots_[0];
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_ = std::move(materials);
    owned_.assign(slots_.size(), false);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] && !owned_[i]) {
            slots_[i] = slots_[i]->Clone();
            owned_[i] = true;
        }
    // The vector is a copy: changing a material in it shows, but replacing an entry leaves the
    // slot as it was.
    return slots_;
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3(0));
}

namespace {
// The world box around a local box under a transform.
Bounds worldBox(const Bounds& local, const Matrix4x4& m) {
    Vector3 lo = local.min(), hi = local.max();
    Bounds out;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 takes hi.x, lo.y, hi.z. All eight are needed,
        // since a rotation can make any of them the outermost.
        Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        Vector3 w = Vector3(m * Vector4(corner, 1.f));
        if (first) {
            out = Bounds(w, Vector3(0));
            first = false;
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}
}  // namespace

// Never returns null: an empty filter gets a new mesh, which it owns from the start.
std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        owned_ = true;
    } else if (!owned_) {
        mesh_ = mesh_->Clone();
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = false;
}

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = filter();
    if (!f || !f->sharedMesh()) return Renderer::bounds();
    // Uses the bounds stored in the mesh, so moved vertices count only after RecalculateBounds.
    return worldBox(f->sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

SpriteRenderer::SpriteRenderer() {
    setSharedMaterial(defaultMaterial());
}

std::shared_ptr<Material> SpriteRenderer::defaultMaterial() {
    static auto* m = new std::shared_ptr<Material>(Material::Create(shaders::Sprite, "Sprites-Default"));
    return *m;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return Renderer::bounds();
    Vector2 size = sprite_->size();
    Vector2 pivot = sprite_->normalizedPivot();
    // Places the pivot at the object's origin: size 2 by 1 with pivot (0.5, 0) spans x from -1 to
    // 1 and y from 0 to 1.
    Vector3 lo(-pivot.x * size.x, -pivot.y * size.y, 0);
    Bounds local;
    local.SetMinMax(lo, lo + Vector3(size, 0));
    return worldBox(local, transform()->localToWorldMatrix());
}

}  // namespace engine
