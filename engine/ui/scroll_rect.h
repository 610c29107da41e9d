#pragma once
// A scroll view: dragging moves the content inside the viewport (the
// ScrollRect's own rect when no viewport is set), which clips what lies
// below it for drawing and for hits. A drag starts once the pointer has moved
// EventSystem::kDragThreshold pixels from the press, and then cancels the
// click of the button it started on. On release the content keeps its
// velocity and slows down (inertia); pulled past its edges it gives way with
// a rubber band and springs back. Movement runs on unscaled time. A drag
// starts on any raycast target inside the view: give the view itself an
// Image so that empty space between cells drags too.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Behaviour {
public:
    ScrollRect() : Behaviour(false) {}

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* rt) { content_ = rt; }
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* rt) { viewport_ = rt; }
    // The viewport, or this object's rect without one.
    RectTransform* viewRect() const;
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void setVertical(bool v) { vertical_ = v; }
    bool inertia() const { return inertia_; }
    void setInertia(bool v) { inertia_ = v; }
    // Share of the velocity left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float v) { decelerationRate_ = Mathf::Clamp01(v); }
    // Seconds the spring takes to pull overstretched content back.
    float elasticity() const { return elasticity_; }
    void setElasticity(float v) { elasticity_ = v < 0 ? 0 : v; }

    Vector2 velocity() const { return velocity_; }
    void setVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    // 0 = left / bottom edge of the content in view, 1 = right / top. Content
    // no larger than the view has nothing to scroll: it reads 0 (1 when it
    // sticks out below or left) and setting it does not move the content.
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void setNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedOnAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { setNormalizedOnAxis(v, 1); }

protected:
    void onLiveChanged(bool live) override;

private:
    friend class ui_detail::UISystem;
    struct Bounds {
        Vector2 min{0, 0}, max{0, 0};
        Vector2 size() const { return max - min; }
    };
    // Content and view rectangles in the view's local space; content no
    // larger than the view is widened to it around the content's pivot.
    bool bounds(Bounds& view, Bounds& content) const;
    Vector2 calculateOffset(const Vector2& delta) const;
    void setContentAnchoredPosition(Vector2 position);
    void setNormalizedOnAxis(float value, int axis);
    bool screenToView(const Vector2& screen, Vector2& local) const;

    // Pointer steps, called by the event pass.
    void beginDrag(const Vector2& screenPoint);
    void drag(const Vector2& screenPoint);
    void endDrag();
    void lateUpdate(float dt);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float elasticity_ = 0.1f;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
};

}  // namespace engine
