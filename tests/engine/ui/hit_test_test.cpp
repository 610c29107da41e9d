// Which element takes the pointer: front to back, hidden and disabled
// elements skipped, and a click needing press and release on one button.
#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

// Points passed through screen() are measured from the canvas centre, like the positions given to
// panel() and button(). Raw pixels such as (360, 640) name that same centre on the 720 by 1280
// screen.
class HitTest : public UITest {};

// The back panel spans x from -200 to 200, the front one 0 to 200 and the child -150 to -50. So
// (150, 0) lies on two siblings, (-100, 0) on parent and child, (0, 150) on the back panel alone
// and (300, 300) on nothing.
TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
    Image* back = panel("back", root, {0, 0}, {400, 400});
    Image* front = panel("front", root, {100, 0}, {200, 200});
    Image* child = panel("child", back->transform(), {-100, 0}, {100, 100});
    step();
    EXPECT_EQ(EventSystem::RaycastTop(screen({150, 0})), front->gameObject());
    EXPECT_EQ(EventSystem::RaycastTop(screen({-100, 0})), child->gameObject());
    EXPECT_EQ(EventSystem::RaycastTop(screen({0, 150})), back->gameObject());
    EXPECT_EQ(EventSystem::RaycastTop(screen({300, 300})), nullptr);

    // Reordering the siblings brings the back panel (and its child) forward.
    back->transform()->SetAsLastSibling();
    step();
    EXPECT_EQ(EventSystem::RaycastTop(screen({150, 0})), back->gameObject());
}

// Only one step runs, before the first check. Each later change has to show in RaycastTop at once,
// so the active state, the enabled state and the raycast flag cannot be left as they were at the
// last layout.
TEST_F(HitTest, HiddenDisabledAndTransparentToThePointerAreSkipped) {
    Image* bottom = panel("bottom", root, {0, 0}, {300, 300});
    RectTransform* group = rect("group", root, {0, 0}, {300, 300});
    Image* top = panel("top", group, {0, 0}, {300, 300});
    step();
    const Vector2 at = screen({0, 0});
    ASSERT_EQ(EventSystem::RaycastTop(at), top->gameObject());

    group->gameObject()->SetActive(false);  // hidden parent
    EXPECT_EQ(EventSystem::RaycastTop(at), bottom->gameObject()) << "at once, before the next layout";
    group->gameObject()->SetActive(true);
    EXPECT_EQ(EventSystem::RaycastTop(at), top->gameObject());

    top->setEnabled(false);
    EXPECT_EQ(EventSystem::RaycastTop(at), bottom->gameObject());
    top->setEnabled(true);
    top->setRaycastTarget(false);
    EXPECT_EQ(EventSystem::RaycastTop(at), bottom->gameObject());
    bottom->setRaycastTarget(false);
    EXPECT_EQ(EventSystem::RaycastTop(at), nullptr);
}

TEST_F(HitTest, HigherSortingOrderAndLaterCanvasesComeFirst) {
    Image* low = panel("low", root, {0, 0}, {200, 200});
    Canvas* over = makeCanvas("Over", 5);
    Image* high = panel("high", over->transform(), {0, 0}, {200, 200});
    Canvas* same = makeCanvas("Same", 0);
    Image* later = panel("later", same->transform(), {50, 0}, {200, 200});
    step();
    EXPECT_EQ(EventSystem::RaycastTop(screen({0, 0})), high->gameObject());
    // Moves this canvas from the top to beneath both canvases of order 0, which leaves creation
    // order to decide between those two.
    over->setSortingOrder(-1);
    step();
    EXPECT_EQ(EventSystem::RaycastTop(screen({0, 0})), later->gameObject())
        << "same order: created later wins";
    // The later panel starts at x = -50, so -90 misses it. Low and high both cover the point, and
    // low winning shows that the canvas of order -1 is now under the root canvas.
    EXPECT_EQ(EventSystem::RaycastTop(screen({-90, 0})), low->gameObject());
    ASSERT_EQ(EventSystem::drawList().size(), 3u);
    EXPECT_EQ(EventSystem::drawList()[0].graphic, high) << "drawn first, under the others";
}

TEST_F(HitTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    button("a", root, {-150, 0}, {200, 100}, &a);
    button("b", root, {150, 0}, {200, 100}, &b);
    step();

    tap(screen({-150, 0}));
    EXPECT_EQ(a, 1);

    // Press and release go into separate frames here, so the pressed button has to be remembered
    // from one step to the next.
    Input::press(screen({-150, 0}).x, screen({-150, 0}).y);
    step();
    EXPECT_EQ(a, 1) << "a press alone does not click";
    Input::release(screen({150, 0}).x, screen({150, 0}).y);
    step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "released on another button";

    // Dragged off and back onto the same button still clicks.
    Input::press(screen({150, 0}).x, screen({150, 0}).y);
    step();
    // This point is on neither button, and the release at (160, 10) is a different spot on b. Only
    // the button under the press and the one under the release count, not the path or the exact
    // position.
    Input::move(screen({0, 300}).x, screen({0, 300}).y);
    step();
    Input::release(screen({160, 10}).x, screen({160, 10}).y);
    step();
    EXPECT_EQ(b, 1);

    // Press and release inside one frame.
    Input::press(screen({150, 0}).x, screen({150, 0}).y);
    // Both events arrive before a single step, so they must be handled as two events in order.
    // Looking only at the final state, pointer up, would lose the click.
    Input::release(screen({150, 0}).x, screen({150, 0}).y);
    step();
    EXPECT_EQ(b, 2);
}

TEST_F(HitTest, ListenerRunsInTheFrameOfTheRelease) {
    struct FrameProbe : Behaviour {
        // Starts at -1 so that no real frame number matches before the click.
        int clickFrame = -1;
        bool clickedBeforeLateUpdate = false;
        // Becomes true only if the listener has already stored this frame's number, which proves
        // that clicks are delivered before LateUpdate.
        void LateUpdate() override {
            if (clickFrame == Time::frameCount()) clickedBeforeLateUpdate = true;
        }
    };
    auto* probe = GameObject::Create("probe")->AddComponent<FrameProbe>();
    int clicks = 0;
    Button* b = button("b", root, {0, 0}, {200, 100}, &clicks);
    b->onClick().AddListener([probe] { probe->clickFrame = Time::frameCount(); });
    step();
    Input::press(360, 640);
    step();
    Input::release(360, 640);
    step();
    // Nothing has stepped since the release, so frameCount still names the frame that handled it.
    EXPECT_EQ(probe->clickFrame, Time::frameCount());
    EXPECT_TRUE(probe->clickedBeforeLateUpdate);
}

TEST_F(HitTest, BlockedDisabledAndNotInteractableButtons) {
    int under = 0, outer = 0;
    Button* b = button("b", root, {0, 0}, {300, 200}, &under);
    step();

    // A modal background over the button takes the click itself.
    Image* modal = panel("modal", root, {0, 0}, {720, 1280});
    tap(screen({0, 0}));
    EXPECT_EQ(under, 0);
    modal->gameObject()->SetActive(false);
    tap(screen({0, 0}));
    EXPECT_EQ(under, 1);

    b->setInteractable(false);
    // The root has no Button yet, so this tap checks only that b itself stays silent.
    tap(screen({0, 0}));
    EXPECT_EQ(under, 1) << "not interactable";
    b->setInteractable(true);

    // A disabled Button passes the click to the button above it.
    auto* parentButton = root->gameObject()->AddComponent<Button>();
    parentButton->onClick().AddListener([&] { ++outer; });
    b->setEnabled(false);
    // The graphic of b still takes the hit, but its Button is disabled, so the search goes up the
    // parents and ends at the one on the root.
    tap(screen({0, 0}));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(outer, 1);

    // Hidden between press and release: no click.
    b->setEnabled(true);
    Input::press(360, 640);
    step();
    b->gameObject()->SetActive(false);
    Input::release(360, 640);
    // The release now finds b hidden. The root's Button must not inherit the click, so outer keeps
    // the 1 from the tap before.
    step();
    EXPECT_EQ(under, 1);
    EXPECT_EQ(outer, 1) << "the press was on the hidden button, not on the canvas";
}

// Each step adds one entry: the pointer on the panel, then off it at (10, 10), then back on it
// with its raycast flag cleared.
TEST_F(HitTest, PointerOverUIFollowsTheHit) {
    struct OverProbe : Behaviour {
        std::vector<bool> seen;
        // Reading in Update means the hit must be known by then. The first entry is expected to be
        // true although no earlier frame has run.
        void Update() override { seen.push_back(EventSystem::IsPointerOverGameObject()); }
    };
    auto* probe = GameObject::Create("probe")->AddComponent<OverProbe>();
    Image* img = panel("p", root, {0, 0}, {100, 100});
    Input::move(360, 640);
    step();
    Input::move(10, 10);
    step();
    img->setRaycastTarget(false);
    Input::move(360, 640);
    step();
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false, false}));
}

TEST_F(HitTest, GraphicsNeedARectTransform) {
    testsupport::LogCapture log;
    // Create without a type argument gives a plain Transform even under a RectTransform parent.
    // The Image on it is reported and never reaches the draw list.
    GameObject* go = GameObject::Create("plain", root);
    go->AddComponent<Image>();
    EXPECT_TRUE(log.contains("needs a RectTransform"));
    step();
    EXPECT_TRUE(EventSystem::drawList().empty());

    // The panel already carries an Image, and an object may hold one graphic only, so adding the
    // Text is reported.
    panel("one", root, {0, 0}, {10, 10})->gameObject()->AddComponent<Text>();
    EXPECT_TRUE(log.contains("already has a graphic"));
}

}  // namespace
}  // namespace uitest
