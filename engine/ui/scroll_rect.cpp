/*
 * Moves a content rectangle inside a view: pointer steps become content positions, edges stretch
 * and spring back, and scrolling converts to and from a 0..1 position. Nearly all of it rests on
 * bounds(), which measures both rectangles in the view's local space, and on calculateOffset(),
 * which tells how far the content must go back to cover the view. The UI system's event pass runs
 * the pointer steps first and lateUpdate() after them. While dragging, lateUpdate() samples
 * velocity_ from the positions the drag has set; after release it spends that velocity on the
 * glide.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/ui/ui_internal.h"

namespace engine {
namespace {

// How far overstretched content follows the pointer: less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize without passing it. In a view of 200, a stretch of 100 gives (1 - 1 /
    // 1.275) * 200, about 43, with the sign of the stretch.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           Mathf::Sign(overStretching);
}

// One step of a critically damped spring. The new speed is left in velocity, which the caller
// hands back on the next step. From 0 towards 10 at rest, with smoothTime 0.1 and dt 0.02, decay
// is about 0.67 and the result about 0.62.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // An elasticity of 0 is accepted by the setter and would divide by zero here.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target from either side; it then lands exactly on it and
    // stops.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollRect::onLiveChanged(bool live) {
    auto& ui = ui_detail::UISystem::get();
    auto* rt = RectTransform::Of(transform());
    if (live) {
        if (rt && !rt->scrollRect_) rt->scrollRect_ = this;
        ui.addScrollRect(this);
    } else {
        // Clears the slot only if it is ours: another ScrollRect on the same object may hold it.
        if (rt && rt->scrollRect_ == this) rt->scrollRect_ = nullptr;
        ui.removeScrollRect(this);
        dragging_ = false;
        velocity_ = {0, 0};
    }
    ui.invalidate();
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(transform());
}

// Returns false, with both outputs untouched, when there is no view or no content.
bool ScrollRect::bounds(Bounds& view, Bounds& content) const {
    RectTransform* vr = viewRect();
    RectTransform* c = content_.get();
    if (!vr || !c) return false;
    Rect r = vr->rect();
    view = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Matrix4x4 toView = vr->worldToLocalMatrix();
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
    // The corners go through the view's inverse matrix, so scaled or rotated content is measured
    // by its bounding box in view units.
    for (const Vector3& w : corners) {
        Vector4 p = toView * Vector4(w, 1);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = view.size()[a] - size[a];
        if (excess > 0) {
            // Shifts the centre so that the pivot side stays put. With pivot 1, a view of 300 and
            // content of 100, the centre drops by 100 and the top edge stays where it was.
            centre[a] -= excess * (pivot[a] - 0.5f);
            size[a] = view.size()[a];
        }
    }
    content = {centre - size * 0.5f, centre + size * 0.5f};
    return true;
}

Vector2 ScrollRect::calculateOffset(const Vector2& delta) const {
    Vector2 offset(0, 0);
    Bounds view, content;
    if (!bounds(view, content)) return offset;
    Vector2 lo = content.min + delta, hi = content.max + delta;
    if (horizontal_) {
        float minOffset = view.min.x - lo.x;
        float maxOffset = view.max.x - hi.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = view.min.y - lo.y;
        float maxOffset = view.max.y - hi.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller computed for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) c->setAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds view, content;
    if (!bounds(view, content)) return 0;
    if (content.size().x <= view.size().x || Mathf::Approximately(content.size().x, view.size().x))
        return view.min.x > content.min.x ? 1.f : 0.f;
    // The hidden part to the left over all that is hidden: view 0..100 and content -50..250 give
    // 50 / 200 = 0.25.
    return (view.min.x - content.min.x) / (content.size().x - view.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds view, content;
    if (!bounds(view, content)) return 0;
    if (content.size().y <= view.size().y || Mathf::Approximately(content.size().y, view.size().y))
        return view.min.y > content.min.y ? 1.f : 0.f;
    return (view.min.y - content.min.y) / (content.size().y - view.size().y);
}

void ScrollRect::setNormalizedPosition(const Vector2& v) {
    setNormalizedOnAxis(v.x, 0);
    setNormalizedOnAxis(v.y, 1);
}

void ScrollRect::setNormalizedOnAxis(float value, int axis) {
    Bounds view, content;
    RectTransform* c = content_.get();
    if (!c || !bounds(view, content)) return;
    float hidden = content.size()[axis] - view.size()[axis];
    // The reading solved for the content's edge: value 0.25 with 200 hidden puts it 50 before the
    // view's. The value is not clamped, so one outside 0..1 goes past the edge.
    float wantedMin = view.min[axis] - value * hidden;
    float move = wantedMin - content.min[axis];
    if (std::fabs(move) <= 0.01f) return;
    Vector2 a = c->anchoredPosition();
    a[axis] += move;
    c->setAnchoredPosition(a);
    // Otherwise the old glide would carry the content away from the place just set.
    velocity_[axis] = 0;
}

bool ScrollRect::screenToView(const Vector2& screen, Vector2& local) const {
    ui_detail::UISystem::Affine m;
    RectTransform* vr = viewRect();
    return vr && ui_detail::UISystem::get().screenAffine(vr, m) && m.invert(screen, local);
}

void ScrollRect::beginDrag(const Vector2& screenPoint) {
    RectTransform* c = content_.get();
    // On failure dragging_ is not set, which is how the event pass learns that no drag began.
    if (!c || !screenToView(screenPoint, pointerStartLocal_)) return;
    contentStartPosition_ = c->anchoredPosition();
    prevPosition_ = contentStartPosition_;
    dragging_ = true;
}

void ScrollRect::drag(const Vector2& screenPoint) {
    RectTransform* c = content_.get();
    Vector2 local;
    if (!dragging_ || !c || !screenToView(screenPoint, local)) return;
    // Measured from the start of the drag, not from the last step, so the stretch taken off below
    // does not add up from step to step.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = calculateOffset(position - c->anchoredPosition());
    position += offset;
    Bounds view, content;
    if (bounds(view, content)) {
        // The offset has already put the content back on its edge; this lets part of the stretch
        // through again. Pulled 100 too far in a view of 200, it ends about 43 past the edge.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::endDrag() {
    dragging_ = false;
}

void ScrollRect::lateUpdate(float dt) {
    RectTransform* c = content_.get();
    // Without elapsed time there is no velocity to sample, and the division by dt below needs it
    // positive.
    if (!c || dt <= 0) return;
    Vector2 offset = calculateOffset({0, 0});
    if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // Springs back from past the edge.
                float speed = velocity_[axis];
                position[axis] =
                    smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, a
                // speed of 1000 is about 367 after half a second, in however many steps.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
        Vector2 now = c->anchoredPosition();
        Vector2 newVelocity = (now - prevPosition_) / dt;
        // Blends the samples, so that one uneven frame does not decide the speed at release.
        velocity_ = Lerp(velocity_, newVelocity, dt * 10);
    }
    prevPosition_ = c->anchoredPosition();
}

}  // namespace engine
