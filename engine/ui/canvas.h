#pragma once
// A canvas is the root of a screen-space UI. A root canvas (no canvas above
// it) drives its own RectTransform so that it covers the screen: size =
// screen / scale factor, its transform at the screen centre with a scale of
// the scale factor, so the UI's world space is screen pixels (y up). Canvases
// draw in ascending sortingOrder, ties in creation order; later ones are on
// top and take the pointer first. A canvas inside another canvas is part of
// its parent's drawing (its sortingOrder is not used).
//
// Frame: layout (layout groups, then every rect and its screen quad) runs in
// Phase::Layout, after deferred destruction and before render. Pointer events
// (clicks, scroll drags, scroll inertia) run in Phase::Animate, after Update
// and routines and before LateUpdate and destruction, against the rects that
// were on screen: a click on frame N calls its listeners on frame N, and what
// they destroy is gone before that frame's layout.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class CanvasScaler;

class Canvas : public Behaviour {
public:
    Canvas() : Behaviour(false) {}

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // The CanvasScaler's factor when the object has one, else 1.
    float scaleFactor() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Runs layout and the rect pass now (the scene builder, tests); the frame
    // does it by itself in Phase::Layout.
    static void ForceUpdateCanvases();

protected:
    void onLiveChanged(bool live) override;

private:
    friend class ui_detail::UISystem;
    int sortingOrder_ = 0;
    uint64_t serial_ = 0;
};

// Scales a canvas with the screen: the factor blends the width ratio and the
// height ratio to the reference resolution logarithmically (0 = width only,
// 1 = height only), so a screen twice as wide and half as tall at 0.5 keeps 1.
class CanvasScaler : public Behaviour {
public:
    CanvasScaler() : Behaviour(false) {}

    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const Vector2& r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }

    // For the current Screen size.
    float scaleFactor() const;
    // Screen and reference sizes at or below zero give 1.
    static float ScaleFactorFor(const Vector2& screen, const Vector2& reference, float match);

private:
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace engine
