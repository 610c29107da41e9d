#pragma once
// The UI module's frame passes and registries (not for game code).
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class Canvas;
class Graphic;
class ScrollRect;

namespace ui_detail {

class UISystem {
public:
    static UISystem& get();

    void addCanvas(Canvas* c);
    void removeCanvas(Canvas* c);
    void addScrollRect(ScrollRect* s);
    void removeScrollRect(ScrollRect* s);
    // Something that changes what is drawn or hit came or went: the next hit
    // test places everything again first.
    void invalidate() { ++generation_; }

    // Sizes and places a root canvas's rect over the screen.
    static void driveRootCanvas(Canvas* canvas);
    // Layout groups (when asked), then every rect of every root canvas, and
    // the draw list.
    void layoutPass(bool runLayoutGroups);
    // Pointer press, drag, release and click; then scroll movement.
    void eventPass();
    Graphic* raycast(const Vector2& screenPoint);
    const std::vector<UIDrawItem>& drawList() const { return draw_; }

    // Local (rect) space to screen pixels, as a 2D affine map: screen = o + x * ax + y * ay.
    struct Affine {
        Vector2 o{0, 0}, ax{1, 0}, ay{0, 1};
        Vector2 apply(const Vector2& p) const { return o + ax * p.x + ay * p.y; }
        bool invert(const Vector2& screen, Vector2& local) const;
    };
    bool screenAffine(const RectTransform* rt, Affine& out) const;

    static bool quadContains(const Vector2 corners[4], const Vector2& p);

private:
    UISystem() = default;
    void ensureHooks();
    void reset();
    void walk(RectTransform* node, const RectTransform::ParentGeometry& pg, Rect clip, bool clipped,
              int canvasIndex, const Matrix4x4* canvasMatrix, bool runLayoutGroups);
    // The root canvases in drawing order, into roots_.
    void collectRootCanvases();
    static Button* buttonFor(Graphic* g);
    static ScrollRect* scrollRectFor(Graphic* g);
    void cancelPress();

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
    std::vector<ScrollRect*> scrollRects_;
    std::vector<UIDrawItem> draw_;
    uint64_t nextCanvasSerial_ = 1;
    uint64_t generation_ = 1;
    uint64_t drawnGeneration_ = 0;
    uint64_t pass_ = 0;
    bool hooked_ = false;

    // The primary pointer's press in progress.
    bool pressing_ = false;
    bool eligibleForClick_ = false;
    bool dragging_ = false;
    Vector2 pressPosition_{0, 0};
    Ref<Button> pressButton_;
    Ref<ScrollRect> dragScroll_;
    Ref<GameObject> pressObject_;
};

}  // namespace ui_detail
}  // namespace engine
