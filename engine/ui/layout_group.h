#pragma once
// Layout groups place their active children in the layout pass (after
// deferred destruction, before render), so children destroyed this frame are
// gone and new ones take their slots. Placed children are anchored at the
// group's top-left corner (anchorMin = anchorMax = (0, 1)); their anchored
// positions have y at or below 0, growing downwards.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour {
public:
    const RectOffset& padding() const { return padding_; }
    void setPadding(const RectOffset& p) { padding_ = p; }
    // Where the block of children sits when the group has room to spare.
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a) { alignment_ = a; }

    // Places the children now (the layout pass calls it).
    virtual void SetLayout() = 0;

protected:
    LayoutGroup() : Behaviour(false) {}
    void onLiveChanged(bool live) override;
    RectTransform* rectTransform() const;
    // Active children with a RectTransform, in sibling order.
    std::vector<RectTransform*> layoutChildren() const;
    // Offset of a block of `required` units on an axis of a group of
    // `groupSize`, padding and alignment included.
    float startOffset(int axis, float required, const Vector2& groupSize) const;
    // Places a child with its top-left corner at pos (x right, y down from the
    // group's top-left corner); a null size keeps the child's own.
    static void placeChild(RectTransform* child, const Vector2& pos, const Vector2* size);

private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// Children stacked downwards, each keeping its own size.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    void SetLayout() override;

private:
    float spacing_ = 0;
};

// Cells of one size, filled row by row from the top-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(const Vector2& s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(const Vector2& s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { constraint_ = c; }
    // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }
    void SetLayout() override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
