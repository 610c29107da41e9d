#pragma once
// A picture: a sprite tinted by the colour, or a plain colour block when no
// sprite is set. A filled image shows only fillAmount of itself, cut
// horizontally, vertically or as a clock sweep. Hits cover the whole rect.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Image() : Graphic(Color::white()) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    // Shown in place of sprite while set; reads back the sprite in use.
    const std::shared_ptr<Sprite>& overrideSprite() const { return override_ ? override_ : sprite_; }
    void setOverrideSprite(std::shared_ptr<Sprite> s) { override_ = std::move(s); }
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite(); }

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v);
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool v) { fillClockwise_ = v; }

    // The visible part in rect-normalised coordinates (0..1, y up): a quad
    // for Simple and the straight fills, a fan whose first point is the
    // centre for Radial360. Empty when nothing shows.
    std::vector<Vector2> FillShape() const;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine
