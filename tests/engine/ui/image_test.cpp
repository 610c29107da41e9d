// Sprites, override sprites and the shapes of filled images.
#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

class ImageTest : public UITest {
protected:
    Image* img = nullptr;
    void SetUp() override {
        // The base set-up has to come first, since it provides the root that the panel is attached
        // to.
        UITest::SetUp();
        img = panel("bar", root, {0, 0}, {100, 20});
    }
};

// The two sprites share one texture, so only the identity of the sprite tells them apart. An
// override hides the sprite without replacing it, and null brings the original back.
TEST_F(ImageTest, OverrideSpriteShowsInsteadOfTheSprite) {
    auto tex = std::make_shared<Texture2D>(4, 4);
    auto a = Sprite::Create(tex), b = Sprite::Create(tex);
    img->setSprite(a);
    EXPECT_EQ(img->overrideSprite(), a) << "reads back the sprite in use";
    img->setOverrideSprite(b);
    EXPECT_EQ(img->activeSprite(), b);
    EXPECT_EQ(img->sprite(), a);
    img->setOverrideSprite(nullptr);
    EXPECT_EQ(img->activeSprite(), a);
}

// FillShape works in fractions of the rect, listing bottom-left, top-left, top-right,
// bottom-right. Filling 0.6 from the right moves the left edge to 1 - 0.6 = 0.4. An amount clamped
// to 0 gives no points at all, not a flat quad.
TEST_F(ImageTest, FillAmountClampsAndCutsTheQuad) {
    img->setType(Image::Type::Filled);
    img->setFillMethod(Image::FillMethod::Horizontal);
    img->setFillAmount(1.7f);
    EXPECT_EQ(img->fillAmount(), 1);
    img->setFillAmount(0.6f);
    EXPECT_EQ(img->FillShape(), (std::vector<Vector2>{{0, 0}, {0, 1}, {0.6f, 1}, {0.6f, 0}}));
    img->setFillOrigin(Image::Right);
    EXPECT_NEAR(img->FillShape()[0].x, 0.4f, 1e-6f);
    img->setFillMethod(Image::FillMethod::Vertical);
    img->setFillOrigin(Image::Bottom);
    EXPECT_EQ(img->FillShape()[2], Vector2(1, 0.6f));
    img->setFillAmount(-1);
    EXPECT_TRUE(img->FillShape().empty());
    img->setType(Image::Type::Simple);
    EXPECT_EQ(img->FillShape().size(), 4u) << "a simple image ignores the fill";
}

// Angles are taken in the unit square, not in the 100 by 20 rect, so an eighth of a turn ends
// exactly on a corner and needs three points. Three quarters pass three corners: centre, bottom
// middle, three corners and right middle make six.
TEST_F(ImageTest, RadialFillSweepsClockwiseFromTheBottom) {
    img->setType(Image::Type::Filled);
    img->setFillMethod(Image::FillMethod::Radial360);
    img->setFillAmount(0.25f);
    auto fan = img->FillShape();
    // Centre, bottom middle, bottom-left corner, left middle.
    ASSERT_EQ(fan.size(), 4u);
    auto near = [](Vector2 a, Vector2 b) {
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
    };
    EXPECT_TRUE(near(fan[0], {0.5f, 0.5f}));
    EXPECT_TRUE(near(fan[1], {0.5f, 0}));
    EXPECT_TRUE(near(fan[2], {0, 0}));
    EXPECT_TRUE(near(fan[3], {0, 0.5f}));

    img->setFillAmount(0.75f);
    fan = img->FillShape();
    ASSERT_EQ(fan.size(), 6u);
    EXPECT_TRUE(near(fan.back(), {1, 0.5f})) << "three quarters end at the right edge";

    img->setFillClockwise(false);
    img->setFillAmount(0.125f);
    fan = img->FillShape();
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_TRUE(near(fan[2], {1, 0})) << "anticlockwise from the bottom reaches the bottom-right corner";
}

TEST_F(ImageTest, DisabledImageIsNotDrawn) {
    step();
    ASSERT_EQ(EventSystem::drawList().size(), 1u);
    EXPECT_EQ(EventSystem::drawList()[0].graphic, img);
    img->setEnabled(false);
    // The draw list is read again only after a step, when the frame has gathered the graphics
    // anew.
    step();
    EXPECT_TRUE(EventSystem::drawList().empty());
}

}  // namespace
}  // namespace uitest
