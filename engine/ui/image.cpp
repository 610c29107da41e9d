#include "engine/ui/image.h"

#include <cmath>

namespace engine {
namespace {

// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 borderPoint(float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 d(std::cos(a), std::sin(a));
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2(0.5f, 0.5f) + d * t;
}

std::vector<Vector2> quad(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

}  // namespace

void Image::setFillAmount(float v) {
    fillAmount_ = Mathf::Clamp01(v);
}

std::vector<Vector2> Image::FillShape() const {
    if (type_ == Type::Simple || fillAmount_ >= 1) return quad(0, 0, 1, 1);
    float f = fillAmount_;
    if (f <= 0) return {};
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            return fillOrigin_ == Right ? quad(1 - f, 0, 1, 1) : quad(0, 0, f, 1);
        case FillMethod::Vertical:
            return fillOrigin_ == Top ? quad(0, 1 - f, 1, 1) : quad(0, 0, 1, f);
        case FillMethod::Radial360:
            break;
    }
    // Start direction by origin (bottom, right, top, left); clockwise on
    // screen is a falling angle with y up.
    static constexpr float kStart[4] = {270, 0, 90, 180};
    float start = kStart[(fillOrigin_ % 4 + 4) % 4];
    float sweep = f * 360.f * (fillClockwise_ ? -1.f : 1.f);
    std::vector<Vector2> fan{{0.5f, 0.5f}, borderPoint(start)};
    // The square's corners crossed on the way keep the fan on its edges.
    float end = start + sweep;
    float step = fillClockwise_ ? -90.f : 90.f;
    float corner = fillClockwise_ ? std::floor((start - 45.f) / 90.f) * 90.f + 45.f
                                  : std::ceil((start - 45.f) / 90.f) * 90.f + 45.f;
    if (corner == start) corner += step;
    while (fillClockwise_ ? corner > end : corner < end) {
        fan.push_back(borderPoint(corner));
        corner += step;
    }
    fan.push_back(borderPoint(end));
    return fan;
}

}  // namespace engine
