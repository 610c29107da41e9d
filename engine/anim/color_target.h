#pragma once
// What a colour or alpha animation writes to on one object: a UI graphic's
// colour, a sprite renderer's tint, or the "_Color" of another renderer's own
// material. Shared by clips and fade tweens.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine::anim_detail {

class ColorTarget {
public:
    enum class Kind { Graphic, Sprite, Material };
    ColorTarget(Component* c, Kind kind) : component_(c), kind_(kind) {}

    bool alive() const { return component_.get() != nullptr; }
    Color get() const;
    void set(const Color& c) const;

private:
    Ref<Component> component_;
    Kind kind_;
};

// The colour targets on this object, and below it when asked.
std::vector<ColorTarget> colorTargetsOf(GameObject* go, bool includeChildren);

}  // namespace engine::anim_detail
