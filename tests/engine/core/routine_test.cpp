// Routines: the first step runs inside StartCoroutine; each wait resumes on
// its own clock; deactivation and destruction end them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Holds the coroutines under test and a log of marks, each stored with the frame it was made on,
// so the tests can ask when a step ran.
struct Owner : Behaviour {
    std::vector<std::string> log;
    // Returns the frame of the first matching mark, or -1 if there is none. The match is anchored
    // at the start and includes the "@", so "end" does not pick up "inner-end@1".
    int frameAt(const std::string& what) const {
        for (auto& l : log)
            if (l.rfind(what + "@", 0) == 0) return std::stoi(l.substr(what.size() + 1));
        return -1;
    }
    void mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine seconds(float s) {
        mark("begin");
        co_await WaitForSeconds(s);
        mark("end");
    }
    Routine realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        mark("end");
    }
    Routine frames() {
        mark("f0");
        co_await NextFrame{};
        mark("f1");
        co_await NextFrame{};
        mark("f2");
    }
    // Only the pointer is kept, so the caller's flag must outlive the wait.
    Routine until(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        mark("end");
    }
    Routine endOfFrame() {
        co_await WaitForEndOfFrame{};
        mark("eof");
    }
    Routine inner() {
        mark("inner-begin");
        co_await NextFrame{};
        mark("inner-end");
    }
    Routine outer() {
        mark("outer-begin");
        // outer goes on only once inner has run to its end.
        co_await inner();
        mark("outer-end");
    }
    Routine forever(int* ticks) {
        for (;;) {
            // Counts before waiting, so starting the routine already adds one tick. The loop has
            // no exit; it ends only from outside.
            ++*ticks;
            co_await NextFrame{};
        }
    }
};

TEST_F(WorldTest, FirstStepRunsInsideStartCoroutine) {
    auto* o = GameObject::Create("o")->AddComponent<Owner>();
    o->StartCoroutine(o->frames());
    // No step has run yet, so this mark was made during StartCoroutine itself.
    EXPECT_EQ(o->frameAt("f0"), 0);
    step();
    EXPECT_EQ(o->frameAt("f1"), 1);
    step();
    EXPECT_EQ(o->frameAt("f2"), 2);
}

struct WaitCase {
    const char* label;
    float timeScale;
    bool realtime;
    float seconds;
    int expectedFrame;  // frame on which the routine resumes, at 60 frames a second
};

class RoutineWaits : public WorldTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnTheirOwnClock) {
    const WaitCase& c = GetParam();
    Time::setTimeScale(c.timeScale);
    auto* o = GameObject::Create("o")->AddComponent<Owner>();
    o->StartCoroutine(c.realtime ? o->realtime(c.seconds) : o->seconds(c.seconds));
    // 200 frames are about 3.3 seconds, well past the longest expected wait of 60 frames, so -1
    // means the routine did not resume in that time.
    step(200);
    EXPECT_EQ(o->frameAt("end"), c.expectedFrame) << c.label;
}

// At 60 frames a second 0.5 s takes 30 frames; at half speed each frame adds only 1/120 s, so it
// takes 60. The realtime case would need 120 frames if it followed its 0.25 scale. Labels become
// test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits,
                         ::testing::Values(WaitCase{"scaled_half_second", 1.f, false, 0.5f, 30},
                                           WaitCase{"scaled_at_half_speed", 0.5f, false, 0.5f, 60},
                                           WaitCase{"zero_waits_a_frame", 1.f, false, 0.f, 1},
                                           WaitCase{"realtime_ignores_scale", 0.25f, true, 0.5f, 30},
                                           WaitCase{"frozen_time_never_resumes", 0.f, false, 0.1f, -1}),
                         [](const auto& i) { return std::string(i.param.label); });

TEST_F(WorldTest, WaitUntilEndOfFrameAndNested) {
    auto* o = GameObject::Create("o")->AddComponent<Owner>();
    bool flag = false;
    o->StartCoroutine(o->until(&flag));
    o->StartCoroutine(o->endOfFrame());
    o->StartCoroutine(o->outer());
    EXPECT_EQ(o->frameAt("inner-begin"), 0);
    step(3);
    EXPECT_EQ(o->frameAt("end"), -1);
    EXPECT_EQ(o->frameAt("eof"), 1);
    EXPECT_EQ(o->frameAt("inner-end"), 1);
    // Leaves open whether outer resumes in the frame inner ends or in a later one.
    EXPECT_GE(o->frameAt("outer-end"), 1);
    flag = true;
    step();
    // The flag was set after three steps, so the fourth is the first to see it.
    EXPECT_EQ(o->frameAt("end"), 4);
}

TEST_F(WorldTest, RoutinesEndOnDeactivateAndDestroyButNotOnDisable) {
    auto* parent = GameObject::Create("p");
    auto* o = GameObject::Create("o", parent->transform())->AddComponent<Owner>();
    int ticks = 0;
    RoutineHandle h = o->StartCoroutine(o->forever(&ticks));
    step(2);
    // One tick from the start and one from each of the two steps.
    EXPECT_EQ(ticks, 3);
    // Disabling the component leaves its routines running, so two more steps bring the count to 5.
    o->setEnabled(false);
    step(2);
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(h.running());
    parent->SetActive(false);
    // Deactivating the parent ends the child's routine at once, without waiting for a step.
    EXPECT_FALSE(h.running());
    step(2);
    EXPECT_EQ(ticks, 5);
    parent->SetActive(true);
    // Reactivation does not revive the old routine; a new one is started, and its first tick makes
    // 6.
    h = o->StartCoroutine(o->forever(&ticks));
    EXPECT_EQ(ticks, 6);
    Destroy(o->gameObject());
    step(3);
    EXPECT_EQ(ticks, 7);  // routines resume before the deferred destruction
    EXPECT_FALSE(h.running());
}

TEST_F(WorldTest, StopCoroutineCancelsAGenericWait) {
    auto* o = GameObject::Create("o")->AddComponent<Owner>();
    int cancelled = 0;
    struct Waiter {
        static Routine run(int* cancelled) {
            // The first function says when the wait is over, the second runs on cancellation. As
            // the first stays false, this wait can end only by being stopped.
            co_await WaitFor{[] { return false; }, [cancelled] { ++*cancelled; }};
        }
    };
    RoutineHandle h = o->StartCoroutine(Waiter::run(&cancelled));
    step();
    o->StopCoroutine(h);
    EXPECT_EQ(cancelled, 1);
    step();
    // A further step must not run the cancel callback again.
    EXPECT_EQ(cancelled, 1);
}

TEST_F(WorldTest, StartCoroutineOnAnInactiveObjectIsRefused) {
    auto* go = GameObject::Create("o");
    auto* o = go->AddComponent<Owner>();
    go->SetActive(false);
    testsupport::LogCapture log;
    // A refused start gives back a handle that tests false and logs the reason.
    EXPECT_FALSE(o->StartCoroutine(o->frames()));
    EXPECT_TRUE(log.contains("inactive"));
}

TEST_F(WorldTest, InvokeCallsANamedMethodAfterTheDelay) {
    struct Inv : Behaviour {
        int at = -1;
        // Invoke finds methods by name, so the name must be registered first.
        Inv() { RegisterMethod("Fire", std::function<void()>([this] { at = Time::frameCount(); })); }
    };
    auto* o = GameObject::Create("o")->AddComponent<Inv>();
    o->Invoke("Fire", 0.25f);
    EXPECT_TRUE(o->IsInvoking("Fire"));
    step(20);
    // 0.25 s at 60 frames a second is 15 frames.
    EXPECT_EQ(o->at, 15);
    o->Invoke("Fire", 0.1f);
    o->CancelInvoke("Fire");
    // Without the cancel, 0.1 s would fire about 6 frames on, within these 20 steps, and overwrite
    // the 15.
    step(20);
    EXPECT_EQ(o->at, 15);
}

}  // namespace
