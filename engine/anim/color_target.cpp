/*
 * Gives clips and fades one way to read and write a colour, whatever kind of component holds it.
 * colorTargetsOf walks an object, tests each component's type and records the matching Kind; get
 * and set later cast by that Kind without testing again.
 */
#include "engine/anim/color_target.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine::anim_detail {

Color ColorTarget::get() const {
    // A target may outlive its component; reading then gives the clear colour and writing does
    // nothing.
    Component* c = component_.get();
    if (!c) return Color::clear();
    switch (kind_) {
        case Kind::Graphic:
            return static_cast<Graphic*>(c)->color();
        case Kind::Sprite:
            return static_cast<SpriteRenderer*>(c)->color();
        case Kind::Material: {
            // Read the assigned material: no copy is needed just to look.
            auto m = static_cast<Renderer*>(c)->sharedMaterial();
            return m ? m->GetColor("_Color") : Color::clear();
        }
    }
    return Color::clear();
}

void ColorTarget::set(const Color& color) const {
    Component* c = component_.get();
    if (!c) return;
    switch (kind_) {
        case Kind::Graphic:
            static_cast<Graphic*>(c)->setColor(color);
            break;
        case Kind::Sprite:
            static_cast<SpriteRenderer*>(c)->setColor(color);
            break;
        case Kind::Material:
            // This renderer's own copy, so a shared material elsewhere keeps its colour.
            if (auto m = static_cast<Renderer*>(c)->material()) m->SetColor("_Color", color);
            break;
    }
}

namespace {
// Appends parents before their children, with at most one target per component. The sprite test
// precedes the general renderer test, so a sprite renderer is driven by its tint. Looking only at
// the shared material here avoids making a copy for a renderer that has no "_Color".
void collect(GameObject* go, bool includeChildren, std::vector<ColorTarget>& out) {
    for (auto& comp : go->components()) {
        Component* c = comp.get();
        if (dynamic_cast<Graphic*>(c))
            out.emplace_back(c, ColorTarget::Kind::Graphic);
        else if (dynamic_cast<SpriteRenderer*>(c))
            out.emplace_back(c, ColorTarget::Kind::Sprite);
        else if (auto* r = dynamic_cast<Renderer*>(c);
                 r && r->sharedMaterial() && r->sharedMaterial()->HasProperty("_Color"))
            out.emplace_back(c, ColorTarget::Kind::Material);
    }
    if (!includeChildren) return;
    for (Transform* child : go->transform()->children()) collect(child->gameObject(), true, out);
}
}  // namespace

std::vector<ColorTarget> colorTargetsOf(GameObject* go, bool includeChildren) {
    std::vector<ColorTarget> out;
    // A null object gives an empty list.
    if (go) collect(go, includeChildren, out);
    return out;
}

}  // namespace engine::anim_detail
