/*
 * Keeps a rect's anchored position and its Transform's local position in step. The local position
 * can also be written directly, so lastLocal_ remembers the value last matched, and a difference
 * means anchored_ is stale. Changes to anchors, pivot or size follow a fixed order: sync the
 * subtree under the old geometry, change the fields, then apply the new geometry back down the
 * subtree.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/ui_internal.h"

namespace engine {

// Sizes depend on the parent's size, so this recurses up through the RectTransform parents.
// Without one, the default geometry is returned.
RectTransform::ParentGeometry RectTransform::parentGeometry() const {
    ParentGeometry g;
    if (auto* p = RectTransform::Of(parent())) {
        g.size = p->sizeIn(p->parentGeometry());
        g.pivot = p->pivot_;
    }
    return g;
}

// The point that anchored_ is measured from, in the parent's space, whose origin is the parent's
// pivot. For a 200 by 100 parent with a centred pivot and both anchors at (0, 1), it is (-100,
// 50), the top-left corner. With spread anchors the pivot picks the point between them.
Vector2 RectTransform::anchorReference(const ParentGeometry& p) const {
    Vector2 parentMin = -p.pivot * p.size;
    return parentMin + p.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::syncFromLocal(const ParentGeometry& p) const {
    Vector3 l = localPosition();
    if (l.x == lastLocal_.x && l.y == lastLocal_.y) return;
    anchored_ = Vector2(l.x, l.y) - anchorReference(p);
    lastLocal_ = Vector2(l.x, l.y);
}

// Descendants are included because a direct move of a child must be converted with the parent size
// in force when it was made.
void RectTransform::syncSubtree(const ParentGeometry& p) const {
    syncFromLocal(p);
    ParentGeometry mine{sizeIn(p), pivot_};
    for (Transform* c : children())
        if (auto* rc = RectTransform::Of(c)) rc->syncSubtree(mine);
}

void RectTransform::applyToLocal(const ParentGeometry& p) {
    Vector2 want = anchorReference(p) + anchored_;
    Vector3 l = localPosition();
    // Only x and y are driven, so z is carried over.
    if (l.x != want.x || l.y != want.y) setLocalPosition({want.x, want.y, l.z});
    // Recording the written value stops the next sync from taking it for an outside move.
    lastLocal_ = want;
}

void RectTransform::applySubtree(const ParentGeometry& p) {
    applyToLocal(p);
    ParentGeometry mine{sizeIn(p), pivot_};
    for (Transform* c : children())
        if (auto* rc = RectTransform::Of(c)) rc->applySubtree(mine);
}

// Must run before any field changes, since afterwards the old geometry can no longer be computed.
void RectTransform::beginGeometryChange() const {
    syncSubtree(parentGeometry());
}

void RectTransform::endGeometryChange() {
    applySubtree(parentGeometry());
    ui_detail::UISystem::get().invalidate();
}

void RectTransform::setDriven(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                              const Vector2& sizeDelta, const Vector2& anchoredPosition) {
    // Anchors, pivot and size affect descendants, while the anchored position moves only this
    // rect.
    bool shape =
        anchorMin != anchorMin_ || anchorMax != anchorMax_ || pivot != pivot_ || sizeDelta != sizeDelta_;
    Vector3 l = localPosition();
    bool written = l.x != lastLocal_.x || l.y != lastLocal_.y;
    // The common case in a layout pass: nothing to do, and no walk up the parents.
    if (!shape && !written && anchoredPosition == anchored_) return;
    ParentGeometry p = parentGeometry();
    syncFromLocal(p);
    // An outside write may have landed exactly on the wanted position, which shows only after the
    // sync.
    if (!shape && anchoredPosition == anchored_) return;
    if (shape) beginGeometryChange();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    anchored_ = anchoredPosition;
    // The parent geometry read earlier still holds, as nothing above this rect has changed.
    if (shape)
        applySubtree(p);
    else
        applyToLocal(p);
}

void RectTransform::setAnchorMin(const Vector2& v) {
    if (v == anchorMin_) return;
    beginGeometryChange();
    anchorMin_ = v;
    endGeometryChange();
}

void RectTransform::setAnchorMax(const Vector2& v) {
    if (v == anchorMax_) return;
    beginGeometryChange();
    anchorMax_ = v;
    endGeometryChange();
}

// The anchored position is kept, so the rect shifts: with coinciding anchors and width 100, moving
// the pivot from 0 to 0.5 moves the left edge 50 to the left.
void RectTransform::setPivot(const Vector2& v) {
    if (v == pivot_) return;
    beginGeometryChange();
    pivot_ = v;
    endGeometryChange();
}

void RectTransform::setSizeDelta(const Vector2& v) {
    if (v == sizeDelta_) return;
    beginGeometryChange();
    sizeDelta_ = v;
    endGeometryChange();
}

// Converts only when the Transform was moved since the last match, which avoids the walk up the
// parents otherwise.
Vector2 RectTransform::anchoredPosition() const {
    Vector3 l = localPosition();
    if (l.x != lastLocal_.x || l.y != lastLocal_.y) syncFromLocal(parentGeometry());
    return anchored_;
}

void RectTransform::setAnchoredPosition(const Vector2& v) {
    ParentGeometry p = parentGeometry();
    syncFromLocal(p);
    anchored_ = v;
    applyToLocal(p);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(const Vector3& v) {
    setAnchoredPosition({v.x, v.y});
    // Read again after the call above, which may have changed x and y.
    Vector3 l = localPosition();
    if (l.z != v.z) setLocalPosition({l.x, l.y, v.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

// Moves the lower-left corner and leaves the upper-right one in place. With width delta 100, pivot
// 0.5 and anchored x 50, raising the offset from 0 to 20 gives 80 and 60, so the right offset
// stays 100.
void RectTransform::setOffsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    if (offset == Vector2(0, 0)) return;
    beginGeometryChange();
    sizeDelta_ -= offset;
    anchored_ += offset * (Vector2(1, 1) - pivot_);
    endGeometryChange();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

// The mirror case keeps the lower-left corner: from the same start, raising the right offset from
// 100 to 120 gives width delta 120 and anchored x 60.
void RectTransform::setOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    if (offset == Vector2(0, 0)) return;
    beginGeometryChange();
    sizeDelta_ += offset;
    anchored_ += offset * pivot_;
    endGeometryChange();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    ParentGeometry p = parentGeometry();
    Vector2 sd = sizeDelta_;
    // The size delta is what is added to the span between the anchors. Under a parent 400 wide
    // with anchors 0 and 1, a size of 300 needs -100.
    sd[a] = size - p.size[a] * (anchorMax_[a] - anchorMin_[a]);
    setSizeDelta(sd);
}

Rect RectTransform::rect() const {
    Vector2 size = sizeIn(parentGeometry());
    // The rect is relative to its own pivot: width 100 with pivot 0.25 starts at -25.
    Vector2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    // Corners run bottom-left, top-left, top-right, bottom-right.
    const Vector2 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) out[i] = Vector3(m * Vector4(local[i].x, local[i].y, 0, 1));
}

// Tests the stored screen corners, not the current transform, and answers false while laidOut_ is
// unset.
bool RectTransform::ScreenContains(const Vector2& screenPoint) const {
    return laidOut_ && ui_detail::UISystem::quadContains(screenCorners_, screenPoint);
}

}  // namespace engine
