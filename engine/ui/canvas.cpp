/*
 * Ties canvases to the UI system and works out their scale. A canvas going live marks its
 * RectTransform and registers with the system; a nested canvas finds such a mark by walking up its
 * parents. The scale comes from an enabled CanvasScaler, which compares the screen with a
 * reference size.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_internal.h"

namespace engine {

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

float Canvas::scaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->scaleFactor();
    return 1.f;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that a canvas does not count itself. A canvas clears its canvas_
    // mark when it stops being live, so it no longer makes those below it nested.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* rt = RectTransform::Of(t); rt && rt->canvas_) return false;
    return true;
}

void Canvas::ForceUpdateCanvases() {
    ui_detail::UISystem::get().layoutPass(true);
}

void Canvas::onLiveChanged(bool live) {
    auto& ui = ui_detail::UISystem::get();
    RectTransform* rt = rectTransform();
    if (live) {
        if (!rt) {
            log::error("Canvas on '" + name() + "' needs a RectTransform; it is not drawn");
            return;
        }
        rt->canvas_ = this;
        ui.addCanvas(this);
        // Sized at once, so what the scene builds under it can read real rects.
        if (isRootCanvas()) ui_detail::UISystem::driveRootCanvas(this);
    } else {
        if (rt && rt->canvas_ == this) rt->canvas_ = nullptr;
        ui.removeCanvas(this);
    }
}

float CanvasScaler::scaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                          referenceResolution_, match_);
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen, const Vector2& reference, float match) {
    // Negated so that NaN sizes also give 1 and never reach the logarithms.
    if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1.f;
    // Averaging in log space keeps the factor symmetric: doubling one side
    // and halving the other at 0.5 gives 1, not 1.25.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // A 1600x600 screen against 800x600 at match 0.5 has logs 1 and 0, which blend to 0.5, a
    // factor of about 1.41.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

}  // namespace engine
