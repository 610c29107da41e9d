#pragma once
// What a UI object draws: a colour and whether it takes pointer hits. One
// Graphic per object (a second one on the same object is ignored with an
// error). The object needs a RectTransform (GameObject::Create<RectTransform>).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // Hits on a graphic reach the Button or ScrollRect above it; one that is
    // not a target lets the pointer through to what lies beneath.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, null when there is none.
    Canvas* canvas() const;

protected:
    explicit Graphic(const Color& initial) : Behaviour(false), color_(initial) {}
    void onLiveChanged(bool live) override;

private:
    Color color_;
    bool raycastTarget_ = true;
    RectTransform* linkedTo_ = nullptr;
};

}  // namespace engine
