/*
 * Checks the fading notice: it hides itself once initialised, appears on Show with the given text,
 * and fades its text and background away over about two seconds. The fixture builds the notice by
 * hand and advances the world in fixed frames, and the tests read the alpha and the active flag
 * between those steps. Without either child the notice stays hidden.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/qzutil/MessageBox.h"
#include "tests/framework/world_fixture.h"

namespace {

class MessageBoxTest : public WorldTest {
protected:
    // The notice with its children "Text" and "Bkg", as a scene would hold it.
    qzutil::MessageBox* place(bool withText = true, bool withBackground = true) {
        auto* box = engine::GameObject::Create<engine::RectTransform>("Notice");
        // Built while inactive, so both children exist with their colours before the component
        // initialises. The activation at the end runs that initialisation, and the notice is
        // hidden again by the time place() returns.
        box->SetActive(false);
        if (withText) {
            auto* t = engine::GameObject::Create<engine::RectTransform>("Text", box->transform());
            text_ = t->AddComponent<engine::Text>();
            text_->setColor(engine::Color(1, 1, 1, 0.8f));
        }
        if (withBackground) {
            auto* b = engine::GameObject::Create<engine::RectTransform>("Bkg", box->transform());
            bkg_ = b->AddComponent<engine::Image>();
            bkg_->setColor(engine::Color(0, 0, 0, 0.5f));
        }
        auto* notice = box->AddComponent<qzutil::MessageBox>();
        box->SetActive(true);
        return notice;
    }
    // Frames of 0.1 s.
    void seconds(double s) { world().Step(static_cast<int>(s * 10 + 0.5), 0.1); }

    engine::Text* text_ = nullptr;
    engine::Image* bkg_ = nullptr;
};

TEST_F(MessageBoxTest, HiddenAfterInitialisationThenShownAndFadedOverTwoSeconds) {
    qzutil::MessageBox* box = place();
    EXPECT_FALSE(box->gameObject()->activeSelf());
    seconds(0.1);
    box->Show("Saved", 5.f);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_TRUE(box->showing());
    EXPECT_EQ(text_->text(), "Saved");
    seconds(1.0);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    // Halfway through an even fade 0.8 becomes 0.4; the bounds of 0.24 and 0.48 leave room for the
    // frame in which the fade starts.
    EXPECT_LT(text_->color().a, 0.8f * 0.6f);
    EXPECT_GT(text_->color().a, 0.8f * 0.3f);
    seconds(1.2);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_FALSE(box->showing());
}

TEST_F(MessageBoxTest, ASecondShowRestartsTheFade) {
    qzutil::MessageBox* box = place();
    box->Show("one", 0);
    seconds(1.0);
    box->Show("two", 0);
    // By now 2.7 s have passed since the first Show but 1.7 s since the second, so a notice still
    // visible proves the restart.
    seconds(1.7);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(text_->text(), "two");
    seconds(0.5);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(MessageBoxTest, FadeAlphaStaysBetweenZeroAndOne) {
    qzutil::MessageBox* box = place();
    box->Show("tick", 0);
    float lowest = 1, highest = 0;
    // Six frames of 0.37 s make 2.22 s, just past the fade; the limit of twelve stops the loop if
    // the notice fails to hide.
    for (int frame = 0; frame < 12 && box->gameObject()->activeSelf(); ++frame) {
        world().Step(1, 0.37);  // long frames overshoot the end of the fade
        for (float a : {text_->color().a, bkg_->color().a}) {
            lowest = std::min(lowest, a);
            highest = std::max(highest, a);
        }
    }
    EXPECT_GE(lowest, 0.f);
    EXPECT_LE(highest, 1.f);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(MessageBoxTest, MissingTextOrBackgroundKeepsItHidden) {
    qzutil::MessageBox* noBackground = place(true, false);
    noBackground->Show("x", 0);
    EXPECT_FALSE(noBackground->gameObject()->activeSelf());
    // Removes the first notice before the second is placed. text_ still holds the old address
    // afterwards and must not be read in the rest of the test.
    world().Shutdown();
    qzutil::MessageBox* noText = place(false, true);
    noText->Show("x", 0);
    EXPECT_FALSE(noText->gameObject()->activeSelf());
}

}  // namespace
