// Pointer state through the scripted and the device sources.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// What a script sees of button 0 in one frame.
struct Seen {
    // held is a lasting state, while down and up mark the frame in which it changed.
    bool held, down, up;
    float x, y;
    int touches;
    // Compares every field, floats exactly; this works because the expected positions are those
    // handed in, not calculated ones.
    bool operator==(const Seen&) const = default;
};

// Reads the pointer in Update, as game code does.
class PointerProbe : public Behaviour {
  public:
    std::vector<Seen> frames;
    // Adds one entry per Update, so with the probe made before the first step, frames[i] is what
    // step i saw.
    void Update() override {
        Vector3 p = Input::mousePosition();
        frames.push_back({Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                          p.x, p.y, Input::touchCount()});
    }
};

class InputTest : public WorldTest {
  protected:
    PointerProbe* probe = nullptr;
    void SetUp() override { probe = GameObject::Create("probe")->AddComponent<PointerProbe>(); }
    // Needs at least one step first, since back() on an empty vector is undefined. The reference
    // may dangle after the next step, when the vector can grow.
    const Seen& last() const { return probe->frames.back(); }
};

TEST_F(InputTest, DownAndUpLastExactlyOneFrame) {
    step();
    EXPECT_EQ(last(), (Seen{false, false, false, 0, 0, 0}));

    Input::press(100, 200);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "applied at the start of the next frame, not at once";
    step();
    EXPECT_EQ(last(), (Seen{true, true, false, 100, 200, 0}));
    step();
    EXPECT_EQ(last(), (Seen{true, false, false, 100, 200, 0})) << "held, no longer down";

    Input::move(150, 210);
    step();
    EXPECT_EQ(last(), (Seen{true, false, false, 150, 210, 0}));

    Input::release();
    step();
    // A release without coordinates leaves the pointer where it last was.
    EXPECT_EQ(last(), (Seen{false, false, true, 150, 210, 0}));
    step();
    EXPECT_EQ(last(), (Seen{false, false, false, 150, 210, 0}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothFlags) {
    Input::press(10, 20);
    Input::release(30, 40);
    step();
    // Both events fall in one frame, so the button ends up not held, yet both flags show and the
    // position is the later one.
    EXPECT_EQ(last(), (Seen{false, true, true, 30, 40, 0}));
    step();
    EXPECT_EQ(last(), (Seen{false, false, false, 30, 40, 0}));
}

TEST_F(InputTest, ReleaseWithoutPressAndDoublePressAreNoChange) {
    // Nothing is held, so this release must not raise Up.
    Input::release(5, 5);
    step();
    EXPECT_FALSE(last().up);
    Input::press(5, 5);
    step();
    Input::press(6, 6);
    step();
    EXPECT_EQ(last(), (Seen{true, false, false, 6, 6, 0})) << "a second press while held is no new Down";
}

TEST_F(InputTest, ScriptStepsApplyAtTheirFrames) {
    PointerScript script;
    // Frame numbers count from the moment the script is set: the first step afterwards is offset
    // 0.
    script.press(2, 100, 500).move(3, 180, 500).release(5, 200, 500);
    Input::setScript(script);
    EXPECT_TRUE(Input::scriptRunning());
    step(7);
    ASSERT_EQ(probe->frames.size(), 7u);
    const std::vector<Seen> expected = {
        {false, false, false, 0, 0, 0},      // offset 0
        {false, false, false, 0, 0, 0},      // 1
        {true, true, false, 100, 500, 0},    // 2: press
        {true, false, false, 180, 500, 0},   // 3: move
        {true, false, false, 180, 500, 0},   // 4
        {false, false, true, 200, 500, 0},   // 5: release
        {false, false, false, 200, 500, 0},  // 6
    };
    EXPECT_EQ(probe->frames, expected);
    // The last entry was at offset 5, so after seven steps the script has finished.
    EXPECT_FALSE(Input::scriptRunning());
}

TEST_F(InputTest, DragMovesInEvenStepsAndReleasesAtTheEnd) {
    PointerScript script;
    script.drag(0, {0, 100}, {300, 100}, 3);
    // The release falls on the same frame as the last move, start 0 plus 3 steps, not one later.
    EXPECT_EQ(script.lastFrame(), 3);
    Input::setScript(script);
    step(5);
    std::vector<float> xs;
    for (const Seen& s : probe->frames) xs.push_back(s.x);
    // 300 units over 3 steps give 100 each; the fifth frame repeats 300 because the pointer stays
    // after the release.
    EXPECT_EQ(xs, (std::vector<float>{0, 100, 200, 300, 300}));
    EXPECT_TRUE(probe->frames[0].down);
    EXPECT_TRUE(probe->frames[3].up);
    EXPECT_FALSE(probe->frames[4].held);
}

TEST_F(InputTest, StepsGivenOutOfOrderRunByFrame) {
    PointerScript script;
    script.release(4, 1, 1).press(1, 1, 1);
    ASSERT_EQ(script.steps().size(), 2u);
    // Steps are kept sorted by frame, whatever the order of the calls.
    EXPECT_EQ(script.steps()[0].frame, 1);
    Input::setScript(script);
    step(5);
    EXPECT_TRUE(probe->frames[1].down);
    EXPECT_TRUE(probe->frames[4].up);
}

TEST_F(InputTest, DeviceSourceTakesFedEventsAndDropsScriptedOnes) {
    testsupport::LogCapture log;
    Input::setSource(PointerSource::Device);
    Input::press(1, 1);
    Input::press(2, 2);
    EXPECT_EQ(log.count("ignored"), 1) << "warned once";
    // The last field is the finger id; -1 stands for no finger, so the touch count stays 0.
    Input::feedPointer({PointerEvent::Type::Press, {50, 60}, 0, -1});
    step();
    EXPECT_EQ(last(), (Seen{true, true, false, 50, 60, 0}));

    // Changing the source keeps the button held from the frame before; the release fed next is
    // dropped, so held stays true.
    Input::setSource(PointerSource::Script);
    Input::feedPointer({PointerEvent::Type::Release, {50, 60}, 0, -1});
    step();
    EXPECT_TRUE(last().held) << "device events are dropped under the script";
}

TEST_F(InputTest, SwitchingSourceDropsWhatWasQueued) {
    Input::press(1, 1);
    // The press is still queued when the source changes and must not reach the next frame.
    Input::setSource(PointerSource::Device);
    step();
    EXPECT_FALSE(last().held);
}

TEST_F(InputTest, TouchesCountAndDriveButtonZero) {
    Input::setSource(PointerSource::Device);
    Input::feedPointer({PointerEvent::Type::Press, {10, 10}, 0, 3});
    step();
    EXPECT_EQ(last(), (Seen{true, true, false, 10, 10, 1}));
    // A second finger takes over the position and raises the count to 2, but button 0 is already
    // held, so Down stays false.
    Input::feedPointer({PointerEvent::Type::Press, {90, 90}, 0, 4});
    step();
    EXPECT_EQ(last(), (Seen{true, false, false, 90, 90, 2})) << "a second finger is no new Down";
    // Lifting one of two fingers keeps button 0 held; Up comes only when the last one leaves.
    Input::feedPointer({PointerEvent::Type::Release, {10, 10}, 0, 3});
    step();
    EXPECT_EQ(last().touches, 1);
    EXPECT_TRUE(last().held);
    Input::feedPointer({PointerEvent::Type::Release, {90, 90}, 0, 4});
    step();
    EXPECT_EQ(last(), (Seen{false, false, true, 90, 90, 0}));
}

TEST_F(InputTest, OtherButtonsAndBadNumbers) {
    // The third argument is the button, so button 1 goes down without touching button 0.
    Input::press(1, 1, 1);
    step();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Asking about a button outside the range gives false, above it as well as below zero.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    Input::press(1, 1, 9);  // ignored
    step();
    EXPECT_FALSE(Input::GetMouseButtonUp(9));
}

TEST_F(InputTest, ShutdownForgetsThePointer) {
    Input::press(5, 5);
    step();
    World::Get().Shutdown();
    // Asks Input directly, because the state must be cleared at once, with no further step. The
    // probe is made anew below before last() is used again.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
    EXPECT_EQ(Input::source(), PointerSource::Script);
    // And works again in the next world.
    probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
    Input::press(7, 7);
    step();
    // The new probe has seen a single frame, so Down here shows that no held state came over from
    // the old world.
    EXPECT_TRUE(last().down);
}

// Needs no fixture: the size is readable without a world set up by the test.
TEST(Screen, DefaultIsPortrait720x1280) {
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
}

}  // namespace
