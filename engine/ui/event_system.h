#pragma once
// The pointer side of the UI and what the renderer reads. Hits go front to
// back: later canvases (higher sortingOrder) before earlier ones, and within
// a canvas later siblings and children before what they cover. Only live
// graphics with raycastTarget, inside the clip of every scroll viewport
// above them, take the pointer. The primary pointer and mouse button 0 come
// from engine/input.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;

// One graphic to draw, in drawing order (back to front).
struct UIDrawItem {
    Graphic* graphic = nullptr;  // valid until the next deferred destruction
    Vector2 corners[4]{};        // screen pixels, y up: bottom-left, top-left, top-right, bottom-right
    Rect clip;                   // screen pixels; meaningful when clipped
    bool clipped = false;
    float pixelsPerUnit = 1;  // screen pixels per local unit (font sizes, outlines)
    Vector2 size{0, 0};       // the rect's size in local units
    int canvasIndex = 0;      // position of its root canvas in drawing order
};

class EventSystem {
public:
    // Movement in pixels after which a press becomes a drag.
    static constexpr float kDragThreshold = 10.f;

    // Whether the primary pointer is over a UI raycast target now.
    static bool IsPointerOverGameObject();
    // The topmost raycast target's object at a screen point, or null.
    static GameObject* RaycastTop(const Vector2& screenPoint);

    // The last layout pass, back to front.
    static const std::vector<UIDrawItem>& drawList();
};

}  // namespace engine
