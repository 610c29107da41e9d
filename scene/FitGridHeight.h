#pragma once
// Keeps a grid of a fixed column count as high as its rows of cells, so that its scroll view
// knows how far it can scroll; runs before the layout pass places the cells.
#include "engine/core/engine.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace scene {

class FitGridHeight : public engine::Behaviour {
public:
    void LateUpdate() override {
        auto* rt = engine::RectTransform::Of(transform());
        auto* grid = GetComponent<engine::GridLayoutGroup>();
        if (!rt || !grid) return;
        int shown = 0;
        for (engine::Transform* child : transform()->children())
            shown += engine::RectTransform::Of(child) && child->gameObject()->activeSelf();
        const int columns = grid->constraintCount();
        const int rows = (shown + columns - 1) / columns;
        float height =
            static_cast<float>(grid->padding().vertical()) + grid->cellSize().y * static_cast<float>(rows);
        if (rows > 1) height += grid->spacing().y * static_cast<float>(rows - 1);
        if (rt->sizeDelta().y != height)
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
};

}  // namespace scene
