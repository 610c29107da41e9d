#pragma once
// The rectangle of a UI object inside its parent's rectangle. The anchors are
// fractions of the parent's rectangle; the anchored position places the pivot
// relative to the anchor point, and sizeDelta is what the size adds to the
// anchors' spread. The anchored position is the truth: the Transform's local
// position follows it (at once, and again in the layout pass when a parent
// changes size), and a local position written through the Transform (a tip
// moved with setLocalPosition, SetParent keeping the world pose) is read
// back into the anchored position the next time it is needed.
//
// Under a root canvas the world space of the UI is the screen in pixels,
// y up from the bottom-left corner, as the canvas drives its own transform.
#include <typeinfo>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class Canvas;
class Graphic;
class Button;
class ScrollRect;
class LayoutGroup;
namespace ui_detail {
class UISystem;
}

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vector2& v);
    Vector2 pivot() const { return pivot_; }
    void setPivot(const Vector2& v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& v);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(const Vector3& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const Vector2& v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void setOffsetMax(const Vector2& v);
    // Keeps the anchors and the pivot's place, changes the size on one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local units with the pivot at the origin.
    Rect rect() const;

    // Fresh world corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    // From the last layout pass that placed this object (hidden objects are
    // skipped): the screen quad (same corner order) and its bounding box in
    // pixels, y up. laidOut() is false until a pass has placed it.
    bool laidOut() const { return laidOut_; }
    Rect screenRect() const { return screenRect_; }
    const Vector2* screenCorners() const { return screenCorners_; }
    bool ScreenContains(const Vector2& screenPoint) const;

    // The transform as a RectTransform, or null (cheaper than dynamic_cast
    // in the layout pass, which asks it of every node).
    static RectTransform* Of(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }

private:
    friend class ui_detail::UISystem;
    friend class Canvas;
    friend class Graphic;
    friend class Button;
    friend class ScrollRect;
    friend class LayoutGroup;

    struct ParentGeometry {
        Vector2 size{0, 0};
        Vector2 pivot{0.5f, 0.5f};
    };
    ParentGeometry parentGeometry() const;
    Vector2 sizeIn(const ParentGeometry& p) const { return p.size * (anchorMax_ - anchorMin_) + sizeDelta_; }
    Vector2 anchorReference(const ParentGeometry& p) const;
    // Reads a local position written through the Transform into the anchored position.
    void syncFromLocal(const ParentGeometry& p) const;
    void syncSubtree(const ParentGeometry& p) const;
    // Writes the local position the anchored position asks for.
    void applyToLocal(const ParentGeometry& p);
    void applySubtree(const ParentGeometry& p);
    // Before and after a change of size or pivot: children keep their anchored places.
    void beginGeometryChange() const;
    void endGeometryChange();
    // Layout groups and canvases: sets every field at once, children follow.
    void setDriven(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                   const Vector2& sizeDelta, const Vector2& anchoredPosition);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchored_{0, 0};
    mutable Vector2 lastLocal_{0, 0};

    // Components of this object that the UI passes look for (set while live).
    Canvas* canvas_ = nullptr;
    Graphic* graphic_ = nullptr;
    Button* button_ = nullptr;
    ScrollRect* scrollRect_ = nullptr;
    LayoutGroup* layoutGroup_ = nullptr;

    // Written by the layout pass.
    bool laidOut_ = false;
    Rect screenRect_;
    Vector2 screenCorners_[4]{};
    uint64_t clipFrame_ = 0;
};

}  // namespace engine
