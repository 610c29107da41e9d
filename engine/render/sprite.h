#pragma once
// A picture cut from a texture: the UI image and sprite renderer draw it.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
  public:
    // rect in texture pixels (bottom-left origin); pivot normalised in the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
                                          const Vector4& border = {0, 0, 0, 0});
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // Pivot in pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    const Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Nine-slice borders in pixels: left, bottom, right, top.
    const Vector4& border() const { return border_; }
    // Size in world units (pixels / pixelsPerUnit).
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates of the rect: (uMin, vMin, uMax, vMax).
    Vector4 uvRect() const;

  private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.f;
    Vector4 border_{0, 0, 0, 0};
};

}  // namespace engine
