/*
 * Builds sprites from a texture and a pixel rect, and turns that rect into texture coordinates for
 * drawing. The short Create works out a full-texture rect and hands over to the long one, which
 * does the checking. Bad input is logged and corrected, so both return a sprite in every case.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->rect_ = rect;
    if (texture) {
        s->name_ = texture->name();
        // A rect outside its texture would sample beyond the image.
        Rect inside;
        inside.x = std::clamp(rect.x, 0.f, static_cast<float>(texture->width()));
        inside.y = std::clamp(rect.y, 0.f, static_cast<float>(texture->height()));
        // The far edge is clamped first and the near edge subtracted. On a 64 pixel wide texture,
        // x -8 with width 40 ends at 32, leaving x 0 and width 32; a rect wholly outside shrinks
        // to zero size.
        inside.width = std::clamp(rect.xMax(), inside.x, static_cast<float>(texture->width())) - inside.x;
        inside.height = std::clamp(rect.yMax(), inside.y, static_cast<float>(texture->height())) - inside.y;
        if (!(inside == rect)) {
            log::error("Sprite: rect outside texture '" + texture->name() + "'; clipped to it");
            s->rect_ = inside;
        }
    }
    s->texture_ = std::move(texture);
    s->pivot_ = pivot;
    // size() divides by this value.
    if (pixelsPerUnit <= 0) {
        log::warning("Sprite: pixelsPerUnit must be positive; 100 used");
        pixelsPerUnit = 100.f;
    }
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    Rect r;
    if (texture) r = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), r);
}

Vector4 Sprite::uvRect() const {
    if (!texture_) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

}  // namespace engine
