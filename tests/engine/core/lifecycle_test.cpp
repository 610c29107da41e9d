// Hook order within a frame and across scene loads, as tables of expected calls.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {
// The calls made during the running test (an earlier test's objects end in its own).
std::vector<std::string>& calls() {
    // One log shared by all recorders, so the order between different objects can be compared.
    static std::vector<std::string> c;
    static const ::testing::TestInfo* of = nullptr;
    // Each test, and each case of a parameterised one, has its own TestInfo. The first use of the
    // log in a new test therefore sees another pointer and empties it.
    if (const auto* now = ::testing::UnitTest::GetInstance()->current_test_info(); now != of) {
        of = now;
        c.clear();
    }
    return c;
}
std::string joined() {
    std::string s;
    // Puts one space between entries and none in front, so an empty log gives "" and the result
    // can be compared with a literal.
    for (auto& c : calls()) s += (s.empty() ? "" : " ") + c;
    return s;
}

// Writes each hook to the shared log as id and hook name, such as "A.Awake". The one-time and
// enable hooks are logged unconditionally; the per-frame ones need a flag, which keeps the
// expected strings short.
class Recorder : public Behaviour {
public:
    std::string id;
    explicit Recorder(std::string i = "R") : id(std::move(i)) {}
    void Awake() override { calls().push_back(id + ".Awake"); }
    void OnEnable() override { calls().push_back(id + ".OnEnable"); }
    void Start() override { calls().push_back(id + ".Start"); }
    void FixedUpdate() override {
        if (logFixed) calls().push_back(id + ".FixedUpdate");
    }
    void Update() override {
        if (logUpdate) calls().push_back(id + ".Update");
    }
    void LateUpdate() override {
        if (logUpdate) calls().push_back(id + ".LateUpdate");
    }
    void OnDisable() override { calls().push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls().push_back(id + ".OnDestroy"); }
    // Covers both Update and LateUpdate. Fixed steps have their own flag because their number
    // differs from frame to frame.
    bool logUpdate = false;
    bool logFixed = false;
};
// A, B and C are separate types because scenes declare their orders by typeid; differing ids on
// one type could not be ordered that way.
class RecA : public Recorder {
public:
    RecA() : Recorder("A") {}
};
class RecB : public Recorder {
public:
    RecB() : Recorder("B") {}
};
class RecC : public Recorder {
public:
    RecC() : Recorder("C") {}
};

struct SceneCase {
    const char* label;
    // Lower numbers wake earlier and unlisted types count as 0: C at -2 and B at -1 put A last.
    std::vector<std::pair<std::type_index, int>> wake;
    // Types with equal start numbers keep their wake order. With C at -1 in wake and A at 5 here,
    // the starts run C, B, A.
    std::vector<std::pair<std::type_index, int>> start;
    bool cInactive;
    bool bDisabled;
    const char* expectedLoad;   // calls made by the load itself
    const char* expectedFrame;  // calls of the first frame after it
};

class SceneOrder : public WorldTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneOrder, WakeAndStartFollowTheDeclaredOrders) {
    const SceneCase& c = GetParam();
    World::Get().RegisterScene({"S",
                                [&c] {
                                    GameObject::Create("a")->AddComponent<RecA>();
                                    auto* b = GameObject::Create("b")->AddComponent<RecB>();
                                    // Nothing is awake yet, so the flag is already set when B
                                    // wakes: it gets Awake but no OnEnable.
                                    if (c.bDisabled) b->setEnabled(false);
                                    auto* go = GameObject::Create("c");
                                    go->AddComponent<RecC>();
                                    if (c.cInactive) go->SetActive(false);
                                    // Nothing wakes while the scene is being built.
                                    EXPECT_TRUE(calls().empty());
                                },
                                c.wake, c.start});
    // The scene builder expects an empty log while it runs, so this has to come before the load.
    calls().clear();
    tw.load("S");
    EXPECT_EQ(joined(), c.expectedLoad) << c.label;
    calls().clear();
    // The load ends with Awake and OnEnable; Start waits for this first frame.
    step();
    EXPECT_EQ(joined(), c.expectedFrame) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneOrder,
    ::testing::Values(
        SceneCase{"creation order", {}, {}, false, false,
                  "A.Awake A.OnEnable B.Awake B.OnEnable C.Awake C.OnEnable", "A.Start B.Start C.Start"},
        SceneCase{"declared wake order",
                  {{typeid(RecC), -2}, {typeid(RecB), -1}},
                  {},
                  false,
                  false,
                  "C.Awake C.OnEnable B.Awake B.OnEnable A.Awake A.OnEnable",
                  "C.Start B.Start A.Start"},
        SceneCase{"start order apart from wake order",
                  {{typeid(RecC), -1}},
                  {{typeid(RecA), 5}},
                  false,
                  false,
                  "C.Awake C.OnEnable A.Awake A.OnEnable B.Awake B.OnEnable",
                  "C.Start B.Start A.Start"},
        SceneCase{"inactive object does not wake", {}, {}, true, false,
                  "A.Awake A.OnEnable B.Awake B.OnEnable", "A.Start B.Start"},
        SceneCase{"disabled component wakes but does not enable or start", {}, {}, false, true,
                  "A.Awake A.OnEnable B.Awake C.Awake C.OnEnable", "A.Start C.Start"}),
    [](const ::testing::TestParamInfo<SceneCase>& i) {
        // GoogleTest accepts only letters, digits and underscores in case names, so "creation
        // order" becomes "creation_order". Labels must still differ after this change.
        std::string n = i.param.label;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(WorldTest, AwakeAndOnEnableRunInsideAddComponent) {
    auto* go = GameObject::Create("x");
    calls().clear();
    go->AddComponent<RecA>();
    EXPECT_EQ(joined(), "A.Awake A.OnEnable");
    calls().clear();
    // Outside a scene build the component wakes at once, but its Start still waits for a frame.
    step();
    EXPECT_EQ(joined(), "A.Start");
}

TEST_F(WorldTest, InactiveObjectWakesAtFirstActivation) {
    auto* go = GameObject::Create("x");
    go->SetActive(false);
    auto* r = go->AddComponent<RecA>();
    // A whole frame passes without a call: the inactive object defers even Awake.
    step();
    EXPECT_TRUE(calls().empty());
    go->SetActive(true);
    EXPECT_EQ(joined(), "A.Awake A.OnEnable");
    calls().clear();
    r->logUpdate = true;
    step();
    EXPECT_EQ(joined(), "A.Start A.Update A.LateUpdate");
    calls().clear();
    go->SetActive(false);
    // Awake and Start have already run and do not repeat; switching off and on brings just
    // OnDisable and OnEnable, both within the SetActive calls.
    go->SetActive(true);
    EXPECT_EQ(joined(), "A.OnDisable A.OnEnable");
}

TEST_F(WorldTest, DisabledComponentStartsWhenEnabled) {
    auto* go = GameObject::Create("x");
    auto* r = go->AddComponent<RecA>();
    r->setEnabled(false);
    EXPECT_EQ(joined(), "A.Awake A.OnEnable A.OnDisable");
    calls().clear();
    // Two frames without Start show that it is held back while the component is disabled, not
    // lost.
    step(2);
    EXPECT_EQ(joined(), "");
    calls().clear();
    r->setEnabled(true);
    step();
    EXPECT_EQ(joined(), "A.OnEnable A.Start");
}

class Spawner : public Behaviour {
public:
    int frame = 0;
    void Update() override {
        // Counting frames limits the spawning to one component, since Update runs each frame.
        if (++frame == 1) {
            auto* r = gameObject()->AddComponent<RecB>();
            r->logUpdate = true;
        }
    }
};

TEST_F(WorldTest, ComponentCreatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    GameObject::Create("x")->AddComponent<Spawner>();
    step();  // Spawner starts; its Update adds B
    // Drops the Awake and OnEnable that B logged inside AddComponent, so what follows is the
    // second frame alone.
    calls().clear();
    step();  // B was added in frame 1's Update
    EXPECT_EQ(joined(), "B.Start B.Update B.LateUpdate");
}

TEST_F(WorldTest, FrameOrderOfFixedUpdateUpdateLateUpdate) {
    auto* r = GameObject::Create("x")->AddComponent<RecA>();
    r->logUpdate = true;
    r->logFixed = true;
    // The first frame takes Start out of the way. Two frames reach 0.0333 s, past the fixed time
    // 0.02 but short of 0.04, so the second one holds a single fixed step.
    step();
    calls().clear();
    // 1/60 s a frame against 0.02 s fixed steps: frame 2 holds one fixed step.
    step();
    EXPECT_EQ(joined(), "A.FixedUpdate A.Update A.LateUpdate");
}

TEST_F(WorldTest, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    testsupport::LogCapture log;
    // Created before the recorder, so its exception comes first in the frame; the recorder's calls
    // then show that the remaining hooks still ran.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* r = GameObject::Create("r")->AddComponent<RecA>();
    r->logUpdate = true;
    step();
    EXPECT_TRUE(log.contains("boom"));
    // A search, not a comparison, as the log also holds the recorder's waking and starting.
    EXPECT_NE(joined().find("A.Update A.LateUpdate"), std::string::npos);
}

TEST_F(WorldTest, DestroyIsDeferredUntilAfterLateUpdate) {
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            // The handle turns false once the victim is gone, which keeps later frames from
            // destroying it again.
            if (!victim) return;
            Destroy(victim);
            // Read straight after the request: the object must still be there for the rest of the
            // frame.
            sawAliveAfterDestroy = victim.get() != nullptr;
            Destroy(victim);  // a second request is harmless
        }
    };
    auto* victim = GameObject::Create("victim");
    auto* r = victim->AddComponent<RecA>();
    r->logUpdate = true;
    auto* k = GameObject::Create("k")->AddComponent<Killer>();
    k->victim = victim;
    // A handle outside the Killer, to see the victim's end after the frame.
    Ref<GameObject> handle = victim;
    calls().clear();
    step();
    EXPECT_TRUE(k->sawAliveAfterDestroy);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_TRUE(handle.isDead());
    // LateUpdate still runs after the request made in Update, and the single OnDestroy shows that
    // the second request added nothing.
    EXPECT_EQ(joined(), "A.Start A.Update A.LateUpdate A.OnDisable A.OnDestroy");
}

TEST_F(WorldTest, DeadHandleThrowsAMissingReferenceInsteadOfDangling) {
    auto* go = GameObject::Create("gone");
    Ref<GameObject> ref = go;
    // Takes effect within the call, so no step is needed before the handle reads as false.
    DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->name(), MissingReferenceError);
    // A handle that was never set throws the same error as one whose object has died.
    Ref<GameObject> never;
    EXPECT_THROW(never->name(), MissingReferenceError);
}

TEST_F(WorldTest, DelayedDestroyFallsDueOnScaledTime) {
    auto* go = GameObject::Create("later");
    Ref<GameObject> ref = go;
    Destroy(go, 0.5f);
    // 0.5 s is 30 frames. The object must outlive 29 of them, and the two steps below leave one
    // frame of room for rounding.
    step(29);
    EXPECT_TRUE(ref);
    step(2);
    EXPECT_FALSE(ref);
}

// Interleaved delays: each object goes on its own frame, whatever the order
// the destroys were asked in, and one destroyed early leaves the rest waiting.
TEST_F(WorldTest, DelayedDestroysFallDueEachOnItsOwnFrame) {
    // In frames these fall due at 30, 6, 18, 6, 42 and 18: out of order, and with two pairs that
    // share a frame.
    const std::vector<float> delays = {0.5f, 0.1f, 0.3f, 0.1f, 0.7f, 0.3f};
    std::vector<Ref<GameObject>> refs;
    for (float d : delays) {
        auto* go = GameObject::Create("later");
        refs.emplace_back(go);
        Destroy(go, d);
    }
    // Object 4 dies while its delayed destroy is still pending. The loop runs to frame 50, past
    // its due frame 42, so the leftover request must do no harm.
    DestroyImmediate(refs[4].get());
    for (int frame = 1; frame <= 50; ++frame) {
        step();
        const float now = static_cast<float>(frame) / 60.f;
        // The small margin absorbs float rounding: at frame 6 the time is about 0.1, and an object
        // with a delay of 0.1 already counts as gone.
        for (size_t i = 0; i < delays.size(); ++i)
            EXPECT_EQ(static_cast<bool>(refs[i]), i != 4 && now < delays[i] - 1e-4f)
                << "object " << i << " at frame " << frame;
    }
}

// Lookups by type find the type, its bases and interfaces mixed in beside the
// component base, on every ask (the answers are remembered per type).
struct Marker {
    virtual ~Marker() = default;
};
// Marker is the second base, so its part of the object lies at another address than the component
// itself.
class MarkedB : public RecB, public Marker {};

TEST_F(WorldTest, ComponentLookupsFindTheTypeItsBasesAndItsInterfaces) {
    auto* go = GameObject::Create("holder");
    auto* a = go->AddComponent<RecA>();
    auto* marked = go->AddComponent<MarkedB>();
    auto* other = GameObject::Create("other");
    // The first ask works the answer out and the later ones can use the remembered one, including
    // the null for RecC.
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(go->GetComponent<RecA>(), a);
        EXPECT_EQ(go->GetComponent<RecB>(), marked);
        EXPECT_EQ(go->GetComponent<MarkedB>(), marked);
        EXPECT_EQ(go->GetComponent<Recorder>(), a) << "the first of two";
        // The lookup has to return the pointer adjusted to the Marker part, as this cast does.
        EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(marked));
        EXPECT_EQ(go->GetComponent<RecC>(), nullptr);
        EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{a, marked}));
        // The object's Transform is a component but not a Behaviour, so it is not counted.
        EXPECT_EQ(go->GetComponents<Behaviour>().size(), 2u);
        // Answers are remembered per type, and must not carry over from one object to another.
        EXPECT_EQ(other->GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        EXPECT_EQ(FindObjectOfType<MarkedB>(), marked);
    }
    Destroy(a);
    step();
    // What was remembered while a lived must not bring back the dead component.
    EXPECT_EQ(go->GetComponent<Recorder>(), marked) << "once the first is gone";
}

TEST_F(WorldTest, DestroyingAParentDestroysChildrenAndComponentOnly) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p->transform());
    auto* rb = c->AddComponent<RecB>();
    Ref<GameObject> child = c;
    Ref<RecB> comp = rb;
    // Destroying a component leaves its object alive, which the checks on comp and child tell
    // apart.
    Destroy(rb);
    step();
    EXPECT_FALSE(comp);
    EXPECT_TRUE(child);
    // The child goes with its parent inside this call, without a step.
    DestroyImmediate(p);
    EXPECT_FALSE(child);
}

TEST_F(WorldTest, SendMessageReachesEveryBehaviourThatHasTheMethod) {
    struct M1 : Behaviour {
        int n = 0;
        M1() { RegisterMethod("Ping", std::function<void()>([this] { ++n; })); }
    };
    struct M2 : Behaviour {
        int got = 0;
        M2() {
            // Registered under the same name as in M1 but taking an int, so one message reaches
            // both forms.
            RegisterMethodWith<int>("Ping", std::function<void(int)>([this](int v) { got = v; }));
        }
    };
    struct M3 : Behaviour {};
    auto* go = GameObject::Create("m");
    auto* a = go->AddComponent<M1>();
    auto* b = go->AddComponent<M2>();
    go->AddComponent<M3>();
    // The result counts the behaviours that took the message: M1 and M2, but not M3, which
    // registered nothing.
    EXPECT_EQ(go->SendMessage("Ping", 7), 2);
    EXPECT_EQ(a->n, 1);  // the argument is dropped for a method that takes none
    EXPECT_EQ(b->got, 7);
}

// ---- scenes -------------------------------------------------------------------

TEST_F(WorldTest, DontDestroyOnLoadKeepsRootsAndAdoptedChildrenAcrossTwoReloads) {
    static int builds = 0;
    // The static keeps its value if the test is repeated in one process, so it starts from zero
    // here.
    builds = 0;
    World::Get().RegisterScene({"S", [] {
                                    ++builds;
                                    GameObject::Create("scene-object");
                                    // Made in the first build alone, so finding these objects
                                    // after a reload proves that they survived and were not built
                                    // again.
                                    if (builds == 1) {
                                        auto* keep = GameObject::Create("keeper");
                                        DontDestroyOnLoad(keep);
                                        auto* child = GameObject::Create("moved");
                                        // The child joins after the keeper was marked, and is
                                        // carried along as part of its tree.
                                        child->transform()->SetParent(keep->transform());
                                    }
                                },
                                {},
                                {}});
    tw.load("S");
    Ref<GameObject> first = GameObject::Find("scene-object");
    ASSERT_TRUE(first);
    for (int i = 0; i < 2; ++i) {
        World::Get().LoadScene("S");
        EXPECT_TRUE(GameObject::Find("scene-object"));  // the load waits for the end of the frame
        step();
    }
    // One build from tw.load and one from each of the two reloads.
    EXPECT_EQ(builds, 3);
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameObject::Find("keeper"));
    EXPECT_TRUE(GameObject::Find("keeper/moved"));
    EXPECT_TRUE(GameObject::Find("moved"));
    // The three are the newest scene-object, keeper and moved; a leftover from an earlier load
    // would raise the count.
    EXPECT_EQ(World::Get().FindObjectsOfType<Transform>().size(), 3u);
}

TEST_F(WorldTest, SceneLoadTearsDownWithDisableThenDestroy) {
    World::Get().RegisterScene({"S", [] { GameObject::Create("a")->AddComponent<RecA>(); }, {}, {}});
    tw.load("S");
    step();
    calls().clear();
    World::Get().LoadScene("S");
    // One step holds the whole exchange: the old object is disabled and destroyed before the new
    // one wakes, and the new Start waits for the next frame.
    step();
    EXPECT_EQ(joined(), "A.OnDisable A.OnDestroy A.Awake A.OnEnable");
    calls().clear();
    step();
    EXPECT_EQ(joined(), "A.Start");
}

TEST_F(WorldTest, InstantiateWakesAfterTheWholeTemplateExists) {
    struct NeedsChild : Behaviour {
        bool sawChild = false;
        void Awake() override { sawChild = transform()->Find("child") != nullptr; }
    };
    World::Get().RegisterPrefab("T", [] {
        auto* root = GameObject::Create("T");
        // Added before the child exists. An immediate wake would miss the child, so Instantiate
        // has to hold Awake back until the builder returns.
        root->AddComponent<NeedsChild>();
        GameObject::Create("child", root->transform());
        return root;
    });
    auto* parent = GameObject::Create("parent");
    parent->transform()->setPosition({10, 0, 0});
    // The position is in world space even with a parent: the parent stands at x = 10, so the local
    // x is 1 - 10 = -9.
    auto* t = Instantiate("T", Vector3(1, 2, 3), IdentityQuaternion(), parent->transform());
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->GetComponent<NeedsChild>()->sawChild);
    EXPECT_EQ(t->transform()->parent(), parent->transform());
    EXPECT_NEAR(t->transform()->position().x, 1.f, 1e-5);
    EXPECT_NEAR(t->transform()->localPosition().x, -9.f, 1e-5);
}

TEST_F(WorldTest, FindSkipsInactiveButTransformFindDoesNot) {
    auto* root = GameObject::Create("root");
    auto* hidden = GameObject::Create("hidden", root->transform());
    // The leaf is never switched off itself; it is inactive through its parent.
    GameObject::Create("leaf", hidden->transform());
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("root/hidden"), nullptr);
    // A path search from a transform goes through inactive children, unlike GameObject::Find
    // above.
    EXPECT_NE(root->transform()->Find("hidden/leaf"), nullptr);
    hidden->setTag("Player");
    // The tag is set but the object is inactive, so the search skips it until it is switched on.
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Player"), hidden);
    // The root has one child; an index past the end gives null, not an exception.
    EXPECT_EQ(root->transform()->GetChild(3), nullptr);
}

}  // namespace
