// Scale factors and the root canvas's rect at several screen sizes.
#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

// One row of the table: match 0 follows the width ratio, 1 the height ratio, and values between
// blend the two.
struct ScaleCase {
    Vector2 screen;
    Vector2 reference;
    float match;
    float factor;
};

// The blend is done on logarithms, so doubling and halving weigh the same. For 1440x640 against
// 720x1280 the ratios are 2 and 0.5, their base-2 logs 1 and -1, the mean 0 and the factor 1; a
// plain average would give 1.25. For 1440x1280 the logs are 1 and 0, so the factor is 2 to the
// power 0.5.
TEST(CanvasScalerMaths, LogarithmicBlendOfWidthAndHeightRatios) {
    const ScaleCase cases[] = {
        {{720, 1280}, {720, 1280}, 0, 1},
        {{1440, 2560}, {720, 1280}, 0.5f, 2},
        {{1080, 1920}, {720, 1280}, 0, 1.5f},
        {{720, 1600}, {720, 1280}, 0, 1},      // width only
        {{720, 1600}, {720, 1280}, 1, 1.25f},  // height only
        {{1440, 640}, {720, 1280}, 0.5f, 1},   // twice as wide, half as tall: the logs cancel
        {{1440, 1280}, {720, 1280}, 0.5f, std::sqrt(2.f)},
        {{1536, 2048}, {720, 1280}, 1, 1.6f},  // a tablet matched by height
        {{800, 600}, {800, 600}, 0.3f, 1},
        {{0, 600}, {800, 600}, 0, 1},  // degenerate sizes fall back to 1
        {{800, 600}, {0, 0}, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, c.reference, c.match), c.factor, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class CanvasTest : public UITest {};

TEST_F(CanvasTest, MatchIsClampedToZeroOne) {
    auto* s = canvas->GetComponent<CanvasScaler>();
    s->setMatchWidthOrHeight(3);
    EXPECT_EQ(s->matchWidthOrHeight(), 1);
    s->setMatchWidthOrHeight(-1);
    EXPECT_EQ(s->matchWidthOrHeight(), 0);
}

TEST_F(CanvasTest, RootCanvasCoversTheScreenInReferenceUnits) {
    EXPECT_EQ(root->rect().size(), Vector2(720, 1280)) << "sized when it is made, before any frame";
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    // Matching by height makes every expected scale below h / 1280, such as 720 / 1280 = 0.5625
    // for the landscape case, where the canvas becomes about 2275.6 by 1280 units.
    scaler->setMatchWidthOrHeight(1);
    struct Case {
        int w, h;
        float scale;
    };
    for (Case c :
         {Case{720, 1280, 1}, Case{1440, 2560, 2}, Case{1080, 1920, 1.5f}, Case{1280, 720, 0.5625f}}) {
        Screen::SetResolution(c.w, c.h);
        step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        Rect r = root->rect();
        EXPECT_NEAR(r.width, c.w / c.scale, 1e-3f);
        EXPECT_NEAR(r.height, c.h / c.scale, 1e-3f);
        // rect() is in canvas units and screenRect() in pixels, so the scale must cancel out here
        // and give back the resolution.
        EXPECT_NEAR(root->screenRect().width, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(root->screenRect().height, static_cast<float>(c.h), 1e-2f);
        EXPECT_NEAR(root->screenRect().x, 0, 1e-3f);
    }
}

TEST_F(CanvasTest, ScreenResizeKeepsAnchoredElementsOnTheirEdge) {
    // A banner anchored to the top edge, 100 units tall.
    auto* banner = rect("banner", root, {0, -50}, {0, 100});
    // Anchors at (0, 1) and (1, 1) span the parent's top edge, so the size's x of 0 means the full
    // parent width and its y of 100 is the height itself.
    banner->setAnchorMin({0, 1});
    banner->setAnchorMax({1, 1});
    // Measured from the top edge once the anchors are there: the centre lies 50 below it, half the
    // height of 100, so the banner's top is flush with the screen.
    banner->setAnchoredPosition({0, -50});
    step();
    EXPECT_NEAR(banner->screenRect().yMax(), 1280, 1e-3f);
    EXPECT_NEAR(banner->screenRect().width, 720, 1e-3f);

    Screen::SetResolution(720, 1600);  // taller phone, matched by width: scale stays 1
    step();
    EXPECT_NEAR(banner->screenRect().yMax(), 1600, 1e-3f);
    EXPECT_NEAR(banner->screenRect().height, 100, 1e-3f);
    EXPECT_EQ(banner->anchoredPosition(), Vector2(0, -50));
}

// Both ratios are 2 here, so the match setting has no influence. The box's offset (100, 200)
// doubles to (200, 400) pixels from the screen centre (720, 1280), and its width of 50 becomes
// 100.
TEST_F(CanvasTest, ChildPositionsFollowTheScaleFactor) {
    Image* img = panel("box", root, {100, 200}, {50, 50});
    auto* box = img->rectTransform();
    Screen::SetResolution(1440, 2560);
    step();
    EXPECT_NEAR(box->screenRect().center().x, 720 + 200, 1e-2f);
    EXPECT_NEAR(box->screenRect().center().y, 1280 + 400, 1e-2f);
    EXPECT_NEAR(box->screenRect().width, 100, 1e-2f);
    ASSERT_EQ(EventSystem::drawList().size(), 1u);
    EXPECT_NEAR(EventSystem::drawList()[0].pixelsPerUnit, 2, 1e-5f) << "a 20-unit font draws 40 pixels high";
    // The draw entry keeps its size in canvas units; whoever draws it has to apply pixelsPerUnit.
    EXPECT_EQ(EventSystem::drawList()[0].size, Vector2(50, 50));
    EXPECT_EQ(EventSystem::RaycastTop({920, 1680}), img->gameObject());
}

// The holder's offset and its scale of 3 must not reach the canvas. The panel is 200 wide and
// centred at -260, so its left edge is at -360, which is pixel 0 on a screen 720 wide.
TEST_F(CanvasTest, ACanvasUnderAMovedObjectStillCoversTheScreen) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->setPosition({1000, -50, 7});
    holder->transform()->setLocalScale({3, 3, 3});
    Canvas* c = makeCanvas("Nested", 1);
    c->transform()->SetParent(holder->transform(), false);
    Image* img = panel("p", c->transform(), {-260, 0}, {200, 200});
    step();
    EXPECT_EQ(EventSystem::RaycastTop({100, 640}), img->gameObject());
    EXPECT_NEAR(img->rectTransform()->screenRect().x, 0, 1e-3f);
}

}  // namespace
}  // namespace uitest
