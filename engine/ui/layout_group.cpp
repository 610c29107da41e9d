/*
 * Computes where a group's active children go and writes the result into their RectTransforms.
 * Each SetLayout measures its block of children, asks startOffset where the block begins, and
 * passes top-left positions to placeChild, which converts them to anchored positions. Positions
 * count down from the group's top edge until placeChild negates y.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_internal.h"

namespace engine {

void LayoutGroup::onLiveChanged(bool live) {
    auto* rt = rectTransform();
    if (!rt) return;
    if (live) {
        // The first live group on a rect holds the slot. A second one neither replaces it nor,
        // through the check below, clears it when switched off.
        if (!rt->layoutGroup_) rt->layoutGroup_ = this;
    } else if (rt->layoutGroup_ == this) {
        rt->layoutGroup_ = nullptr;
    }
}

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(transform());
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->children())
        if (auto* rc = RectTransform::Of(c); rc && rc->gameObject()->activeSelf()) out.push_back(rc);
    return out;
}

// The alignment's column or row becomes a factor of 0, 0.5 or 1 on the free space. For a group 200
// wide with padding 10 left and 30 right, a centred block of 60 leaves 100 free and starts at 10 +
// 50 = 60. If the block does not fit, the free space is negative, and centre or far alignment
// moves the start back past the padding.
float LayoutGroup::startOffset(int axis, float required, const Vector2& groupSize) const {
    float padded = required + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = groupSize[axis];
    int a = static_cast<int>(alignment_);
    float along = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + (available - padded) * along;
}

void LayoutGroup::placeChild(RectTransform* child, const Vector2& pos, const Vector2* size) {
    Vector2 sd = size ? *size : child->sizeDelta_;
    Vector2 pivot = child->pivot_;
    // With both anchors at the top-left corner, the anchored position is where the pivot lands. A
    // 100 by 50 child at (10, 20) with a centred pivot gets (60, -45). The pivot itself is kept.
    Vector2 anchored(pos.x + sd.x * pivot.x, -pos.y - sd.y * (1 - pivot.y));
    child->setDriven({0, 1}, {0, 1}, pivot, sd, anchored);
}

void VerticalLayoutGroup::SetLayout() {
    auto kids = layoutChildren();
    if (kids.empty()) return;
    // The empty check above matters here, because size() - 1 is unsigned and would wrap. Heights
    // 30 and 40 with spacing 10 make 80.
    float total = spacing_ * static_cast<float>(kids.size() - 1);
    for (RectTransform* k : kids) total += k->sizeDelta().y;
    // With room to spare the block is aligned; an overfull one starts at the top padding.
    Vector2 groupSize = rectTransform()->rect().size();
    float available = groupSize.y - static_cast<float>(padding().vertical());
    float y = total < available ? startOffset(1, total, groupSize) : static_cast<float>(padding().top);
    for (RectTransform* k : kids) {
        Vector2 size = k->sizeDelta();
        // Horizontal alignment is worked out per child from its own width, so children of
        // different widths line up by edge or centre.
        placeChild(k, {startOffset(0, size.x, groupSize), y}, nullptr);
        y += size.y + spacing_;
    }
}

void GridLayoutGroup::SetLayout() {
    auto kids = layoutChildren();
    if (kids.empty()) return;
    int n = static_cast<int>(kids.size());
    Rect r = rectTransform()->rect();
    auto fit = [](float space, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        // A row of k cells has only k - 1 gaps, so one gap is added to the space before dividing.
        // Space 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small slack keeps an
        // exact fit from rounding down, and one cell is always granted.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    int columns, rows;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            // Seven children in 3 columns need 3 rows. The setter keeps the count at 1 or more, so
            // the division is valid.
            rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(columns) - 0.001f));
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            columns = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(rows) - 0.001f));
            break;
        default:
            columns = fit(r.width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
            rows = fit(r.height - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
            break;
    }
    columns = std::max(columns, 1);
    // The aligned block covers only the columns in use: two children in a five-column grid are
    // centred as two cells.
    int usedColumns = std::clamp(columns, 1, n);
    int usedRows = std::clamp(rows, 1, std::max(1, (n + columns - 1) / columns));
    Vector2 required(
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y);
    Vector2 start(startOffset(0, required.x, r.size()), startOffset(1, required.y, r.size()));
    for (int i = 0; i < n; ++i) {
        // Filling goes row by row under every constraint: with 3 columns, child 4 lands in column
        // 1 of row 1. The cell size replaces the child's own.
        Vector2 slot(static_cast<float>(i % columns), static_cast<float>(i / columns));
        placeChild(kids[static_cast<size_t>(i)], start + (cellSize_ + spacing_) * slot, &cellSize_);
    }
}

}  // namespace engine
