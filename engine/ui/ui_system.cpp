/*
 * Places the UI on the screen, builds the draw list and turns the primary pointer into clicks and
 * drags. layoutPass() walks each root canvas from parent to child and appends graphics in drawing
 * order; raycast() reads that same list backwards, so what is drawn last is hit first. generation_
 * ties the two together: when it has moved on since the last pass, raycast() lays everything out
 * again before testing. eventPass() keeps one press from button down to release, then advances the
 * scroll views. Canvases and scroll rects are held as plain pointers, so they must be removed
 * before they die.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_internal.h"

namespace engine::ui_detail {
namespace {

// Positive when b lies counterclockwise of a; its size is the area of the parallelogram they span.
float cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

Rect boundsOf(const Vector2 c[4]) {
    Vector2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    Vector2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that do not meet give a zero size, not a negative one: 0..10 and 20..30 become width
// 0 at 20.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Screen pixels from a root canvas's local space: its centre on the screen's, scaled.
Matrix4x4 screenFromCanvas(float scale) {
    Matrix4x4 m(1.f);
    m[0][0] = m[1][1] = m[2][2] = scale;
    m[3] = Vector4(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0, 1);
    return m;
}

}  // namespace

UISystem& UISystem::get() {
    // Never destroyed: components may unregister during static teardown.
    static auto* s = new UISystem();
    return *s;
}

void UISystem::ensureHooks() {
    if (hooked_) return;
    hooked_ = true;
    World& w = World::Get();
    w.AddHook(Phase::Animate, [this] { eventPass(); });
    w.AddHook(Phase::Layout, [this] { layoutPass(true); });
    w.AddHook(Phase::Shutdown, [this] { reset(); });
}

// Empties the frame's results and the press but keeps the registries. The new generation makes the
// next raycast rebuild the list.
void UISystem::reset() {
    draw_.clear();
    ++generation_;
    cancelPress();
}

void UISystem::addCanvas(Canvas* c) {
    ensureHooks();
    // Given once and kept through removal, so a canvas that comes back keeps its place among those
    // of equal sorting order.
    if (c->serial_ == 0) c->serial_ = nextCanvasSerial_++;
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    invalidate();
}

void UISystem::removeCanvas(Canvas* c) {
    std::erase(canvases_, c);
    invalidate();
}

void UISystem::addScrollRect(ScrollRect* s) {
    if (std::find(scrollRects_.begin(), scrollRects_.end(), s) == scrollRects_.end())
        scrollRects_.push_back(s);
}

void UISystem::removeScrollRect(ScrollRect* s) {
    std::erase(scrollRects_, s);
}

void UISystem::collectRootCanvases() {
    // Reused each frame, and sorted by insertion: there are a few canvases,
    // and std::stable_sort allocates.
    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->isRootCanvas() && c->rectTransform()) roots_.push_back(c);
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->serial_ < b->serial_;
    };
    for (size_t i = 1; i < roots_.size(); ++i)
        for (size_t j = i; j > 0 && before(roots_[j], roots_[j - 1]); --j)
            std::swap(roots_[j - 1], roots_[j]);
}

void UISystem::layoutPass(bool runLayoutGroups) {
    // A new number makes the clip marks of earlier passes lapse without visiting their rects. The
    // views are marked before the walk, which compares against it.
    ++pass_;
    draw_.clear();
    for (ScrollRect* s : scrollRects_)
        if (RectTransform* v = s->viewRect()) v->clipFrame_ = pass_;
    collectRootCanvases();
    for (size_t i = 0; i < roots_.size(); ++i) {
        Canvas* canvas = roots_[i];
        RectTransform* rt = canvas->rectTransform();
        driveRootCanvas(canvas);
        // A root canvas's world space is the screen unless something above it moves it.
        Matrix4x4 m;
        const Matrix4x4* canvasMatrix = nullptr;
        if (rt->parent()) {
            float s = rt->localScale().x;
            // Takes world space back into the canvas's own space, then onto the screen, which
            // cancels whatever the canvas's parents do. driveRootCanvas() must have set the scale
            // read here.
            m = screenFromCanvas(s) * glm::inverse(rt->localToWorldMatrix());
            canvasMatrix = &m;
        }
        RectTransform::ParentGeometry root;
        walk(rt, root, {}, false, static_cast<int>(i), canvasMatrix, runLayoutGroups);
    }
    drawnGeneration_ = generation_;
}

void UISystem::driveRootCanvas(Canvas* canvas) {
    RectTransform* rt = canvas->rectTransform();
    if (!rt) return;
    float s = canvas->scaleFactor();
    // Written this way round so that NaN falls back to 1 as well.
    if (!(s > 0)) s = 1;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Size is in canvas units and position in pixels: a 1920 x 1080 screen at scale 2 gives a rect
    // of 960 x 540 centred at (960, 540).
    rt->setDriven({0, 0}, {0, 0}, {0.5f, 0.5f}, {w / s, h / s}, {w / 2, h / 2});
    if (rt->localScale() != Vector3(s, s, s)) rt->setLocalScale({s, s, s});
}

void UISystem::walk(RectTransform* node, const RectTransform::ParentGeometry& pg, Rect clip, bool clipped,
                    int canvasIndex, const Matrix4x4* canvasMatrix, bool runLayoutGroups) {
    // The whole branch is skipped, and its rects keep the corners of the last pass that reached
    // them.
    if (!node->gameObject()->activeInHierarchy()) return;
    // Must come before applyToLocal(), which would otherwise overwrite a position set through the
    // Transform. The layout group runs in between, before the walk goes down to the children.
    node->syncFromLocal(pg);
    if (runLayoutGroups && node->layoutGroup_) node->layoutGroup_->SetLayout();
    node->applyToLocal(pg);

    Vector2 size = node->sizeIn(pg);
    // Corners relative to the pivot: size 100 x 40 with pivot (0.5, 0) spans (-50, 0) to (50, 40).
    Vector2 lo = -node->pivot_ * size, hi = lo + size;
    const Matrix4x4& world = node->localToWorldMatrix();
    Vector2 o(world[3]), ax(world[0]), ay(world[1]);
    if (canvasMatrix) {
        Matrix4x4 m = *canvasMatrix * world;
        o = Vector2(m[3]);
        ax = Vector2(m[0]);
        ay = Vector2(m[1]);
    }
    Vector2* c = node->screenCorners_;
    c[0] = o + ax * lo.x + ay * lo.y;
    c[1] = o + ax * lo.x + ay * hi.y;
    c[2] = o + ax * hi.x + ay * hi.y;
    c[3] = o + ax * hi.x + ay * lo.y;
    node->screenRect_ = boundsOf(c);
    node->laidOut_ = true;

    // Added before the children are visited, so they draw over their parent and are hit before it.
    if (Graphic* g = node->graphic_) {
        UIDrawItem item;
        item.graphic = g;
        std::copy(c, c + 4, item.corners);
        item.clip = clip;
        item.clipped = clipped;
        item.pixelsPerUnit = std::sqrt(ax.x * ax.x + ax.y * ax.y);
        item.size = size;
        item.canvasIndex = canvasIndex;
        draw_.push_back(item);
    }
    // Comes after the node's own item: a view clips what is below it, not its own graphic. The
    // clip is the bounding box of the quad, so a rotated view clips to an upright rectangle.
    // Nested views narrow it further.
    if (node->clipFrame_ == pass_) {
        clip = clipped ? intersect(clip, node->screenRect_) : node->screenRect_;
        clipped = true;
    }
    RectTransform::ParentGeometry mine{size, node->pivot_};
    // A child that is not a RectTransform ends the branch; rects below it are not placed.
    for (Transform* child : node->children())
        if (auto* rc = RectTransform::Of(child))
            walk(rc, mine, clip, clipped, canvasIndex, canvasMatrix, runLayoutGroups);
}

bool UISystem::quadContains(const Vector2 c[4], const Vector2& p) {
    // The cross product of the diagonals is twice the area. Without this check a quad shrunk to a
    // point would contain everything, since each edge test below would give 0.
    float area = cross(c[2] - c[0], c[1] - c[3]);
    if (std::fabs(area) < 1e-6f) return false;
    bool positive = false, negative = false;
    // Inside means on the same side of all four edges. Either winding will do, so mirrored rects
    // work, and a point on an edge counts as inside.
    for (int i = 0; i < 4; ++i) {
        float s = cross(c[(i + 1) % 4] - c[i], p - c[i]);
        positive |= s > 0;
        negative |= s < 0;
    }
    return !(positive && negative);
}

bool UISystem::Affine::invert(const Vector2& screen, Vector2& local) const {
    float det = cross(ax, ay);
    // Axes that are flat or parallel, as with a scale of 0, have no inverse.
    if (std::fabs(det) < 1e-12f) return false;
    Vector2 d = screen - o;
    // Cramer's rule. With o (100, 50), ax (2, 0) and ay (0, 2), screen (110, 70) gives d (10, 20),
    // det 4 and local (5, 10).
    local = {cross(d, ay) / det, cross(ax, d) / det};
    return true;
}

// Uses the current transforms, not the corners of the last pass. The loop runs to the top of the
// hierarchy, so the outermost canvas wins over nested ones.
bool UISystem::screenAffine(const RectTransform* rt, Affine& out) const {
    const RectTransform* rootRect = nullptr;
    Canvas* root = nullptr;
    for (const Transform* t = rt; t; t = t->parent())
        if (auto* r = RectTransform::Of(t); r && r->canvas_) {
            root = r->canvas_;
            rootRect = r;
        }
    if (!root) return false;
    Matrix4x4 m = rt->localToWorldMatrix();
    if (rootRect->parent()) {
        float s = root->scaleFactor();
        if (!(s > 0)) s = 1;
        m = screenFromCanvas(s) * glm::inverse(rootRect->localToWorldMatrix()) * m;
    }
    out.o = Vector2(m[3]);
    out.ax = Vector2(m[0]);
    out.ay = Vector2(m[1]);
    return true;
}

Graphic* UISystem::raycast(const Vector2& p) {
    // Layout groups are left out of this extra pass.
    if (drawnGeneration_ != generation_) layoutPass(false);
    for (auto it = draw_.rbegin(); it != draw_.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget() || !g->isLive()) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        if (quadContains(it->corners, p)) return g;
    }
    return nullptr;
}

Button* UISystem::buttonFor(Graphic* g) {
    if (!g) return nullptr;
    // Starts at the graphic itself and takes the nearest button upwards, so a label inside a
    // button counts as the button.
    for (Transform* t = g->transform(); t; t = t->parent())
        if (auto* rt = RectTransform::Of(t); rt && rt->button_) return rt->button_;
    return nullptr;
}

ScrollRect* UISystem::scrollRectFor(Graphic* g) {
    if (!g) return nullptr;
    for (Transform* t = g->transform(); t; t = t->parent())
        if (auto* rt = RectTransform::Of(t); rt && rt->scrollRect_) return rt->scrollRect_;
    return nullptr;
}

void UISystem::cancelPress() {
    // Must precede the resets below, which clear both things it tests.
    if (ScrollRect* s = dragScroll_.get(); s && dragging_) s->endDrag();
    pressing_ = dragging_ = eligibleForClick_ = false;
    pressButton_.reset();
    dragScroll_.reset();
    pressObject_.reset();
}

void UISystem::eventPass() {
    Vector3 p3 = Input::mousePosition();
    Vector2 p(p3.x, p3.y);
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);

    // A press whose release never came (input reset, source switched).
    if (pressing_ && !held && !up) cancelPress();

    if (down) {
        cancelPress();
        Graphic* hit = raycast(p);
        pressing_ = true;
        eligibleForClick_ = true;
        pressPosition_ = p;
        pressButton_ = buttonFor(hit);
        dragScroll_ = scrollRectFor(hit);
        pressObject_ = pressButton_ ? pressButton_->gameObject() : nullptr;
        // Touching a moving list stops it.
        if (ScrollRect* s = dragScroll_.get()) s->velocity_ = {0, 0};
    }

    // The release frame counts too, so the pointer's last movement still reaches the content.
    if (pressing_ && (held || up)) {
        ScrollRect* s = dragScroll_.get();
        if (s && !s->isLive()) s = nullptr;
        if (s && !dragging_ && Distance(p, pressPosition_) >= EventSystem::kDragThreshold) {
            // Starts from the present point, not the press, so the content does not jump by the
            // threshold distance.
            s->beginDrag(p);
            dragging_ = s->dragging_;
            // The list took the gesture: the button under it gets no click.
            if (dragging_ && pressObject_.get() != s->gameObject()) eligibleForClick_ = false;
        }
        if (s && dragging_) s->drag(p);
        // The scroll view went away during the drag; the press itself goes on.
        if (!s && dragging_) dragging_ = false;
    }

    if (up && pressing_) {
        Button* pressed = pressButton_.get();
        bool click = false;
        // Tested again at the release point: the pointer may leave the button and return, but must
        // be let go over it.
        if (eligibleForClick_ && pressed)
            click = buttonFor(raycast(p)) == pressed && pressed->IsInteractable();
        // Cleared before the handler runs, so that whatever it does finds no press in progress.
        cancelPress();
        if (click) pressed->onClick().Invoke();
    }

    float dt = Time::unscaledDeltaTime();
    // Iterates over a copy, so the registry can change during the loop. This runs after the
    // pointer steps, so a drag's movement is sampled in the same frame.
    std::vector<Ref<ScrollRect>> scrolls(scrollRects_.begin(), scrollRects_.end());
    for (auto& r : scrolls)
        if (ScrollRect* s = r.get()) s->lateUpdate(dt);
}

}  // namespace engine::ui_detail

namespace engine {

bool EventSystem::IsPointerOverGameObject() {
    Vector3 p = Input::mousePosition();
    return ui_detail::UISystem::get().raycast({p.x, p.y}) != nullptr;
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPoint) {
    Graphic* g = ui_detail::UISystem::get().raycast(screenPoint);
    return g ? g->gameObject() : nullptr;
}

// The list of the latest pass, without bringing it up to date; the next pass refills the same
// vector.
const std::vector<UIDrawItem>& EventSystem::drawList() {
    return ui_detail::UISystem::get().drawList();
}

}  // namespace engine
