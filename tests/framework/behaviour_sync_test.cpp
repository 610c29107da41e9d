/*
 * Exercises the two-stage start of BehaviourSync components, the static queue of components
 * waiting for a manager, and the queue that carries calls over to the main thread. The probe
 * components write each stage they pass to one shared trace, and the tests compare that trace and
 * the call counter with the expected order. Time moves only when a test calls step(), so what
 * happens at once can be told apart from what needs a later step.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/BehaviourSync.h"
#include "tests/framework/world_fixture.h"

namespace {

// One list shared by all probes, kept in order of arrival. SetUp empties it, so a test sees only
// its own entries.
std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

// Both stages report success and record the object's name, so the trace shows who ran which stage
// and when.
struct ProbeA : BehaviourSync {
    bool OnPreInitialize() override {
        trace().push_back(name() + ":pre");
        return true;
    }
    bool OnInitialize() override {
        trace().push_back(name() + ":init");
        return true;
    }
};
// Behaves like ProbeA but is a type of its own, which lets a scene's wake order place it
// separately.
struct ProbeB : ProbeA {};

// The object is switched off before the caller adds a component. On an active object AddComponent
// wakes the component at once; on an inactive one the wake waits for SetActive(true).
engine::GameObject* objectWith(const std::string& name, bool active = true) {
    auto* go = engine::GameObject::Create(name);
    if (!active) go->SetActive(false);
    return go;
}

class BehaviourSyncTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        trace().clear();
    }
    void TearDown() override {
        // The waiting manager is static and would carry over into the next test, where it could
        // hold other components back.
        BehaviourSync::setWaitingInitializingManager(nullptr);
        WorldTest::TearDown();
    }
};

// Every test starts as a fresh launch, so the serial count starts at 0 here.
TEST_F(BehaviourSyncTest, SerialNumbersStartAtOneAndKeepRisingAcrossReloads) {
    world().RegisterScene({"Serials", [] {
                               objectWith("a")->AddComponent<ProbeA>();
                               objectWith("b")->AddComponent<ProbeA>();
                           }});
    world().LoadSceneNow("Serials");
    std::vector<int> seen;
    auto collect = [&] {
        for (ProbeA* p : engine::FindObjectsOfType<ProbeA>()) seen.push_back(p->base_Index());
    };
    collect();
    reload("Serials");
    collect();
    reload("Serials");
    collect();
    // Two probes per load and three loads give 1 to 6: a reload creates new components, and these
    // never take over the numbers of the old ones.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BehaviourSyncTest, RuntimeComponentIsInitialisedWhenAddComponentReturns) {
    auto* probe = objectWith("runtime")->AddComponent<ProbeA>();
    EXPECT_EQ(trace(), (std::vector<std::string>{"runtime:pre", "runtime:init"}));
    EXPECT_EQ(probe->countMethodInitializeCalled(), 1);

    step();  // Start asks once more and only raises the counter
    EXPECT_EQ(probe->countMethodInitializeCalled(), 2);
    step(5);
    // The counter settles at 2, one for the wake and one for the start; further steps do not touch
    // it.
    EXPECT_EQ(probe->countMethodInitializeCalled(), 2);
    EXPECT_EQ(trace().size(), 2u);

    // Asking a finished component again returns true without running a stage or raising the
    // counter.
    EXPECT_TRUE(probe->Initialize());
    EXPECT_EQ(probe->countMethodInitializeCalled(), 2);
    EXPECT_EQ(trace().size(), 2u);
}

TEST_F(BehaviourSyncTest, ConstructedComponentReadsMinusOneUntilItWakes) {
    auto* go = objectWith("sleeper", false);
    auto* probe = go->AddComponent<ProbeA>();
    // The counter also tells the state: -1 before anything ran, 0 once pre-initialised, 1 once
    // initialised, and 2 when the start finds the work already done.
    EXPECT_EQ(probe->countMethodInitializeCalled(), -1);
    EXPECT_TRUE(trace().empty());
    go->SetActive(true);
    EXPECT_EQ(probe->countMethodInitializeCalled(), 1);
    EXPECT_EQ(trace(), (std::vector<std::string>{"sleeper:pre", "sleeper:init"}));
}

TEST_F(BehaviourSyncTest, InitializeBeforeWakePreInitialisesOnly) {
    auto* go = objectWith("early", false);
    auto* probe = go->AddComponent<ProbeA>();
    // True here does not mean fully initialised: on a component that has not woken, only the first
    // stage runs.
    EXPECT_TRUE(probe->Initialize());
    EXPECT_EQ(probe->countMethodInitializeCalled(), 0);
    EXPECT_EQ(trace(), (std::vector<std::string>{"early:pre"}));
    // Having pre-initialised, the wake step does nothing; the start initialises.
    go->SetActive(true);
    EXPECT_EQ(probe->countMethodInitializeCalled(), 0);
    step();
    EXPECT_EQ(probe->countMethodInitializeCalled(), 1);
    EXPECT_EQ(trace(), (std::vector<std::string>{"early:pre", "early:init"}));
}

TEST_F(BehaviourSyncTest, SceneComponentsFinishBothStagesInTheirOwnWakeInWakeOrder) {
    engine::SceneDesc scene{"Order", [] {
                                objectWith("first")->AddComponent<ProbeA>();
                                objectWith("second")->AddComponent<ProbeB>();
                            }};
    // ProbeB gets -1 and so wakes ahead of ProbeA, which has no entry, although its object is
    // created second.
    scene.wakeOrder = {{std::type_index(typeid(ProbeB)), -1}};
    world().RegisterScene(scene);
    world().LoadSceneNow("Order");
    // The stages are not interleaved: a component passes both before the next one wakes.
    EXPECT_EQ(trace(), (std::vector<std::string>{"second:pre", "second:init", "first:pre", "first:init"}));
}

TEST_F(BehaviourSyncTest, WaitingManagerHoldsOthersBackUntilItStarts) {
    // Created inactive, so that it can be named as the waiting manager before it wakes.
    auto* managerObject = objectWith("manager", false);
    auto* manager = managerObject->AddComponent<ProbeA>();
    BehaviourSync::setWaitingInitializingManager(manager);

    auto* waiting = objectWith("waiting")->AddComponent<ProbeA>();
    // With a manager set, the wake runs the first stage only and puts the component in the queue,
    // where its serial number finds it. Steps alone do not release it.
    EXPECT_EQ(waiting->countMethodInitializeCalled(), 0);
    EXPECT_EQ(BehaviourSync::FindWaiting(waiting->base_Index()), waiting);
    step(3);
    EXPECT_EQ(waiting->countMethodInitializeCalled(), 0);

    managerObject->SetActive(true);  // wakes: pre-initialised, but never waits on itself
    EXPECT_EQ(manager->countMethodInitializeCalled(), 0);
    step();  // the manager starts: it initialises the queue, then itself
    // The first stages follow the wakes, so "waiting" leads. The second stages follow the queue:
    // the manager finishes the waiting components before itself.
    EXPECT_EQ(trace(),
              (std::vector<std::string>{"waiting:pre", "manager:pre", "waiting:init", "manager:init"}));
    EXPECT_EQ(BehaviourSync::FindWaiting(waiting->base_Index()), nullptr);
    EXPECT_EQ(manager->countMethodInitializeCalled(), 1);
    EXPECT_EQ(waiting->countMethodInitializeCalled(), 1);
}

TEST_F(BehaviourSyncTest, WaitingQueueTakesLowestLevelFirstAndNeverFromNineThousandNineHundredNinetyNine) {
    struct Case {
        const char* name;
        int level;
    };
    // Covers an ordinary level, a tie at 2, the limit 9999 itself and a value above it. The tie is
    // listed as twoA, twoB to show that equal levels keep the order in which they were appended.
    const std::vector<Case> cases = {{"five", 5}, {"cap", 9999}, {"twoA", 2}, {"twoB", 2}, {"over", 10000}};
    std::vector<ProbeA*> probes;
    for (const Case& c : cases) {
        // The objects stay inactive, so the probes do not initialise themselves and the queue
        // holds just what is appended by hand.
        auto* p = objectWith(c.name, false)->AddComponent<ProbeA>();
        p->setWaiting_Level(c.level);
        EXPECT_TRUE(BehaviourSync::AppendWaiting(p));
        probes.push_back(p);
    }
    EXPECT_FALSE(BehaviourSync::AppendWaiting(probes[0]));  // already queued
    EXPECT_FALSE(BehaviourSync::AppendWaiting(nullptr));
    // Serial numbers start at 1, so 0 matches no component.
    EXPECT_EQ(BehaviourSync::FindWaiting(0), nullptr);

    std::vector<std::string> taken;
    while (BehaviourSync* next = BehaviourSync::TakeNextWaiting()) taken.push_back(next->name());
    // The loop ends on null while "cap" and "over" are still queued: levels from 9999 up are never
    // handed out. They can still be found and removed by hand, as the next lines show for "cap".
    EXPECT_EQ(taken, (std::vector<std::string>{"twoA", "twoB", "five"}));
    EXPECT_EQ(BehaviourSync::FindWaiting(probes[1]->base_Index()), probes[1]);
    EXPECT_TRUE(BehaviourSync::RemoveWaiting(probes[1]));
    EXPECT_FALSE(BehaviourSync::RemoveWaiting(probes[1]));
}

TEST_F(BehaviourSyncTest, DestroyedComponentsLeaveTheWaitingQueue) {
    auto* gone = objectWith("gone", false)->AddComponent<ProbeA>();
    auto* kept = objectWith("kept", false)->AddComponent<ProbeA>();
    kept->setWaiting_Level(3);
    ASSERT_TRUE(BehaviourSync::AppendWaiting(gone));
    ASSERT_TRUE(BehaviourSync::AppendWaiting(kept));
    // "gone" was queued first. Its destruction must take it out of the queue, or the next take
    // could return a pointer to a dead component.
    engine::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(BehaviourSync::TakeNextWaiting(), kept);
    EXPECT_EQ(BehaviourSync::TakeNextWaiting(), nullptr);
}

// ---- the main-thread call queue -------------------------------------------

TEST_F(BehaviourSyncTest, CallsQueuedFromAnotherThreadRunOnePerStepByPriority) {
    auto* owner = objectWith("owner")->AddComponent<ProbeA>();
    step();
    SyncHandlerManager& queue = owner->syncHandlerManager();
    std::vector<std::string> ran;
    auto entry = [&](const std::string& name, int priority) {
        // The name is captured by copy because the string passed to entry is gone when the handler
        // runs; the list it writes to lives until the test ends.
        return std::make_shared<SyncHandler>(
            [&ran, name](const std::any& sender, const SyncEventArgs&) {
                // any_cast needs the exact stored type, so the sender has to be put in as
                // BehaviourSync*; a ProbeA* would make the cast throw.
                EXPECT_EQ(std::any_cast<BehaviourSync*>(sender)->name(), "owner");
                ran.push_back(name);
            },
            SyncEventArgs(), priority, name);
    };
    // Off the main thread a call is only queued. Nothing has run after the join, and the null
    // entry is refused without being counted.
    std::thread other([&] {
        EXPECT_TRUE(queue.SyncCallHandler(entry("first", 0)));
        EXPECT_TRUE(queue.SyncCallHandler(entry("second", 0)));
        EXPECT_TRUE(queue.SyncCallHandler(entry("urgent", -1)));
        EXPECT_FALSE(queue.SyncCallHandler(nullptr));
    });
    other.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.handlerCount(), 3);

    std::vector<std::vector<std::string>> perStep;
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        step();
        // Copies the whole list so far, so each row repeats the earlier calls.
        perStep.push_back(ran);
        counts.push_back(queue.handlerCount());
    }
    using V = std::vector<std::string>;
    // The lower priority number goes first: "urgent" with -1 overtakes the two queued before it,
    // and those with equal priority keep their order.
    EXPECT_EQ(perStep, (std::vector<V>{{"urgent"},
                                       {"urgent"},
                                       {"urgent", "first"},
                                       {"urgent", "first"},
                                       {"urgent", "first", "second"},
                                       {"urgent", "first", "second"}}));
    // A call runs in one step and leaves the queue in the next. Three calls therefore take six
    // steps, and the count drops on every second one.
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 2, 1, 1, 0}));
    EXPECT_TRUE(consoleHas("[Thread Sync Queue] :(0) call: urgent, priority : -1"));
    EXPECT_TRUE(consoleHas("[Thread Sync Call] : add handler : second"));
}

TEST_F(BehaviourSyncTest, FailingCallIsLoggedAndStillLeavesTheQueue) {
    auto* owner = objectWith("owner")->AddComponent<ProbeA>();
    step();
    SyncHandlerManager& queue = owner->syncHandlerManager();
    auto boom = std::make_shared<SyncHandler>(
        [](const std::any&, const SyncEventArgs&) { throw std::runtime_error("bad value"); }, SyncEventArgs(),
        0, "boom");
    EXPECT_TRUE(queue.SyncCallHandler(boom));  // on the main thread: runs at once
    // Completed means that the call has been run, not that it succeeded: it is set even though the
    // handler threw. The exception goes to the log and does not reach the caller.
    EXPECT_TRUE(boom->completed);
    EXPECT_TRUE(consoleHas("[Thread Sync Call] :(0) call: boom Exception, message : bad value"));
    step();
    EXPECT_EQ(queue.handlerCount(), 0);
}

TEST_F(BehaviourSyncTest, CallQueuedFromInsideACallbackRunsAtALaterStep) {
    auto* owner = objectWith("owner")->AddComponent<ProbeA>();
    step();
    SyncHandlerManager& queue = owner->syncHandlerManager();
    int outer = 0, inner = 0;
    auto innerEntry = std::make_shared<SyncHandler>([&](const std::any&, const SyncEventArgs&) { ++inner; },
                                                    SyncEventArgs(), 0, "inner");
    auto outerEntry = std::make_shared<SyncHandler>(
        [&](const std::any&, const SyncEventArgs&) {
            ++outer;
            queue.SyncCallHandler(innerEntry);
        },
        SyncEventArgs(), 0, "outer");
    queue.SyncCallHandler(outerEntry);
    EXPECT_EQ(outer, 1);
    // The outer call runs at once on the main thread, but the one it queues from inside must wait
    // for a step, so a callback cannot nest another call.
    EXPECT_EQ(inner, 0);
    step(3);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);
}

TEST_F(BehaviourSyncTest, InvokeMethodSyncCallsANamedMethod) {
    auto* owner = objectWith("owner")->AddComponent<ProbeA>();
    auto* target = objectWith("target")->AddComponent<ProbeB>();
    step();
    int pings = 0, statics = 0;
    target->RegisterMethod("Ping", std::function<void()>([&] { ++pings; }));
    BehaviourSync::RegisterStaticMethod("Counter", "Bump", [&] { ++statics; });

    EXPECT_TRUE(owner->InvokeMethodSync(target, "Ping"));
    EXPECT_EQ(pings, 1);
    step(2);
    // The result says that the call was accepted, not that the name exists; an unknown method also
    // returns true and does nothing.
    EXPECT_TRUE(owner->InvokeMethodSync(target, "Missing"));
    step(2);
    EXPECT_TRUE(owner->InvokeMethodSync("Counter", "Bump"));
    step(2);
    EXPECT_TRUE(owner->InvokeMethodSync("Counter", "Nope"));
    step(2);
    // Still 1 after all the steps, so a call that ran at once is not repeated when the queue is
    // worked through.
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(statics, 1);
}

TEST_F(BehaviourSyncTest, InvokeMethodSyncOnATargetDestroyedBeforeItsTurnDoesNothing) {
    auto* owner = objectWith("owner")->AddComponent<ProbeA>();
    auto* target = objectWith("target")->AddComponent<ProbeB>();
    step();
    int pings = 0;
    target->RegisterMethod("Ping", std::function<void()>([&] { ++pings; }));
    // Sent from another thread so that the call stays queued; on the main thread it would run
    // before the target could be destroyed.
    std::thread other([&] { owner->InvokeMethodSync(target, "Ping"); });
    other.join();
    engine::DestroyImmediate(target->gameObject());
    step(2);
    EXPECT_EQ(pings, 0);
    // The call to the dead target is dropped without running, yet it still leaves the queue and
    // does not block later ones.
    EXPECT_EQ(owner->syncHandlerManager().handlerCount(), 0);
}

}  // namespace
