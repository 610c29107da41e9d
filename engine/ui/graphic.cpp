/*
 * Links a live graphic and the RectTransform of its object through two pointers, graphic_ and
 * linkedTo_, which onLiveChanged sets and clears, and finds the canvas by walking up the parents.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_internal.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Graphic::onLiveChanged(bool live) {
    ui_detail::UISystem::get().invalidate();
    if (!live) {
        // A graphic refused as the second one has a null linkedTo_, so switching it off leaves the
        // first one's link alone.
        if (linkedTo_ && linkedTo_->graphic_ == this) linkedTo_->graphic_ = nullptr;
        linkedTo_ = nullptr;
        return;
    }
    RectTransform* rt = rectTransform();
    if (!rt) {
        log::error("UI graphic on '" + name() + "' needs a RectTransform; it is not drawn");
        return;
    }
    if (rt->graphic_ && rt->graphic_ != this) {
        log::error("'" + name() + "' already has a graphic; the second one is not drawn");
        return;
    }
    rt->graphic_ = this;
    linkedTo_ = rt;
}

}  // namespace engine
