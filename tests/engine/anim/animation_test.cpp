// The clip player: automatic play, the end of a clip as the game reads it,
// Play and Stop, wrap modes and events.
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/engine/anim/anim_test_support.h"
#include "tests/support/test_world.h"

using namespace engine;
using animtest::expectNear;
using animtest::Receiver;
using testsupport::LogCapture;
using testsupport::WorldTest;

namespace {

// The empty path means the player's own object. The last key at 0.5 s makes the clip 30 frames
// long, at 60 frames a second.
std::shared_ptr<AnimationClip> cameraTap() {
    auto clip = AnimationClip::Create("MainCameraTap");
    clip->AddPosition("", {{0, {0, 0, -50}}, {0.5f, {0, 10, -40}}});
    return clip;
}

// Keys at 0 and 1 s over one unit of height, so time, normalised time and y read the same until
// the clip ends.
std::shared_ptr<AnimationClip> floatUp(AnimationWrapMode mode = AnimationWrapMode::Once) {
    auto clip = AnimationClip::Create("float", mode);
    clip->AddPosition("", {{0, {0, 0, 0}}, {1, {0, 1, 0}}});
    return clip;
}

class AnimationTest : public WorldTest {};

// A clip that plays once ends with its time back at 0 while the object keeps the final pose, so
// time and pose have to be checked apart.
TEST_F(AnimationTest, ADefaultClipPlaysByItselfAndStopsRewoundAtItsEnd) {
    GameObject* item = GameObject::Create("item");
    auto* anim = item->AddComponent<Animation>();
    anim->setClip(floatUp());
    // Becoming live starts the default clip.
    item->SetActive(false);
    item->SetActive(true);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->IsPlaying("float"));
    EXPECT_EQ((*anim)["float"].normalizedTime(), 0.f);

    // What the game's hide-at-the-end check sees frame by frame.
    bool leftZero = false, ended = false;
    int frames = 0;
    // The limit of 200 frames keeps a clip that does not end from hanging the test.
    while (!ended && frames < 200) {
        step(1);
        ++frames;
        float t = (*anim)["float"].normalizedTime();
        if (t != 0) leftZero = true;
        // Zero is read both before the clip moves and after it has rewound, so it counts as the
        // end only once another value has been seen. Here the time climbs to 59/60 and reads 0 on
        // frame 60.
        if (t >= 1 || (leftZero && t == 0)) ended = true;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(frames, 60);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->state("float")->normalizedTime(), 0.f);
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 1, 0));  // left on the last pose
    step(30);
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 1, 0));
}

TEST_F(AnimationTest, PlayByNameStopsTheOthersAndGoesOnWhenAlreadyPlaying) {
    GameObject* cam = GameObject::Create("Main Camera");
    auto* anim = cam->AddComponent<Animation>();
    // Without this a clip could start by itself, and the checks that nothing plays would fail.
    anim->setPlayAutomatically(false);
    anim->AddClip(cameraTap());
    // The second argument is the name the player knows the clip by, in place of the clip's own
    // "float".
    anim->AddClip(floatUp(AnimationWrapMode::Loop), "idle");
    EXPECT_EQ(anim->GetClipCount(), 2);
    step(5);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play());  // no default clip

    EXPECT_TRUE(anim->Play("idle"));
    // Takes "idle" to 0.2 s, so the 0 read after the switch shows that being stopped rewinds it.
    step(12);
    EXPECT_TRUE(anim->Play("MainCameraTap", PlayMode::StopAll));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_EQ((*anim)["idle"].time(), 0.f);
    // 15 frames are 0.25 s of 0.5 s. Had the next Play restarted the clip, the normalised time
    // would be 0 and not 0.5.
    step(15);
    EXPECT_TRUE(anim->Play("MainCameraTap"));  // goes on
    EXPECT_NEAR((*anim)["MainCameraTap"].normalizedTime(), 0.5f, 1e-4f);
    expectNear(cam->transform()->position(), {0, 5, -45});
    step(15);
    EXPECT_FALSE(anim->isPlaying());
    expectNear(cam->transform()->position(), {0, 10, -40});
    // Played again after its end, it starts over.
    EXPECT_TRUE(anim->Play("MainCameraTap"));
    step(15);
    EXPECT_NEAR((*anim)["MainCameraTap"].normalizedTime(), 0.5f, 1e-4f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ((*anim)["MainCameraTap"].normalizedTime(), 0.f);
    expectNear(cam->transform()->position(), {0, 5, -45});  // Stop leaves the pose
}

TEST_F(AnimationTest, LoopsWrapAndClampedClipsCountPastOne) {
    GameObject* a = GameObject::Create("a");
    auto* loop = a->AddComponent<Animation>();
    loop->setClip(floatUp(AnimationWrapMode::Loop));
    GameObject* b = GameObject::Create("b");
    auto* clamp = b->AddComponent<Animation>();
    clamp->setClip(floatUp(AnimationWrapMode::ClampForever));
    // 90 frames are 1.5 s of a 1 s clip: the loop reads 0.5, while the clamped one reads 1.5,
    // still counts as playing and holds its last pose.
    step(90);
    EXPECT_NEAR((*loop)["float"].normalizedTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_NEAR((*clamp)["float"].normalizedTime(), 1.5f, 1e-4f);
    EXPECT_TRUE(clamp->isPlaying());
    EXPECT_EQ(b->transform()->localPosition(), Vector3(0, 1, 0));
}

TEST_F(AnimationTest, AnUnknownClipReadsZeroAndIsLogged) {
    GameObject* go = GameObject::Create("go");
    auto* anim = go->AddComponent<Animation>();
    LogCapture logs;
    EXPECT_EQ(anim->state("nothing"), nullptr);
    // The index operator gives a state that reads 0 for an unknown name, where state() gives null.
    // Repeated lookups log the name once.
    EXPECT_EQ((*anim)["nothing"].normalizedTime(), 0.f);
    EXPECT_EQ((*anim)["nothing"].normalizedTime(), 0.f);
    // Counted before Play is called, because Play's own message contains the same text.
    EXPECT_EQ(logs.count("no clip 'nothing'"), 1);
    EXPECT_FALSE(anim->Play("nothing"));
    EXPECT_TRUE(logs.contains("Animation.Play: no clip 'nothing'"));
}

TEST_F(AnimationTest, ClipEventsReachTheObjectOncePerPass) {
    auto clip = floatUp();
    // The second event sits exactly on the clip's end, so it has to be sent before the clip stops
    // and rewinds.
    clip->AddEvent(0.5f, "Hit").AddEvent(1.f, "WithArg", 7);
    GameObject* go = GameObject::Create("go");
    auto* rx = go->AddComponent<Receiver>();
    go->AddComponent<Animation>()->setClip(clip);
    // 29 frames stop just short of 0.5 s; the next one reaches the event.
    step(29);
    EXPECT_EQ(rx->count("Hit"), 0);
    step(1);
    EXPECT_EQ(rx->count("Hit"), 1);
    step(60);
    EXPECT_EQ(rx->count("Hit"), 1);
    ASSERT_EQ(rx->count("WithArg"), 1);
    // any_cast needs the exact type, so this also shows that the 7 arrives as an int.
    EXPECT_EQ(std::any_cast<int>(rx->calls.back().arg), 7);
}

TEST_F(AnimationTest, ANotLivePlayerDoesNotAdvance) {
    GameObject* go = GameObject::Create("go");
    auto* anim = go->AddComponent<Animation>();
    anim->setClip(floatUp());
    anim->Play();
    // Half the clip plays, then 30 disabled frames must add nothing to the 0.5.
    step(30);
    anim->setEnabled(false);
    step(30);
    EXPECT_NEAR((*anim)["float"].normalizedTime(), 0.5f, 1e-4f);
}

}  // namespace
