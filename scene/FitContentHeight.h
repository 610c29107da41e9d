#pragma once
// Keeps a vertical list's height equal to its cells, so that its scroll view
// knows how far it can scroll; runs before the layout pass places the cells.
#include "engine/core/engine.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace scene {

class FitContentHeight : public engine::Behaviour {
public:
    void LateUpdate() override {
        auto* rt = engine::RectTransform::Of(transform());
        auto* group = GetComponent<engine::VerticalLayoutGroup>();
        if (!rt || !group) return;
        float height = static_cast<float>(group->padding().vertical());
        int shown = 0;
        for (engine::Transform* child : transform()->children()) {
            auto* cell = engine::RectTransform::Of(child);
            if (!cell || !child->gameObject()->activeSelf()) continue;
            height += cell->rect().height;
            ++shown;
        }
        if (shown > 1) height += group->spacing() * static_cast<float>(shown - 1);
        if (rt->sizeDelta().y != height)
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
};

}  // namespace scene
