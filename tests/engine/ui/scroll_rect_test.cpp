// Scroll views: dragging, the click it cancels, inertia, the rubber band,
// normalised positions and clipping to the viewport.
#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

// Drives a vertical scroll view with simulated pointer input and reads the result from the
// content's anchored y and from the click counters of two buttons. SetUp nests the content in a
// viewport that fills the view; pointer() then feeds one input event and runs one frame, so each
// call is a separate moment of the gesture. The content hangs from the view's top edge, which
// makes contentY() the distance scrolled: 0 at the top, 1500 - 600 = 900 at the bottom, and
// negative when pulled down past the top.
class ScrollTest : public UITest {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int cellClicks = 0, lowClicks = 0;
    Button* cell = nullptr;
    Button* low = nullptr;

    // A 400x600 view in the screen centre (screen y 340..940) over a content
    // 1500 tall whose top starts at the view's top.
    void SetUp() override {
        UITest::SetUp();
        Image* bg = panel("scroll", root, {0, 0}, {400, 600});
        scroll = bg->gameObject()->AddComponent<ScrollRect>();
        scroll->setHorizontal(false);
        RectTransform* viewport = rect("viewport", bg->transform(), {0, 0}, {0, 0});
        // Anchors at opposite corners with a zero sizeDelta make the viewport exactly as large as
        // the view.
        viewport->setAnchorMin({0, 0});
        viewport->setAnchorMax({1, 1});
        content = rect("content", viewport, {0, 0}, {0, 1500});
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        // A pivot on the top edge keeps the top in place when the height changes, so the offset
        // still reads as distance scrolled.
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        scroll->setViewport(viewport);
        scroll->setContent(content);
        cell = topButton("cell", 100, &cellClicks);  // screen y 840
        low = topButton("low", 700, &lowClicks);     // screen y 240, below the view
        // Runs one frame before any input, so the tests start from a view that has been through an
        // update.
        step();
    }
    // Places the button's centre fromTop units below the content's top edge. The view's top is at
    // screen y 940, so 100 lands at 840 while nothing is scrolled.
    Button* topButton(const std::string& name, float fromTop, int* clicks) {
        Button* b = button(name, content, {0, 0}, {300, 80}, clicks);
        auto* rt = static_cast<RectTransform*>(b->transform());
        rt->setAnchorMin({0.5f, 1});
        rt->setAnchorMax({0.5f, 1});
        rt->setAnchoredPosition({0, -fromTop});
        return b;
    }
    // A press wins if both flags are set, and with neither the pointer just moves. The x stays at
    // the screen's middle column, over the view and both buttons.
    void pointer(float y, bool press = false, bool release = false) {
        if (press)
            Input::press(360, y);
        else if (release)
            Input::release(360, y);
        else
            Input::move(360, y);
        step();
    }
    float contentY() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollTest, ADragOnAButtonScrollsAndDoesNotClick) {
    pointer(840, true);
    pointer(900);
    pointer(1000);
    // The move to 900 starts the drag and the content does not jump by those 60 pixels; 1000 - 900
    // = 100 is what counts.
    EXPECT_FLOAT_EQ(contentY(), 100) << "follows the pointer from where the drag began";
    pointer(1000, false, true);
    EXPECT_EQ(cellClicks, 0);
    // Only a lower bound, since the content may coast on in the frame of the release.
    EXPECT_GE(contentY(), 100);
}

TEST_F(ScrollTest, AMoveUnderTheThresholdStillClicks) {
    pointer(840, true);
    pointer(845);
    pointer(845, false, true);
    EXPECT_EQ(cellClicks, 1);
    EXPECT_EQ(contentY(), 0);
}

TEST_F(ScrollTest, ReleasedContentCoastsAndSlowsDown) {
    pointer(700, true);
    // Seven moves end at 900, and the release comes at that same height, so the speed has to come
    // from the moves before it.
    for (float y = 720; y <= 900; y += 30) pointer(y);
    pointer(900, false, true);
    float v0 = scroll->velocity().y;
    ASSERT_GT(v0, 100);
    std::vector<float> ys{contentY()};
    for (int i = 0; i < 5; ++i) {
        step();
        ys.push_back(contentY());
    }
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_GT(ys[i], ys[i - 1]) << "still moving at frame " << i;
    // Compares the first and the last of the five steps after the release.
    EXPECT_LT(ys[5] - ys[4], ys[1] - ys[0]) << "slowing down";
    EXPECT_LT(scroll->velocity().y, v0);

    scroll->StopMovement();
    float stopped = contentY();
    step(3);
    EXPECT_EQ(contentY(), stopped);
}

TEST_F(ScrollTest, APressStopsAMovingList) {
    scroll->setVelocity({0, 800});
    step();
    ASSERT_GT(contentY(), 0);
    pointer(600, true);
    // Sampled after the frame that handled the press, so movement before that does not matter.
    float held = contentY();
    step(3);
    EXPECT_EQ(contentY(), held);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    pointer(600, false, true);
}

TEST_F(ScrollTest, PulledPastTheEdgeItGivesWayAndSpringsBack) {
    pointer(640, true);
    pointer(540);
    pointer(440);
    float y = contentY();
    // The drag starts at 540 and ends at 440. A content that followed fully would stand at -100,
    // and one held at the edge at 0.
    EXPECT_LT(y, -40);
    EXPECT_GT(y, -60) << "the rubber band gives about half of 100 pixels";
    pointer(440, false, true);
    step(60);
    EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(ScrollTest, NormalizedPositionMapsTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "top of the content in view";
    scroll->setVerticalNormalizedPosition(0);
    // Position 1 is the top and 0 the bottom, so the offset is 900 * (1 - position): 900 here and
    // 450 for one half.
    EXPECT_FLOAT_EQ(contentY(), 900);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->setNormalizedPosition({0.3f, 0.5f});
    EXPECT_FLOAT_EQ(contentY(), 450);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.5f);

    // Content shorter than the view has nothing to scroll.
    content->setSizeDelta({0, 300});
    content->setAnchoredPosition({0, 0});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->setVerticalNormalizedPosition(1);
    EXPECT_EQ(contentY(), 0);
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsClippedForHitsAndDrawing) {
    const Vector2 lowAt(360, 240);
    // The button's centre at 240 lies below the view's lower edge at 340, so although it exists
    // there, neither the raycast nor a press may reach it.
    EXPECT_EQ(EventSystem::RaycastTop(lowAt), nullptr);
    Input::press(lowAt.x, lowAt.y);
    step();
    Input::release(lowAt.x, lowAt.y);
    step();
    EXPECT_EQ(lowClicks, 0);

    content->setAnchoredPosition({0, 500});  // the low button comes into view at screen y 740
    step();
    EXPECT_EQ(EventSystem::RaycastTop({360, 740}), low->gameObject());
    for (const UIDrawItem& item : EventSystem::drawList()) {
        if (item.graphic != low->GetComponent<Image>()) continue;
        EXPECT_TRUE(item.clipped);
        // The clip is the viewport on screen: 360 - 200 = 160 and 640 - 300 = 340, at 400x600.
        EXPECT_EQ(item.clip, (Rect{160, 340, 400, 600}));
    }
}

}  // namespace
}  // namespace uitest
