// Floating tips: rise, swell, stand, fade, and their background.
#include <string>
#include <vector>

#include "tests/ui/dialogs_fixture.h"

using dialogstest::DialogsTest;

namespace {

// Passed to ShowTip() and also compared with the label's colour, so both sides use the same value.
const engine::Color kYellow{1, 1, 0, 1};

// Named after the order the first test expects; phases() works out the phase from what a frame
// changed, not from any state the tip reports.
enum class Phase { Rise, Swell, Stand, Fade };

// Consecutive frames of one phase share an entry, so a phase that came back later would add
// another entry and change the size of the list.
struct PhaseRun {
    Phase phase;
    int frames;
};

}  // namespace

class TipTest : public DialogsTest {
protected:
    // Returns the last entry of tips(), or null when the controller shows none, so callers assert
    // on the result before using it. The zero vectors some tests pass stand for the usual start
    // (0, -666, 0) and target (0, 163, 0).
    CenterTip* show(const engine::Vector3& start, const engine::Vector3& target, float standTime = 1.6f,
                    bool bg = false) {
        ui->ShowTip("tip", kYellow, 50, standTime, 999, start, bg, target, 1.11f);
        const auto all = tips();
        return all.empty() ? nullptr : all.back();
    }
    engine::Image* background() const { return ui->TipsBG.get(); }

    // Frame by frame, what each frame changed, until the tip is gone.
    std::vector<PhaseRun> phases(engine::Ref<CenterTip> tip) {
        std::vector<PhaseRun> runs;
        // Stops when the tip is destroyed and its reference goes empty, or after 600 frames, so a
        // tip that stays cannot hang the run.
        for (int frame = 0; frame < 600 && tip; ++frame) {
            const engine::Vector3 pos = tip->transform()->localPosition();
            const float scale = tip->transform()->localScale().x;
            const float waited = tip->waitTime;
            step();
            // The order of the checks decides mixed frames: one that changes both position and
            // scale counts as Rise. A frame that changes none of the three watched values, or in
            // which the tip disappears, counts as Fade.
            Phase p;
            if (!tip)
                p = Phase::Fade;
            else if (tip->transform()->localPosition() != pos)
                p = Phase::Rise;
            else if (tip->transform()->localScale().x != scale)
                p = Phase::Swell;
            else if (tip->waitTime != waited)
                p = Phase::Stand;
            else
                p = Phase::Fade;
            if (runs.empty() || runs.back().phase != p)
                runs.push_back({p, 1});
            else
                ++runs.back().frames;
        }
        return runs;
    }
};

TEST_F(TipTest, ARewardTipRisesSwellsStandsAndFadesAway) {
    engine::Ref<CenterTip> tip = show({0, 1, 0}, engine::vec3::zero);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->transform()->parent(), ui->transform());
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(0, 1, 0));
    EXPECT_EQ(tip->targetpos, engine::Vector3(0, 163, 0));
    step();
    engine::Text* label = tip->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "tip");
    EXPECT_EQ(label->fontSize(), 50);
    EXPECT_EQ(label->color(), kYellow);

    // phases() receives its own copy of the reference. The caller's reference going empty at the
    // end therefore shows that the object itself is gone.
    const std::vector<PhaseRun> runs = phases(tip);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].phase, Phase::Rise);
    // The first frame above already rose once: 162 units at 999 a second.
    EXPECT_EQ(runs[0].frames + 1, 10);
    EXPECT_EQ(runs[1].phase, Phase::Swell);
    EXPECT_EQ(runs[1].frames, 6);
    EXPECT_EQ(runs[2].phase, Phase::Stand);
    // 1.6 seconds at 60 frames a second is 96 frames, with one frame allowed either way.
    EXPECT_NEAR(runs[2].frames, 96, 1);
    EXPECT_EQ(runs[3].phase, Phase::Fade);
    EXPECT_NEAR(runs[3].frames, 18, 1);
    EXPECT_FALSE(tip);
}

TEST_F(TipTest, ZeroStartAndTargetMeanTheUsualPath) {
    engine::Ref<CenterTip> tip = show(engine::vec3::zero, engine::vec3::zero);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(0, -666, 0));
    // At 999 units a second a frame covers 16.65, so 30 frames bring the tip from -666 to about
    // -166. The whole 829 units take 50 frames, and after 60 the tip rests exactly on the target.
    step(30);
    EXPECT_GT(tip->transform()->localPosition().y, -666);
    EXPECT_LT(tip->transform()->localPosition().y, 163);
    step(30);
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(0, 163, 0));
}

TEST_F(TipTest, ATemplateAlreadyLargerStandsWithoutSwelling) {
    // The last argument is the template's scale, 1.5, which is above the 1.11 that show() passes.
    dialogstest::RegisterTipPrefab("BigTip", true, true, 1.5f);
    ui->TipTemplate = "BigTip";
    engine::Ref<CenterTip> tip = show({0, 1, 0}, engine::vec3::zero);
    ASSERT_TRUE(tip);
    // Half a second outlasts the 10 frames of rising, so the recording starts in the stand and two
    // runs remain.
    seconds(0.5);
    EXPECT_FLOAT_EQ(tip->transform()->localScale().x, 1.5f);
    const std::vector<PhaseRun> runs = phases(tip);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].phase, Phase::Stand);
    EXPECT_EQ(runs[1].phase, Phase::Fade);
}

TEST_F(TipTest, TheBackgroundShowsWithTheTipAndGoesWithIt) {
    engine::Ref<CenterTip> tip = show({0, 1, 0}, engine::vec3::zero, 0.2f, true);
    EXPECT_TRUE(background()->gameObject()->activeSelf());
    seconds(1);
    EXPECT_FALSE(tip);
    EXPECT_FALSE(background()->gameObject()->activeSelf());
}

// Both tips ask for the background. The short one is gone within a second and takes the background
// with it, while the long one, standing for 1.8 seconds, has not begun to fade and keeps full
// alpha.
TEST_F(TipTest, TheEndOfAnyTipHidesTheBackgroundAndTheOthersGoOn) {
    engine::Ref<CenterTip> shortTip = show({0, 1, 0}, engine::vec3::zero, 0.2f, true);
    engine::Ref<CenterTip> longTip = show({0, 1, 0}, engine::vec3::zero, 1.8f, true);
    ASSERT_TRUE(shortTip && longTip);
    EXPECT_NE(shortTip.get(), longTip.get());
    seconds(1);
    EXPECT_FALSE(shortTip);
    ASSERT_TRUE(longTip);
    EXPECT_FALSE(background()->gameObject()->activeSelf());
    EXPECT_EQ(longTip->GetComponent<engine::Text>()->color().a, 1);
    seconds(2);
    EXPECT_FALSE(longTip);
}

TEST_F(TipTest, ATemplateWithoutTheTipComponentShowsNothing) {
    dialogstest::RegisterTipPrefab("PlainLabel", false);
    ui->TipTemplate = "PlainLabel";
    // Counted before the call, so any instance still attached to the controller a frame later
    // would show up as a difference.
    const int children = ui->transform()->childCount();
    ui->ShowTip("tip", kYellow, 50, 1.6f, 999, {0, 1, 0}, true, engine::vec3::zero, 1.11f);
    step();
    EXPECT_EQ(ui->transform()->childCount(), children);
    EXPECT_FALSE(background()->gameObject()->activeSelf());
}

TEST_F(TipTest, ATipWithoutALabelRemovesItselfAndTheBackground) {
    dialogstest::RegisterTipPrefab("NoLabel", true, false);
    ui->TipTemplate = "NoLabel";
    engine::Ref<CenterTip> tip = show({0, 1, 0}, engine::vec3::zero, 1.6f, true);
    ASSERT_TRUE(tip);
    // The background is already on when ShowTip() returns; the missing label takes effect in the
    // tip's first frame, which removes both.
    EXPECT_TRUE(background()->gameObject()->activeSelf());
    step();
    EXPECT_FALSE(tip);
    EXPECT_FALSE(background()->gameObject()->activeSelf());
}

TEST_F(TipTest, ATipWakesTheHiddenController) {
    ui->gameObject()->SetActive(false);
    engine::Ref<CenterTip> tip = show({0, 1, 0}, engine::vec3::zero);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    step(3);
    // Tips are children of the controller, so movement shows that waking it let the tip update as
    // well.
    EXPECT_GT(tip->transform()->localPosition().y, 1);
}

TEST_F(TipTest, WithoutATemplateNothingIsShownAndTheLogSaysSo) {
    ui->TipTemplate.clear();
    // The capture has to exist before ShowTip() is called, or the message would be missed.
    testsupport::LogCapture console;
    ui->ShowTip("lost", kYellow, 50, 1.6f, 999, {0, 1, 0}, false, engine::vec3::zero, 1.11f);
    EXPECT_TRUE(tips().empty());
    EXPECT_TRUE(console.contains("no tip template"));
}
