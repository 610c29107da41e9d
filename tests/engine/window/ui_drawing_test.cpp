// The UI drawn over the frame: text placement and wrapping, button states,
// canvas order and scroll-view clipping, read back from offscreen frames.
#include "engine/input/input.h"
#include "engine/ui/imgui_gl_renderer.h"
#include "tests/engine/window/scene_kit.h"

namespace windowtest {
namespace {

struct Box {
    // The limits start inside out, so the first pixel found sets all four through min and max.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive, y from the bottom
    // Ask this before using the sizes: an untouched box gives a large negative width and height.
    bool empty() const { return x1 < 0; }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

class UiDrawingTest : public FrameTest {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        // The base opens the frontend first. The black background set after it leaves bright text
        // as the one thing bright() can find.
        FrameTest::SetUp();
        Camera* cam = mainCamera(CameraClearFlags::SolidColor);
        cam->setBackgroundColor(Color::black());
        canvas = pixelCanvas({360, 640});
    }
    Text* label(const std::string& text, Vector2 pos, Vector2 size, int fontSize, TextAnchor align) {
        auto* t = uiRect("label", canvas->transform(), pos, size)->gameObject()->AddComponent<Text>();
        t->setText(text);
        t->setFontSize(fontSize);
        t->setColor(Color::white());
        t->setAlignment(align);
        return t;
    }
    // Where the bright pixels are (within rows y0..y1, y up).
    Box bright(int y0 = 0, int y1 = 1 << 30) const {
        Box b;
        // y1 is exclusive and clamped to the frame height, so the defaults cover the whole frame
        // and a band reaching past an edge is cut instead of read out of range.
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y).r > 128) {
                    b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                    b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                }
        // Only red above 128 counts, so the faint rim of a glyph is left out, and green or blue
        // content would not be found.
        return b;
    }
    ImGuiUiDrawer::Stats uiStats() const { return frontend->ui()->drawer().lastStats(); }
};

// The label's rect: x 30..330, y 220..420 (y up).
TEST_F(UiDrawingTest, TextSitsWhereItsAlignmentSays) {
    Text* t = label("Abc", {0, 0}, {300, 200}, 30, TextAnchor::UpperLeft);
    frame();
    Box b = bright();
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(b.x0, 31, 4) << "starts at the rect's left edge";
    EXPECT_NEAR(b.y1, 420 - 8, 6) << "first line under the rect's top (the line's ascent above the capitals)";

    t->setAlignment(TextAnchor::LowerRight);
    frame();
    b = bright();
    EXPECT_NEAR(b.x1, 329, 4) << "ends at the rect's right edge";
    EXPECT_NEAR(b.y0, 220 + 10, 7) << "the last line's descent space above the rect's bottom";

    t->setAlignment(TextAnchor::MiddleCenter);
    frame();
    b = bright();
    EXPECT_NEAR((b.x0 + b.x1) / 2.f, 180, 3);
}

TEST_F(UiDrawingTest, LongTextWrapsAtSpacesAndBetweenHanCharacters) {
    // Each word fits the 120 pixel rect but two together do not, so the words take a line each.
    Text* t = label("WWW WWW WWW", {0, 0}, {120, 300}, 30, TextAnchor::UpperLeft);
    frame();
    Box words = bright();
    EXPECT_LE(words.width(), 120);
    // The ink runs from the top of the first line's capitals to the last baseline: two line steps
    // plus a capital's height, which lies between 86 and 132.
    EXPECT_GT(words.height(), 2 * 43) << "three lines of 43 px";
    EXPECT_LT(words.height(), 3 * 44);

    // Nine characters of about 30 pixels in 120 need three lines, whether three or four of them
    // fit on each.
    t->setText("日本語日本語日本語");
    frame(2);  // the first frame asks for glyphs the table does not hold
    Box han = bright();
    EXPECT_LE(han.width(), 120);
    EXPECT_GT(han.height(), 2 * 43) << "Han text breaks without spaces";

    // Closing punctuation never starts a line: its neighbour comes along.
    t->setText("日日日日。");
    // Four characters fill about 120 of the 125 pixels, so the closing mark does not fit beside
    // them. The fourth character has to move down with it.
    t->gameObject()->GetComponent<RectTransform>()->setSizeDelta({125, 300});  // four em and a bit
    frame(2);
    // The rect's top is at 320 + 150 = 470, so with 43 pixel lines the second one is rows 384 to
    // 426. The mark alone would be too narrow to pass 30.
    Box second = bright(320 + 150 - 2 * 43, 320 + 150 - 43);
    EXPECT_GT(second.width(), 30) << "the second line holds 日 and 。, not the mark alone";

    t->setText("first\nsecond");
    frame();
    EXPECT_GT(bright().height(), 43) << "a newline starts a new line";
}

TEST_F(UiDrawingTest, AGlyphTheSetMissedShowsFromTheNextFrame) {
    label("龘", {0, 0}, {300, 200}, 60, TextAnchor::MiddleCenter);
    // The first frame meets a character that has no glyph yet, counts it and asks for it. The
    // count must be back at zero in the very next frame.
    frame();
    EXPECT_EQ(uiStats().missingGlyphs, 1) << "drawn with the fallback glyph once";
    frame();
    EXPECT_EQ(uiStats().missingGlyphs, 0);
    EXPECT_GT(bright().width(), 40) << "the real glyph, an em wide";
}

TEST_F(UiDrawingTest, EachTextDrawsWithItsOwnFont) {
    Text* t = label("直", {0, 0}, {300, 200}, 80, TextAnchor::MiddleCenter);
    frame(2);  // the first frame asks for glyphs the table does not hold
    // A copy is needed because frame() reads the next picture into the same buffer.
    std::vector<uint8_t> japanese = pixels;
    t->setFont(Font::Find(Font::kSimplifiedChineseName));
    frame(2);
    // Text, size and position are unchanged, so a difference in the frame comes from the font. The
    // check after it rules out that the character just vanished.
    EXPECT_NE(pixels, japanese) << "the Chinese design of the same character";
    EXPECT_FALSE(bright().empty());
}

TEST_F(UiDrawingTest, ButtonStatesTintTheirImage) {
    auto* rt = uiRect("button", canvas->transform(), {0, 0}, {100, 100});
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    frame();
    EXPECT_TRUE(near(at(180, 320), {255, 255, 255}, 1)) << "normal";
    // The pointer goes down before the frame, so that frame already handles the press and draws
    // the tint.
    Input::press(180, 320);
    frame();
    EXPECT_TRUE(near(at(180, 320), {200, 200, 200}, 1)) << "pressed";
    Input::release(180, 320);
    frame();
    EXPECT_TRUE(near(at(180, 320), {255, 255, 255}, 1));
    b->setInteractable(false);
    frame();
    // The grey of 200 at half alpha over the black background comes out as 100.
    EXPECT_TRUE(near(at(180, 320), {100, 100, 100}, 2)) << "not interactable: grey at half alpha";
}

TEST_F(UiDrawingTest, CanvasesDrawInSortingOrder) {
    Canvas* top = pixelCanvas({360, 640});
    top->setSortingOrder(5);
    // Both squares cover the same pixels, so the centre shows whichever canvas was drawn last.
    canvas->setSortingOrder(1);
    uiRect("red", top->transform(), {0, 0}, {100, 100})
        ->gameObject()
        ->AddComponent<Image>()
        ->setColor(Color::red());
    uiRect("blue", canvas->transform(), {0, 0}, {100, 100})
        ->gameObject()
        ->AddComponent<Image>()
        ->setColor(Color::blue());
    frame();
    EXPECT_TRUE(near(at(180, 320), {255, 0, 0}, 1)) << "the higher sorting order is on top";
    // 0 against 1 reverses the order while the canvases and their creation order stay the same, so
    // the sorting order alone decides.
    top->setSortingOrder(0);
    frame();
    EXPECT_TRUE(near(at(180, 320), {0, 0, 255}, 1));
}

TEST_F(UiDrawingTest, ScrollViewsClipTheirContent) {
    auto* view = uiRect("view", canvas->transform(), {0, 0}, {100, 100});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // The content is 300 high in a view of 100: unclipped it would cover rows 170 to 470, while
    // the view covers 270 to 370. The samples at 380 and 260 lie inside the content but outside
    // the view.
    auto* content = uiRect("content", view, {0, 0}, {100, 300});
    scroll->setContent(content);
    content->gameObject()->AddComponent<Image>()->setColor(Color::green());
    frame();
    EXPECT_TRUE(near(at(180, 320), {0, 255, 0}, 1));
    EXPECT_TRUE(near(at(180, 320 + 60), {0, 0, 0}, 1)) << "content beyond the view is cut";
    EXPECT_TRUE(near(at(180, 320 - 60), {0, 0, 0}, 1));
}

TEST_F(UiDrawingTest, ImagesFollowTheCanvasScaler) {
    // The 360 x 640 frame is half the reference in both directions, so the factor is 0.5 whichever
    // side the scaler matches.
    canvas->GetComponent<CanvasScaler>()->setReferenceResolution({720, 1280});
    uiRect("half", canvas->transform(), {0, 0}, {200, 200})
        ->gameObject()
        ->AddComponent<Image>()
        ->setColor(Color::red());
    frame();
    // Scale factor 0.5: 200 canvas units are 100 pixels.
    EXPECT_TRUE(near(at(180 + 45, 320), {255, 0, 0}, 1));
    // The square covers x 130 to 230, so x 225 is inside and x 235 outside. Without scaling it
    // would reach x 280 and this pixel would be red.
    EXPECT_TRUE(near(at(180 + 55, 320), {0, 0, 0}, 1));
}

}  // namespace
}  // namespace windowtest
