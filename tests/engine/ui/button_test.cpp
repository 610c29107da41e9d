// Click listeners: persistent bindings against run-time ones.
#include "tests/engine/ui/ui_fixture.h"

namespace uitest {
namespace {

// Persistent listeners run first whatever the order of adding: "scene" is added second yet logged
// first, and the run-time ones follow in the order they were added. RemoveAllListeners clears only
// the run-time group, so "scene" needs no new binding.
TEST(UIEventTest, RemoveAllListenersKeepsPersistentBindings) {
    UIEvent e;
    std::vector<std::string> calls;
    e.AddListener([&] { calls.push_back("runtime1"); });
    e.AddPersistentListener([&] { calls.push_back("scene"); });
    int id = e.AddListener([&] { calls.push_back("runtime2"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime1", "runtime2"}));

    calls.clear();
    e.RemoveListener(id);
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime1"}));

    calls.clear();
    e.RemoveAllListeners();
    e.AddListener([&] { calls.push_back("replacement"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "replacement"}));
    EXPECT_EQ(e.GetPersistentEventCount(), 1);
    EXPECT_EQ(e.runtimeListenerCount(), 1);
}

// The first listener empties the list and adds a successor while it is itself being run. That
// Invoke must keep to the listeners it started with, giving a = 1 and b = 0; the second sees only
// the successor, so a stays 1 and b becomes 1.
TEST(UIEventTest, ChangesDuringAnInvokeCountFromTheNextOne) {
    UIEvent e;
    int a = 0, b = 0;
    e.AddListener([&] {
        ++a;
        e.RemoveAllListeners();
        e.AddListener([&] { ++b; });
    });
    e.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    e.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

class ButtonTest : public UITest {};

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheOthersRun) {
    UIEvent e;
    int after = 0;
    // Added first on purpose: Invoke has to catch the exception and carry on, or the counter
    // behind it would stay at 0.
    e.AddListener([] { throw std::runtime_error("boom"); });
    e.AddListener([&] { ++after; });
    testsupport::LogCapture log;
    e.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(ButtonTest, PersistentBindingToADestroyedTargetIsSkipped) {
    struct Target : Behaviour {
        int hits = 0;
    };
    auto* target = GameObject::Create("target")->AddComponent<Target>();
    int clicks = 0;
    Button* b = button("b", root, {0, 0}, {100, 100}, &clicks);
    Ref<Target> ref(target);
    // Passing target ties the binding to that object's life, which is how the event knows to skip
    // it later.
    b->onClick().AddPersistentListener(target, [ref] { ++ref->hits; });
    step();
    tap(screen({0, 0}));
    EXPECT_EQ(target->hits, 1);
    engine::Destroy(target->gameObject());
    step();
    testsupport::LogCapture log;
    tap(screen({0, 0}));
    EXPECT_EQ(clicks, 2) << "the other listeners still run";
    EXPECT_TRUE(log.lines().empty()) << "skipped quietly, as a binding to a missing object is";
}

TEST_F(ButtonTest, MessageBoxStyleRebindingNeverRunsAnOldCallback) {
    // The scene's binding (the click sound) stays; each opening replaces the rest.
    int sound = 0, yes1 = 0, yes2 = 0;
    int dummy = 0;
    Button* yes = button("yes", root, {0, 0}, {200, 80}, &dummy);
    yes->onClick().AddPersistentListener([&] { ++sound; });
    // This also drops the listener that button() attached for dummy, hence its final 0, while the
    // sound binding made just before survives and counts both taps.
    yes->onClick().RemoveAllListeners();
    yes->onClick().AddListener([&] { ++yes1; });
    step();
    tap(screen({0, 0}));
    yes->onClick().RemoveAllListeners();
    yes->onClick().AddListener([&] { ++yes2; });
    tap(screen({0, 0}));
    EXPECT_EQ(sound, 2);
    EXPECT_EQ(yes1, 1);
    EXPECT_EQ(yes2, 1);
    EXPECT_EQ(dummy, 0);
}

}  // namespace
}  // namespace uitest
