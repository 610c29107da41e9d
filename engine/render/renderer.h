#pragma once
// What draws: the renderer base with its material slots, the mesh filter
// that holds an object's mesh, the mesh renderer and the sprite renderer.
//
// Shared against own materials: sharedMaterial() is whatever was assigned
// (often one material used by many renderers, so a change to it shows on all
// of them at once). material() gives this renderer its own copy of the
// assigned material on first use and returns that copy from then on; the
// copy no longer follows the shared one. Assigning with setMaterial or
// setSharedMaterial puts the given material in the slot as shared (a later
// material() copies it again). Meshes behave the same way in MeshFilter.
//
// Live renderers (object active, component enabled) are listed by the
// RenderServer (render_backend.h) for the backend to draw.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // Slot 0, or null when the renderer has no material.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of slot 0 (made on first use; null when empty).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Every slot as this renderer's own copy (copies made where not yet).
    std::vector<std::shared_ptr<Material>> materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> materials) {
        setSharedMaterials(std::move(materials));
    }

    // Within one render queue, higher draws later.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // World-space box around what this renderer draws.
    virtual Bounds bounds() const;

protected:
    Renderer() : Behaviour(false) {}
    void onLiveChanged(bool live) override;

private:
    friend class RenderServer;
    std::vector<std::shared_ptr<Material>> slots_;
    std::vector<bool> owned_;
    int sortingOrder_ = 0;
    // Where the render server lists it (-1: not listed), so a level of a
    // thousand pieces comes and goes without searching the list.
    int serverSlot_ = -1;
};

class MeshFilter : public Component {
public:
    // This object's own copy of the assigned mesh, made on first use (a new
    // empty mesh when none is assigned); the same copy from then on.
    std::shared_ptr<Mesh> mesh();
    void setMesh(std::shared_ptr<Mesh> m) { setSharedMesh(std::move(m)); }
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> m);

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    MeshFilter* filter() const { return GetComponent<MeshFilter>(); }
    Bounds bounds() const override;
};

// Draws a sprite as a quad in the object's XY plane, tinted by color().
// Starts with the shared default sprite material.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    Bounds bounds() const override;
    // The material every new sprite renderer starts with.
    static std::shared_ptr<Material> defaultMaterial();

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace engine
