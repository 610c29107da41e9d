// Anchors, pivot, anchored position, size and offsets, and how the local
// position of the Transform follows them.
#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

// Checks the layout arithmetic of a rect by setting a few of its properties and reading the
// derived ones back. Each test hangs a child on a 400x200 parent centred on the canvas, so that
// parent's edges lie at x -200 and 200, y -100 and 100, and the expected numbers follow from them.
// Most reads come straight after the write, with no frame between; step() is called where the
// layout pass, the screen quad or the values after a frame are what is being checked.
class RectTransformTest : public UITest {
protected:
    RectTransform* parent = nullptr;
    void SetUp() override {
        // The base goes first because it creates the canvas and sets root, which the next line
        // uses as parent.
        UITest::SetUp();
        parent = rect("parent", root, {0, 0}, {400, 200});
    }
};

TEST_F(RectTransformTest, LocalPositionIsAnchorPointPlusAnchoredPosition) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector3 local;
        Rect rect;
    };
    // In the second case the anchor (0, 1) is the parent's corner (-200, 100), and adding (5, -5)
    // gives (-195, 95). With different anchors the size is their span plus sizeDelta: 400 - 20 =
    // 380 wide in the third case. The rect is measured from the pivot, so a pivot at the bottom
    // makes its y 0.
    const Case cases[] = {
        // Centre anchors: the anchored position is the local position.
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 30}, {10, 20, 0}, {-25, -15, 50, 30}},
        // Top-left anchor of a 400x200 parent centred on its pivot.
        {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 95, 0}, {0, -30, 50, 30}},
        // Stretched across the parent with 10-unit margins.
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {0, 0, 0}, {-190, -90, 380, 180}},
        // Bottom edge strip, pivot at its bottom.
        {{0, 0}, {1, 0}, {.5f, 0}, {0, 8}, {0, 40}, {0, -92, 0}, {-200, 0, 400, 40}},
    };
    for (const auto& c : cases) {
        auto* rt = rect("child", parent, {0, 0}, {100, 100});
        rt->setAnchorMin(c.anchorMin);
        rt->setAnchorMax(c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->localPosition(), c.local);
        EXPECT_EQ(rt->rect(), c.rect);
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndKeepTheOthers) {
    auto* rt = rect("child", parent, {0, 0}, {100, 100});
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({1, 1});
    rt->setPivot({0.5f, 1});
    rt->setSizeDelta({0, 80});
    // With the pivot on the top edge, offsetMin is the anchored position less the whole height,
    // (0, -80), and offsetMax is the anchored position itself.
    rt->setAnchoredPosition({0, 0});
    EXPECT_EQ(rt->offsetMin(), Vector2(0, -80));
    EXPECT_EQ(rt->offsetMax(), Vector2(0, 0));

    // Lowering the top edge (a notch banner) keeps the bottom edge where it was.
    rt->setOffsetMax({rt->offsetMax().x, -20});
    EXPECT_EQ(rt->offsetMax(), Vector2(0, -20));
    EXPECT_EQ(rt->offsetMin(), Vector2(0, -80));
    EXPECT_EQ(rt->sizeDelta(), Vector2(0, 60));
    EXPECT_EQ(rt->rect().height, 60);

    // The left edge moves in by 10, so the width is 400 - 10 = 390, while the upper right corner
    // stays put.
    rt->setOffsetMin({10, -100});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, -100));
    EXPECT_EQ(rt->offsetMax(), Vector2(0, -20));
    EXPECT_EQ(rt->rect().width, 390);
}

TEST_F(RectTransformTest, LocalPositionWrittenThroughTheTransformReadsBack) {
    auto* rt = rect("tip", parent, {0, 0}, {100, 40});
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setAnchoredPosition({0, 0});
    EXPECT_EQ(rt->localPosition(), Vector3(-200, -100, 0));

    // The anchor point is (-200, -100), so the write is turned back into 0 + 200 = 200 and -666 +
    // 100 = -566; z passes through unchanged.
    rt->setLocalPosition({0, -666, 3});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, -566));
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(200, -566, 3));
    step();
    EXPECT_EQ(rt->localPosition(), Vector3(0, -666, 3)) << "the layout pass keeps what was written";
}

TEST_F(RectTransformTest, ParentResizeKeepsChildrenOnTheirAnchors) {
    auto* corner = rect("corner", parent, {0, 0}, {20, 20});
    corner->setAnchorMin({1, 1});
    corner->setAnchorMax({1, 1});
    corner->setAnchoredPosition({-10, -10});
    EXPECT_EQ(corner->localPosition(), Vector3(190, 90, 0));

    // The upper right corner moves from (200, 100) to (300, 150), and the margin of -10 is kept on
    // both axes.
    parent->setSizeDelta({600, 300});
    EXPECT_EQ(corner->localPosition(), Vector3(290, 140, 0)) << "at once, not only after layout";
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));

    // A local write just before the resize is honoured relative to the old rect.
    corner->setLocalPosition({0, 0, 0});
    // The anchored position must be worked out before the parent shrinks: 0 - 300 and 0 - 150.
    // Against the new corner (200, 100) that gives (-100, -50).
    parent->setSizeDelta({400, 200});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-300, -150));
    EXPECT_EQ(corner->localPosition(), Vector3(-100, -50, 0));
}

TEST_F(RectTransformTest, SetParentKeepingWorldPositionRebasesTheAnchoredPosition) {
    auto* other = rect("other", root, {100, 100}, {200, 200});
    auto* rt = rect("moved", parent, {30, 40}, {10, 10});
    Vector3 world = rt->position();
    // The rect sits at (30, 40) from the canvas centre and its new parent at (100, 100), hence
    // (-70, -60).
    rt->SetParent(other, true);
    EXPECT_EQ(rt->position(), world);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-70, -60));

    rt->SetParent(parent, false);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-70, -60)) << "local values kept";
    step();
    EXPECT_EQ(rt->localPosition(), Vector3(-70, -60, 0));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsOnAStretchedRect) {
    auto* rt = rect("content", parent, {0, 0}, {0, 0});
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({1, 1});
    // The vertical anchors coincide, so sizeDelta is the full 800; the horizontal ones span 400,
    // so it is 300 - 400 = -100.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 800);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(rt->rect().size(), Vector2(300, 800));
    EXPECT_EQ(rt->sizeDelta(), Vector2(-100, 800));
}

TEST_F(RectTransformTest, ScreenQuadFollowsScaleAndRotation) {
    auto* rt = rect("box", root, {100, 0}, {100, 50});
    rt->setLocalScale({2, 2, 1});
    step();
    // The centre is at 360 + 100 = 460, 640; doubled to 200x100, the rect starts at 460 - 100 and
    // 640 - 50.
    EXPECT_EQ(rt->screenRect(), (Rect{360, 590, 200, 100}));
    EXPECT_TRUE(rt->ScreenContains({365, 595}));

    rt->setLocalScale({1, 1, 1});
    rt->setLocalEulerAngles({0, 0, 90});
    step();
    Rect r = rt->screenRect();
    EXPECT_NEAR(r.width, 50, 1e-3f);
    EXPECT_NEAR(r.height, 100, 1e-3f);
    EXPECT_TRUE(rt->ScreenContains({460, 680}));
    // Turned, the box covers x 435 to 485; unturned it reached from 410 to 510.
    EXPECT_FALSE(rt->ScreenContains({500, 640})) << "outside the turned rect though inside the unturned one";

    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the rect's own lower left, (-50, -25) from the centre. A quarter turn
    // anticlockwise takes it to (25, -50), the lower right on screen.
    EXPECT_NEAR(corners[0].x, 485, 1e-3f);
    EXPECT_NEAR(corners[0].y, 590, 1e-3f);
}

}  // namespace
}  // namespace uitest
