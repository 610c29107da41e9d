// Tweens driven by named arguments: timing, curves, loops, callbacks by name,
// stopping and counting, and objects that go away mid-tween.
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/anim/anim_test_support.h"
#include "tests/support/test_world.h"

using namespace engine;
using animtest::expectNear;
using animtest::Receiver;
using testsupport::LogCapture;
using testsupport::WorldTest;

namespace {

// New objects start at the origin with a scale of 1, which the numbers in the tests below count
// on.
class TweenTest : public WorldTest {
protected:
    GameObject* make(const char* name = "obj") { return GameObject::Create(name); }
};

TEST_F(TweenTest, MoveEndsExactlyAtItsTimeAndFollowsTheCurveMidway) {
    GameObject* go = make();
    auto* rx = go->AddComponent<Receiver>();
    // easeInQuad squares the time: half way through it has covered 0.25 of the distance, so x is
    // 2.5.
    Tween::MoveTo(go, Tween::Hash("position", Vector3(10, 0, 0), "time", 0.5f, "easetype", "easeInQuad",
                                  "oncomplete", "Done"));
    EXPECT_EQ(Tween::Count(go), 1);
    step(15);  // half the time
    EXPECT_NEAR(go->transform()->position().x, 10 * 0.25f, 1e-3f);
    // Frame 29 is the last before the end: not there yet, still counted and no callback sent.
    step(14);
    EXPECT_LT(go->transform()->position().x, 10.f);
    EXPECT_EQ(rx->count("Done"), 0);
    EXPECT_EQ(Tween::Count(go), 1);
    step(1);  // 30 frames of 1/60 s
    // An exact comparison, since the last frame has to set the target itself. The callback and the
    // removal from the count fall in that same frame.
    EXPECT_EQ(go->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(rx->count("Done"), 1);
    EXPECT_EQ(Tween::Count(go), 0);
    // Further frames must not send the completion again.
    step(10);
    EXPECT_EQ(rx->count("Done"), 1);
}

TEST_F(TweenTest, DefaultsAreOneSecondOnEaseOutExpo) {
    GameObject* go = make();
    Tween::MoveTo(go, Tween::Hash("position", Vector3(0, 8, 0)));
    // With 1 s as the default, 30 frames are half way. easeOutExpo has then covered 0.96875 of the
    // way, so y is 7.75.
    step(30);
    EXPECT_NEAR(go->transform()->position().y, 8 * easing::Evaluate(EaseType::easeOutExpo, 0.5f), 1e-3f);
    step(30);
    EXPECT_EQ(go->transform()->position().y, 8.f);
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, LocalMoveWorksInTheParentsSpaceAndWorldMoveIgnoresIt) {
    GameObject* parent = make("parent");
    // The offset of 100 makes the two spaces differ. The same target puts one child at local x 0
    // and the other at world x 0, which is local x -100.
    parent->transform()->setPosition({100, 0, 0});
    GameObject* a = GameObject::Create("a", parent->transform());
    GameObject* b = GameObject::Create("b", parent->transform());
    Tween::MoveTo(a, Tween::Hash("position", Vector3(0, -15, 80), "time", 0.2f, "islocal", true));
    Tween::MoveTo(b, Tween::Hash("position", Vector3(0, -15, 80), "time", 0.2f));
    step(12);
    expectNear(a->transform()->localPosition(), {0, -15, 80});
    expectNear(b->transform()->position(), {0, -15, 80});
    expectNear(b->transform()->localPosition(), {-100, -15, 80});
}

TEST_F(TweenTest, SingleAxesMoveOnlyTheirAxis) {
    GameObject* go = make();
    go->transform()->setPosition({1, 2, 3});
    // A bare axis key replaces "position", and x and z keep their 1 and 3. The 12 is an int, so
    // whole numbers serve as well as floats.
    Tween::MoveTo(go, Tween::Hash("y", 12, "time", 0.1f, "easetype", "linear"));
    step(6);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 12, 3));
}

// The swing from -12 to 12 covers 24 degrees in 36 frames, then runs back over the same path, and
// so on without an end.
TEST_F(TweenTest, PingPongRotationSwingsTheShortWayBetweenItsEnds) {
    GameObject* go = make();
    go->transform()->setLocalEulerAngles({0, 0, -12});
    Tween::RotateTo(go, Tween::Hash("easetype", "linear", "time", 0.6f, "rotation", Vector3(0, 0, 12),
                                    "looptype", "pingpong"));
    // Euler angles can read 348 for -12; DeltaAngle from 0 brings them back to a signed angle that
    // can be compared.
    auto z = [&] { return Mathf::DeltaAngle(0, go->transform()->localEulerAngles().z); };
    step(18);  // 0.3 s: half way up, through 0 and not round the back
    EXPECT_NEAR(z(), 0.f, 1e-2f);
    step(18);
    EXPECT_NEAR(z(), 12.f, 1e-2f);
    step(18);
    EXPECT_NEAR(z(), 0.f, 1e-2f);
    step(18);
    EXPECT_NEAR(z(), -12.f, 1e-2f);
    // 81 frames are 1.35 s, a quarter into the third pass: -12 + 24 / 4 = -6.
    step(9);
    EXPECT_NEAR(z(), -6.f, 1e-2f);
    EXPECT_EQ(Tween::Count(go), 1);  // forever
}

// Two loop types side by side: ping-pong runs back to its start value, while loop jumps to the
// start and goes the same way again.
TEST_F(TweenTest, PingPongScalePulsesAndLoopStartsOver) {
    GameObject* pulse = make("pulse");
    pulse->transform()->setLocalScale({1.1f, 1.1f, 1.1f});
    Tween::ScaleTo(pulse, Tween::Hash("easetype", "linear", "time", 0.1f, "scale", Vector3(1, 1, 1),
                                      "looptype", "pingpong"));
    GameObject* loop = make("loop");
    auto* rx = loop->AddComponent<Receiver>();
    Tween::MoveTo(loop, Tween::Hash("position", Vector3(10, 0, 0), "time", 1.f, "easetype", "linear",
                                    "looptype", "loop", "oncomplete", "Done"));
    step(3);  // 0.05 s
    expectNear(pulse->transform()->localScale(), Vector3(1.05f), 1e-3f);
    step(3);
    expectNear(pulse->transform()->localScale(), Vector3(1.f), 1e-3f);
    // 12 frames are two passes of 0.1 s, so the scale is back at the 1.1 it began with.
    step(6);
    expectNear(pulse->transform()->localScale(), Vector3(1.1f), 1e-3f);
    step(30);  // 0.7 s in all
    EXPECT_NEAR(loop->transform()->position().x, 7.f, 1e-3f);
    step(33);  // 1.25 s: a quarter into the second run
    EXPECT_NEAR(loop->transform()->position().x, 2.5f, 1e-2f);
    EXPECT_EQ(rx->count("Done"), 1);  // once per run
    // 2.25 s in all: the runs ending at 1 s and 2 s have each reported once.
    step(60);
    EXPECT_EQ(rx->count("Done"), 2);
}

TEST_F(TweenTest, CompletionGoesToTheNamedTargetWithItsParameters) {
    GameObject* cell = make("cell");
    GameObject* label = make("label");
    auto* onCell = cell->AddComponent<Receiver>();
    auto* onLabel = label->AddComponent<Receiver>();
    // The callback goes to the object given as its target; the move below gives none and so
    // reports to the tweened object itself.
    Tween::ScaleTo(cell, Tween::Hash("scale", Vector3(2, 2, 2), "time", 0.1f, "oncomplete", "WithArg",
                                     "oncompleteparams", "num", "oncompletetarget", label));
    // A parameter given to a method that takes none is dropped.
    Tween::MoveTo(cell, Tween::Hash("position", Vector3(1, 0, 0), "time", 0.1f, "oncomplete", "Done",
                                    "oncompleteparams", 5));
    step(6);
    ASSERT_EQ(onLabel->count("WithArg"), 1);
    EXPECT_EQ(std::any_cast<std::string>(onLabel->calls[0].arg), "num");
    // A named target replaces the tweened object and is not told in addition to it.
    EXPECT_EQ(onCell->count("WithArg"), 0);
    EXPECT_EQ(onCell->count("Done"), 1);
}

// The new tween is of the same kind and on the same object, and it is started while the old one is
// just being finished. Clearing away the old one must not take the new one with it.
TEST_F(TweenTest, ACompletionMaySendTheNextTween) {
    GameObject* cell = make("cell");
    auto* rx = cell->AddComponent<Receiver>();
    // Registering a name again replaces the method Receiver gave it, so this call is not recorded.
    rx->RegisterMethod("oncontinue", [cell] {
        Tween::MoveTo(cell, Tween::Hash("position", Vector3(0, 5, 0), "time", 0.1f, "easetype", "linear",
                                        "oncomplete", "Done"));
    });
    Tween::MoveTo(cell, Tween::Hash("position", Vector3(5, 0, 0), "time", 0.1f, "oncomplete", "oncontinue",
                                    "oncompletetarget", cell));
    step(6);
    // The one counted is the tween sent by the callback; the first has gone.
    EXPECT_EQ(Tween::Count(cell), 1);
    // Six frames are the full 0.1 s of the second move.
    step(6);
    expectNear(cell->transform()->position(), {0, 5, 0});
    EXPECT_EQ(rx->count("Done"), 1);
    EXPECT_EQ(Tween::Count(cell), 0);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItBegins) {
    GameObject* go = make();
    Tween::MoveTo(
        go, Tween::Hash("position", Vector3(10, 0, 0), "time", 0.5f, "delay", 0.5f, "easetype", "linear"));
    // One frame short of the 0.5 s delay. A waiting tween counts as running but leaves its object
    // alone.
    step(29);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(Tween::Count(go), 1);
    go->transform()->setPosition({4, 0, 0});  // moved while it waits
    // One frame ends the delay and 15 are half of the move. From the new start at 4 that gives 4 +
    // 6 / 2 = 7; a start read when the tween was made would give 5.
    step(1 + 15);
    EXPECT_NEAR(go->transform()->position().x, 7.f, 1e-2f);
    step(15);
    EXPECT_EQ(go->transform()->position().x, 10.f);
}

TEST_F(TweenTest, StopRemovesTheObjectsTweensWithoutCallbacksAndCountCountsThem) {
    GameObject* go = make();
    GameObject* child = GameObject::Create("child", go->transform());
    GameObject* other = make("other");
    auto* rx = go->AddComponent<Receiver>();
    Tween::MoveTo(go, Tween::Hash("position", Vector3(10, 0, 0), "time", 1.f, "oncomplete", "Done"));
    // Its delay outlasts the test, so this one shows that waiting tweens are counted and can be
    // stopped too.
    Tween::ScaleTo(go, Tween::Hash("scale", Vector3(2, 2, 2), "time", 1.f, "delay", 3.f));
    Tween::RotateTo(child, Vector3(0, 90, 0), 1.f);
    Tween::MoveTo(other, Vector3(1, 1, 1), 1.f);
    EXPECT_EQ(Tween::Count(go), 2);
    EXPECT_EQ(Tween::Count(child), 1);
    EXPECT_EQ(Tween::Count(), 4);
    step(10);
    // Kept to show that Stop leaves the object where it is, neither back at its start nor on at
    // its target.
    Vector3 at = go->transform()->position();
    Tween::Stop(go);
    EXPECT_EQ(Tween::Count(go), 0);
    // Without the second argument the tweens of children go on.
    EXPECT_EQ(Tween::Count(child), 1);
    // With the 10 frames before, this outlasts the one-second tweens of child and other.
    step(60);
    EXPECT_EQ(go->transform()->position(), at);
    EXPECT_EQ(rx->count("Done"), 0);
    Tween::MoveTo(go, Vector3(5, 5, 5), 1.f);
    Tween::Stop(go, true);
    EXPECT_EQ(Tween::Count(go), 0);
    EXPECT_EQ(Tween::Count(child), 0);
    EXPECT_EQ(Tween::Count(), 0);  // the other one has finished
    EXPECT_EQ(Tween::Count(nullptr), 0);
}

// The callbacks go to another object that stays alive, so one sent after the destruction would be
// seen here.
TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedStopsSilently) {
    GameObject* go = make();
    GameObject* target = make("target");
    auto* rx = target->AddComponent<Receiver>();
    Tween::MoveTo(go, Tween::Hash("position", Vector3(10, 0, 0), "time", 0.5f, "oncomplete", "Done",
                                  "oncompletetarget", target, "onupdate", "Hit", "onupdatetarget", target));
    step(5);
    // One onupdate call for each frame.
    EXPECT_EQ(rx->count("Hit"), 5);
    LogCapture logs;
    Destroy(go);  // goes after this frame's LateUpdate
    step(1);
    // Read after the frame in which the object goes, since the tween may still have advanced in
    // it.
    int updates = rx->count("Hit");
    // Long past the 0.5 s at which the completion would have been due.
    step(60);
    EXPECT_EQ(rx->count("Hit"), updates);
    EXPECT_EQ(rx->count("Done"), 0);
    EXPECT_EQ(Tween::Count(), 0);
    EXPECT_TRUE(logs.lines().empty());
}

// Losing the receiver of a callback must not stop the tween itself, which still reaches its
// target.
TEST_F(TweenTest, ACompletionTargetThatIsGoneIsSkippedSilently) {
    GameObject* go = make();
    GameObject* target = make("target");
    target->AddComponent<Receiver>();
    Tween::MoveTo(go, Tween::Hash("position", Vector3(10, 0, 0), "time", 0.5f, "oncomplete", "Done",
                                  "oncompletetarget", target));
    DestroyImmediate(target);
    LogCapture logs;
    step(30);
    EXPECT_EQ(go->transform()->position().x, 10.f);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(TweenTest, AnInactiveObjectsTweenWaitsUntilItIsShownAgain) {
    GameObject* go = make();
    Tween::MoveTo(go, Tween::Hash("position", Vector3(10, 0, 0), "time", 1.f, "easetype", "linear"));
    step(30);
    go->SetActive(false);
    // Twice as long as the tween has left, so it would have ended if its time went on while the
    // object is hidden.
    step(60);
    EXPECT_NEAR(go->transform()->position().x, 5.f, 1e-3f);
    EXPECT_EQ(Tween::Count(go), 1);
    go->SetActive(true);
    // The 30 frames left from before complete it, from where it stood.
    step(30);
    EXPECT_EQ(go->transform()->position().x, 10.f);
}

// 60 frames at half time scale are 0.5 s for the first tween, which is half way at 5, and the full
// second for the other.
TEST_F(TweenTest, ScaledTimeUnlessTimeScaleIsIgnored) {
    GameObject* scaled = make("scaled");
    GameObject* real = make("real");
    Tween::MoveTo(scaled, Tween::Hash("position", Vector3(10, 0, 0), "time", 1.f, "easetype", "linear"));
    Tween::MoveTo(real, Tween::Hash("position", Vector3(10, 0, 0), "time", 1.f, "easetype", "linear",
                                    "ignoretimescale", true));
    Time::setTimeScale(0.5f);
    step(60);
    Time::setTimeScale(1.f);
    EXPECT_NEAR(scaled->transform()->position().x, 5.f, 1e-3f);
    EXPECT_EQ(real->transform()->position().x, 10.f);
}

// Two int ends give int steps. What OnUpdate receives is the current value and not the "num" of
// onupdateparams; OnFinished takes no argument, so its parameter is dropped.
TEST_F(TweenTest, ValueTweenOfIntsPassesIntsToOnUpdate) {
    GameObject* label = make("label");
    GameObject* counter = make("counter");
    auto* rx = label->AddComponent<Receiver>();
    Tween::ValueTo(counter,
                   Tween::Hash("time", 1.f, "easetype", "easeInOutBounce", "from", 0, "to", 100, "onupdate",
                               "OnUpdate", "onupdateparams", "num", "onupdatetarget", label, "oncomplete",
                               "OnFinished", "oncompleteparams", "num", "oncompletetarget", label));
    // One frame more than the tween lasts, which shows that no update follows the last.
    step(61);
    ASSERT_EQ(rx->count("OnUpdate"), 60);
    int last = -1;
    for (auto& c : rx->calls) {
        if (c.method != "OnUpdate") continue;
        // The type is checked first, because any_cast to the wrong type throws.
        ASSERT_TRUE(c.arg.type() == typeid(int)) << c.arg.type().name();
        last = std::any_cast<int>(c.arg);
        EXPECT_GE(last, 0);
        EXPECT_LE(last, 100);
    }
    EXPECT_EQ(last, 100);
    // Index 29 is the 30th frame, where an in-out curve stands at 0.5.
    EXPECT_EQ(std::any_cast<int>(rx->calls[29].arg), 50);  // half way at half time
    EXPECT_EQ(rx->count("OnFinished"), 1);
    // The last value is passed on before the completion is sent.
    EXPECT_EQ(rx->calls.back().method, "OnFinished");
}

TEST_F(TweenTest, ValueTweensPassFloatsVectorsAndColoursAsGiven) {
    GameObject* go = make();
    auto* rx = go->AddComponent<Receiver>();
    // One int end and one float end give floats.
    Tween::ValueTo(
        go, Tween::Hash("from", 0, "to", 1.f, "time", 0.5f, "easetype", "linear", "onupdate", "OnUpdate"));
    // Unlike two moves, two value tweens on one object run side by side.
    Tween::ValueTo(go, Tween::Hash("from", Vector3(0), "to", Vector3(2, 4, 6), "time", 0.5f, "easetype",
                                   "linear", "onupdate", "WithArg"));
    step(15);
    // 15 frames of two tweens. Each frame calls them in the order they were started, so the last
    // two entries are the float and then the vector of the same frame.
    ASSERT_EQ(rx->calls.size(), 30u);
    auto& f = rx->calls[28].arg;
    ASSERT_TRUE(f.type() == typeid(float));
    EXPECT_NEAR(std::any_cast<float>(f), 0.5f, 1e-4f);
    auto& v = rx->calls[29].arg;
    ASSERT_TRUE(v.type() == typeid(Vector3));
    expectNear(std::any_cast<Vector3>(v), {1, 2, 3}, 1e-3f);

    rx->calls.clear();
    // The earlier two have 15 frames left and go on recording. The newest tween is called last in
    // a frame, so back() holds its colour.
    Tween::ValueTo(go, Tween::Hash("from", Color(1, 0, 0, 1), "to", Color(0, 0, 1, 0), "time", 0.1f,
                                   "onupdate", "OnUpdate"));
    step(6);
    ASSERT_FALSE(rx->calls.empty());
    EXPECT_EQ(std::any_cast<Color>(rx->calls.back().arg), Color(0, 0, 1, 0));
}

// The fade reaches down through the children, and each part fades from the alpha it has.
TEST_F(TweenTest, FadeSetsTheAlphaOfGraphicsSpritesAndOwnMaterialsBelowTheObject) {
    GameObject* cell = GameObject::Create<RectTransform>("cell");
    auto* image = cell->AddComponent<Image>();
    image->setColor({1, 0.5f, 0.25f, 1});
    GameObject* sprite = GameObject::Create("sprite", cell->transform());
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    GameObject* mesh = GameObject::Create("mesh", cell->transform());
    auto* mr = mesh->AddComponent<MeshRenderer>();
    auto shared = Material::Create(shaders::Standard);
    // Starting from 0.8 and not 1 shows that the fade scales from the current alpha: half way is
    // 0.4.
    shared->setColor({0, 1, 0, 0.8f});
    mr->setSharedMaterial(shared);

    Tween::FadeTo(cell, Tween::Hash("alpha", 0.f, "time", 1.f, "easetype", "linear"));
    step(30);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
    EXPECT_EQ(image->color().r, 1.f);
    EXPECT_NEAR(sr->color().a, 0.5f, 1e-3f);
    // After the fade has begun, sharedMaterial() gives the renderer's own copy and no longer the
    // one set above.
    EXPECT_NEAR(mr->sharedMaterial()->color().a, 0.4f, 1e-3f);
    step(30);
    EXPECT_EQ(image->color().a, 0.f);
    EXPECT_EQ(sr->color().a, 0.f);
    EXPECT_EQ(mr->sharedMaterial()->color(), Color(0, 1, 0, 0));
    // The renderer faded its own copy; the shared material is untouched.
    EXPECT_EQ(shared->color(), Color(0, 1, 0, 0.8f));
}

TEST_F(TweenTest, ANewTweenOfTheSameKindTakesOver) {
    GameObject* go = make();
    Tween::MoveTo(go, Tween::Hash("position", Vector3(10, 0, 0), "time", 1.f, "easetype", "linear"));
    Tween::ScaleTo(go, Tween::Hash("scale", Vector3(3, 3, 3), "time", 1.f, "easetype", "linear"));
    // The first move is half way, at x = 5, when the second starts from there; two moves at once
    // would fight over the position.
    step(30);
    Tween::MoveTo(go, Tween::Hash("position", Vector3(0, 10, 0), "time", 0.5f, "easetype", "linear"));
    step(1);
    EXPECT_EQ(Tween::Count(go), 2);  // the new move and the scale
    // Completes the new move's 0.5 s and the scale's full second, which the change of move did not
    // disturb.
    step(29);
    expectNear(go->transform()->position(), {0, 10, 0});
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 3));
}

// A wrong curve name costs only the curve, and the move still runs. A missing target value or a
// null object means that no tween is started.
TEST_F(TweenTest, BadArgumentsAreLoggedAndFallBack) {
    GameObject* go = make();
    LogCapture logs;
    Tween::MoveTo(go, Tween::Hash("position", Vector3(1, 0, 0), "time", 0.1f, "easetype", "easeSideways"));
    EXPECT_TRUE(logs.contains("unknown easetype 'easeSideways'"));
    Tween::ScaleTo(go, Tween::Hash("time", 1.f));
    EXPECT_TRUE(logs.contains("ScaleTo: needs \"scale\""));
    Tween::ValueTo(go, Tween::Hash("from", 1, "onupdate", "OnUpdate"));
    EXPECT_TRUE(logs.contains("ValueTo: needs \"from\" and \"to\""));
    Tween::MoveTo(nullptr, Vector3(1, 1, 1), 1.f);
    EXPECT_EQ(Tween::Count(), 1);  // only the first one runs
    step(6);
    // Holds whichever curve stands in, since the end is set exactly.
    EXPECT_EQ(go->transform()->position(), Vector3(1, 0, 0));
}

// Values are stored in a few fixed types: text as std::string, a double as float, an object
// pointer as a Ref. An int stays an int, which value tweens rely on to tell whole numbers from
// floats.
TEST(TweenArgs, KeysIgnoreCaseAndValuesAreNormalised) {
    GameObject* go = GameObject::Create("o");
    TweenArgs args = Tween::Hash("EaseType", "linear", "time", 0.5, "oncompletetarget", go, "from", 3);
    ASSERT_TRUE(args.Contains("easetype"));
    EXPECT_EQ(std::any_cast<std::string>(*args.Find("EASETYPE")), "linear");
    EXPECT_EQ(std::any_cast<float>(*args.Find("time")), 0.5f);
    EXPECT_EQ(std::any_cast<int>(*args.Find("from")), 3);
    EXPECT_EQ(std::any_cast<Ref<GameObject>>(*args.Find("oncompletetarget")).get(), go);
    // Adding a key that is there replaces its value, so the count stays at 4.
    args.Add("time", 2.f);
    EXPECT_EQ(args.Count(), 4u);
    EXPECT_EQ(std::any_cast<float>(*args.Find("time")), 2.f);
    // This test has no fixture, so it clears away the object it made itself.
    World::Get().Shutdown();
}

}  // namespace
