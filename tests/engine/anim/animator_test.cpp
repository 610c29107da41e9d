// Animators: named states, the default state, state queries, normalised
// time, clip tracks and events.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/tween.h"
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

class AnimatorTest : public WorldTest {
protected:
    // "stand" loops over 1 s, "dash" runs 0.5 s once and goes back to
    // "stand", "die" runs 1 s once and holds, "appear" pops the scale.
    std::shared_ptr<AnimatorController> characterController() {
        // No call names a default state; the tests count on "stand", the first one added, being
        // it.
        auto stand = AnimationClip::Create("stand", AnimationWrapMode::Loop);
        stand->AddPosition("", {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
        auto dash = AnimationClip::Create("dash");
        // Only the rotation is driven, so the position and scale set by other states are left as
        // they are.
        dash->AddRotation("", {{0, {0, 0, 0}}, {0.5f, {0, 90, 0}}});
        auto die = AnimationClip::Create("die");
        die->AddScale("", {{0, {1, 1, 1}}, {1, {0, 0, 0}}});
        auto appear = AnimationClip::Create("appear");
        appear->AddScale("", {{0, {0, 0, 0}}, {0.25f, {1, 1, 1}}});
        auto c = AnimatorController::Create("character");
        c->AddState("stand", stand);
        // The last argument names the state that follows when "dash" ends. "die" and "appear" name
        // none and stay current.
        c->AddState("dash", dash, 1.f, "stand");
        c->AddState("die", die);
        c->AddState("appear", appear);
        return c;
    }
    // Every animator gets a newly built controller and clips, so two animators in one test share
    // no data. The object must be live for the default state to start here.
    Animator* makeAnimator(GameObject* go) {
        auto* a = go->AddComponent<Animator>();
        a->setRuntimeAnimatorController(characterController());
        return a;
    }
};

// A state answers to its bare name and to the name after "Base Layer."; another layer's prefix, or
// the prefix with nothing behind it, does not match.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndAnswersNamesWithOrWithoutTheLayer) {
    GameObject* go = GameObject::Create("model");
    Animator* a = makeAnimator(go);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("stand"));
    EXPECT_TRUE(info.IsName("Base Layer.stand"));
    EXPECT_FALSE(info.IsName("dash"));
    EXPECT_FALSE(info.IsName("Base Layer.dash"));
    EXPECT_FALSE(info.IsName("Other Layer.stand"));
    EXPECT_FALSE(info.IsName("Base Layer."));
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(info.length, 1.f);

    a->Play("Base Layer.dash");
    // Read without a step in between: Play changes the current state at once.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("dash"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.dash"));
    EXPECT_TRUE(a->HasState("die"));
    EXPECT_FALSE(a->HasState("fly"));
}

TEST_F(AnimatorTest, NormalisedTimeGoesPastOneWhenAStateThatDoesNotLoopHasEnded) {
    GameObject* go = GameObject::Create("model");
    Animator* a = makeAnimator(go);
    a->Play("die");
    // Half of the 1 s clip, which shrinks the scale from 1 to 0, so both the time and the scale
    // read 0.5.
    step(30);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    expectNear(go->transform()->localScale(), Vector3(0.5f));
    // 90 frames in all give 1.5. The time goes on counting after the end while the pose is held at
    // the last key, so a value of 1 or more tells a caller that the state is over.
    step(60);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("die"));
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(0, 0, 0));  // holds its last pose
}

TEST_F(AnimatorTest, LoopingStatesWrap) {
    GameObject* go = GameObject::Create("model");
    Animator* a = makeAnimator(go);
    // 1.25 s wraps to 0.25 s, and a climb of 2 units per second gives y = 0.5.
    step(75);  // 1.25 s of "stand"
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    expectNear(go->transform()->localPosition(), {0, 0.5f, 0});
}

TEST_F(AnimatorTest, PlayKeepsAPlayingStateUnlessGivenATimeAndANamedNextStateFollows) {
    GameObject* go = GameObject::Create("model");
    Animator* a = makeAnimator(go);
    a->Play("dash");
    // 15 frames are 0.25 s of the 0.5 s clip, so normalised time is 0.5. A restart by the next
    // Play would show as 0.
    step(15);
    a->Play("dash");  // already playing: goes on
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // The explicit time is what forces the restart; with the state's name alone the call above
    // changed nothing.
    a->Play("dash", -1, 0.f);  // from the start
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    // Counted from the restart: half of the turn to 90 degrees is 45.
    step(15);
    expectNear(go->transform()->localEulerAngles(), {0, 45, 0}, 1e-2f);
    step(15);  // ends: on to "stand"
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("stand"));
    // A small bound and not an exact 0, which leaves room for time carried over the end of "dash".
    EXPECT_LT(info.normalizedTime, 0.01f);
    // "stand" has no rotation track, so the turn made by "dash" stays.
    expectNear(go->transform()->localEulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST_F(AnimatorTest, PlayFromTheStartByFullPath) {
    GameObject* go = GameObject::Create("decoration");
    Animator* a = makeAnimator(go);
    a->Play("appear");
    // Well past the 0.25 s of "appear", which is still the current state, so the explicit time is
    // needed to show it again.
    step(60);
    a->Play("Base Layer.appear", -1, 0.f);
    // 6 frames are 0.1 s of 0.25 s, which gives a scale of 0.4.
    step(6);
    expectNear(go->transform()->localScale(), Vector3(0.4f), 1e-3f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreRefusedWithAWarning) {
    GameObject* go = GameObject::Create("model");
    Animator* a = makeAnimator(go);
    LogCapture logs;
    a->Play("fly");
    // The state exists but the layer does not, which is enough to refuse the call.
    a->Play("die", 2);
    // Both refused calls leave the current state as it was.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("stand"));
    EXPECT_EQ(logs.count("Animator.Play"), 2);
    // Asking about a layer that does not exist gives an info that does not match "stand", and not
    // the info of layer 0.
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(1).IsName("stand"));
}

// Two routes to the same 0.5: at half time scale 30 frames are 0.25 s, which speed 2 doubles,
// while the unscaled animator counts the full 0.5 s at normal speed.
TEST_F(AnimatorTest, SpeedAndUpdateModeSetTheTimeBase) {
    GameObject* go = GameObject::Create("model");
    Animator* fast = makeAnimator(go);
    fast->setSpeed(2.f);
    fast->Play("die");
    GameObject* other = GameObject::Create("other");
    Animator* real = makeAnimator(other);
    real->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    real->Play("die");
    Time::setTimeScale(0.5f);
    step(30);
    // The scale belongs to Time and not to an animator, so it is put back as soon as the frames
    // have run.
    Time::setTimeScale(1.f);
    EXPECT_NEAR(fast->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(real->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsAndComesBackInTheDefaultState) {
    GameObject* go = GameObject::Create("layer");
    Animator* a = makeAnimator(go);
    a->Play("die");
    step(30);
    a->setEnabled(false);
    // Neither the pose nor the time moves while disabled, and the state can still be asked for.
    step(30);
    expectNear(go->transform()->localScale(), Vector3(0.5f));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Enabling does not resume "die" at 0.5: the default state is back at once, before any frame
    // runs.
    a->setEnabled(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("stand"));
    a->Play("die");
    // Hiding and showing the object has the same effect as disabling and enabling the animator.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("stand"));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

TEST_F(AnimatorTest, EventsCallNamedMethodsOnTheAnimatorsObject) {
    auto clip = AnimationClip::Create("pulse", AnimationWrapMode::Loop);
    // The clip has no tracks and its last event is at 0.25 s, so the half second it loops over is
    // set by hand.
    clip->setLength(0.5f);
    // Given as a std::string because the any_cast below asks for exactly that type.
    clip->AddEvent(0.f, "Hit").AddEvent(0.25f, "WithArg", std::string("half"));
    auto controller = AnimatorController::Create();
    controller->AddState("pulse", clip);
    GameObject* go = GameObject::Create("model");
    auto* rx = go->AddComponent<Receiver>();
    go->AddComponent<Animator>()->setRuntimeAnimatorController(controller);
    // An event at time 0 is sent on the first frame, although the time has already moved past it.
    step(1);
    EXPECT_EQ(rx->count("Hit"), 1);  // the event at the start
    EXPECT_EQ(rx->count("WithArg"), 0);
    // 16 frames are 0.267 s, just past the event at 0.25 s.
    step(15);
    ASSERT_EQ(rx->count("WithArg"), 1);
    EXPECT_EQ(std::any_cast<std::string>(rx->calls.back().arg), "half");
    step(15);  // 0.516 s: round again
    EXPECT_EQ(rx->count("Hit"), 2);
    // 91 frames are 1.517 s. "Hit" falls at 0, 0.5, 1 and 1.5 s, and "WithArg" at 0.25, 0.75 and
    // 1.25 s.
    step(60);
    EXPECT_EQ(rx->count("Hit"), 4);
    EXPECT_EQ(rx->count("WithArg"), 3);
}

// Two events share one moment. The first hides the object, so the second must not be sent, nor the
// rest of the clip played.
TEST_F(AnimatorTest, AnEventThatHidesItsObjectEndsTheStep) {
    auto clip = AnimationClip::Create("vanish");
    clip->AddEvent(0.1f, "Hide").AddEvent(0.1f, "Hit").AddScale("", {{0, Vector3(1)}, {0.2f, Vector3(2)}});
    auto controller = AnimatorController::Create();
    controller->AddState("vanish", clip);
    GameObject* go = GameObject::Create("model");
    auto* rx = go->AddComponent<Receiver>();
    // Added to the names Receiver registers itself; it acts on the object and records nothing.
    rx->RegisterMethod("Hide", [go] { go->SetActive(false); });
    go->AddComponent<Animator>()->setRuntimeAnimatorController(controller);
    step(12);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(rx->count("Hit"), 0);
    step(12);
    // The scale is 1.5 at the event's time and 1.58 one frame later, so a value below 1.6 shows
    // that the clip stopped there and did not run on to 2.
    EXPECT_LT(go->transform()->localScale().x, 1.6f);
}

// Track paths lead from the animator's object down through child names parted by slashes. The
// track whose path finds no object must not disturb the others.
TEST_F(AnimatorTest, TracksDriveChildrenColoursAndActiveState) {
    GameObject* root = GameObject::Create<RectTransform>("gift");
    GameObject* box = GameObject::Create<RectTransform>("box", root->transform());
    GameObject* rays = GameObject::Create("rays", box->transform());
    auto* image = box->AddComponent<Image>();
    // Hidden beforehand, so the clip has to find an inactive child by its path and show it.
    rays->SetActive(false);
    GameObject* tint = GameObject::Create("tint", root->transform());
    auto* mr = tint->AddComponent<MeshRenderer>();
    // The colour track of a mesh works on its material, so the renderer needs one.
    mr->setSharedMaterial(Material::Create(shaders::Unlit));

    auto clip = AnimationClip::Create("open");
    clip->AddPosition("box", {{0, {0, 0, 0}}, {1, {0, 100, 0}}})
        .AddAlpha("box", {{0, 1.f}, {1, 0.f}})
        .AddActive("box/rays", {{0, false}, {0.5f, true}})
        .AddColor("tint", {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}})
        .AddScale("missing/child", {{0, Vector3(1)}, {1, Vector3(2)}});
    // No length is set; it comes from the last key of the tracks.
    EXPECT_EQ(clip->length(), 1.f);
    auto controller = AnimatorController::Create();
    controller->AddState("open", clip);
    root->AddComponent<Animator>()->setRuntimeAnimatorController(controller);

    // A quarter of the way: y is 25, alpha 0.75 and red 0.75. The active state is not blended and
    // stays false until its key at 0.5 s.
    step(15);
    expectNear(box->transform()->localPosition(), {0, 25, 0}, 1e-2f);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-3f);
    // An alpha track leaves the other channels alone.
    EXPECT_EQ(image->color().r, 1.f);
    EXPECT_FALSE(rays->activeSelf());
    EXPECT_NEAR(mr->sharedMaterial()->color().r, 0.75f, 1e-3f);
    step(15);
    EXPECT_TRUE(rays->activeSelf());
    step(30);
    EXPECT_EQ(image->color().a, 0.f);
    EXPECT_EQ(mr->sharedMaterial()->color(), Color(0, 0, 1, 1));
}

// Pins the order within a frame: Update still sees the pose of the frame before, LateUpdate sees
// the new one. Scripts that follow an animated object in LateUpdate depend on it. Animators and
// tweens are checked in turn with the same watcher.
TEST_F(AnimatorTest, AnimatorsAdvanceAfterUpdateAndBeforeLateUpdate) {
    struct Watcher : Behaviour {
        Transform* watched = nullptr;
        // -1 is a value neither motion produces, so a callback that did not run would show.
        float inUpdate = -1, inLate = -1;
        void Update() override { inUpdate = watched->localPosition().y; }
        void LateUpdate() override { inLate = watched->localPosition().y; }
    };
    GameObject* go = GameObject::Create("model");
    makeAnimator(go);
    auto* w = GameObject::Create("watcher")->AddComponent<Watcher>();
    w->watched = go->transform();
    // "stand" rises 2 units per second, so one frame adds 2/60; Update ran before that and read 0.
    step(1);
    EXPECT_EQ(w->inUpdate, 0.f);
    EXPECT_NEAR(w->inLate, 2.f / 60, 1e-5f);

    GameObject* moved = GameObject::Create("moved");
    // 6 units in 1 s on a straight line are 0.1 per frame.
    Tween::MoveTo(moved, Tween::Hash("y", 6.f, "time", 1.f, "easetype", "linear"));
    w->watched = moved->transform();
    step(1);
    EXPECT_EQ(w->inUpdate, 0.f);
    EXPECT_NEAR(w->inLate, 0.1f, 1e-5f);
}

}  // namespace
