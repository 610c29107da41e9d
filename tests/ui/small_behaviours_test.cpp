// The small visual behaviours: a shake that jitters and restores, a mask
// that slides and rests, a blink.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"
#include "ui/FlashObject.h"
#include "ui/ShakObject.h"
#include "ui/maskmove.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs each behaviour in a bare world at 60 frames a second and watches its target's transform or
// active flag frame by frame. The behaviour sits on a holder and acts on a separate object, so the
// target can be switched off or destroyed while the behaviour runs. Times turn into frame counts,
// and since float sums can cross a limit one frame early or late, several checks accept a small
// range.
class SmallBehavioursTest : public testsupport::WorldTest {};

// Angles read back as [0, 360).
float signedZ(const engine::Transform* t) {
    float z = t->eulerAngles().z;
    // A tilt of 358 becomes -2, so leaning either way can be compared with the shake's strength;
    // 180 itself stays as it is.
    return z > 180 ? z - 360 : z;
}

TEST_F(SmallBehavioursTest, AShakeJittersWithinItsStrengthAndPutsTheObjectBack) {
    enum class Then { Runs, Deactivated, Destroyed };
    struct Case {
        const char* what;
        float time, level;
        int count;
        Then then;
        // Ten steps in 0.5 seconds are 0.05 seconds or three frames apart, so the full run gives 9
        // or 10 jitters. The interrupted rows stop after four frames and need just one.
        int minJitters, maxJitters;
    } cases[] = {
        {"the message box shake", 0.1f, 2.f, 3, Then::Runs, 2, 3},
        {"a long soft shake", 0.5f, 1.f, 10, Then::Runs, 9, 10},
        {"no steps asked for", 0.1f, 2.f, 0, Then::Runs, 0, 1},
        {"deactivated mid-shake", 0.5f, 2.f, 10, Then::Deactivated, 1, 3},
        {"destroyed mid-shake", 0.5f, 2.f, 10, Then::Destroyed, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = GameObject::Create("holder");
        GameObject* box = GameObject::Create("box");
        // The resting tilt of 30 and scale of 2 lie outside any jitter, which stays near 0 and 1.
        // A restored box therefore cannot be mistaken for a shaken one.
        box->transform()->setEulerAngles({0, 0, 30});
        box->transform()->setLocalScale({2, 2, 2});
        // The reference turns empty once the box is destroyed, which the raw pointer cannot show.
        engine::Ref<GameObject> boxRef(box);
        auto* shake = holder->AddComponent<ShakObject>();
        shake->shak(box, c.time, c.level, c.count);
        EXPECT_TRUE(shake->start);

        int jitters = 0;
        Vector3 last = box->transform()->localScale();
        const int frames = c.then == Then::Runs ? static_cast<int>(c.time * 60) + 3 : 4;
        for (int f = 0; f < frames && holder->GetComponent<ShakObject>(); ++f) {
            step();
            // The component has gone, so the shake is over and the box is back at rest. Without
            // this exit the restored scale would count as one more jitter and fail the range
            // check.
            if (!holder->GetComponent<ShakObject>()) break;
            const Vector3 s = box->transform()->localScale();
            if (s != last) {
                ++jitters;
                last = s;
                for (int axis = 0; axis < 3; ++axis) {
                    // The scale strays by a tenth of the strength: strength 2 allows 0.8 to 1.2 on
                    // each axis, and strength 1 allows 0.9 to 1.1. The tilt may reach the full
                    // strength in degrees.
                    EXPECT_GE(s[axis], 1 - 0.1f * c.level - 1e-5f);
                    EXPECT_LE(s[axis], 1 + 0.1f * c.level + 1e-5f);
                }
                EXPECT_LE(std::fabs(signedZ(box->transform())), c.level + 1e-3f);
            }
        }
        if (c.then == Then::Deactivated) {
            box->SetActive(false);
            step();
        } else if (c.then == Then::Destroyed) {
            engine::Destroy(box);
            step(2);
        }
        step();
        EXPECT_GE(jitters, c.minJitters);
        EXPECT_LE(jitters, c.maxJitters);
        // The component must remove itself in every row, also when its target was switched off or
        // destroyed under it.
        EXPECT_EQ(holder->GetComponent<ShakObject>(), nullptr);
        if (c.then != Then::Destroyed) {
            ASSERT_TRUE(boxRef);
            EXPECT_EQ(box->transform()->localScale(), Vector3(2, 2, 2));
            EXPECT_NEAR(box->transform()->eulerAngles().z, 30.f, 1e-3f);
        } else {
            EXPECT_FALSE(boxRef);
        }
        engine::DestroyImmediate(holder);
        // Skipped for the destroyed row, where the box no longer exists.
        if (boxRef) engine::DestroyImmediate(boxRef.get());
    }
}

TEST_F(SmallBehavioursTest, TheMessageBoxShakeStepsAboutEveryThirtiethOfASecond) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* box = GameObject::Create("box");
    auto* shake = holder->AddComponent<ShakObject>();
    shake->shak(box, 0.1f, 2.f, 3);
    EXPECT_FLOAT_EQ(shake->inter, 0.1f / 3);
    EXPECT_FLOAT_EQ(shake->intertime, 0.1f / 3);
    EXPECT_EQ(shake->count, 3);
    // 60 frames a second: the first step is two frames away (three with
    // rounding), never one.
    step();
    EXPECT_EQ(box->transform()->localScale(), Vector3(1, 1, 1));
    step(2);
    EXPECT_NE(box->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(SmallBehavioursTest, AMaskSlidesToItsEndRestsThereAndJumpsBack) {
    GameObject* mask = GameObject::Create("mask");
    auto* slide = GameObject::Create("holder")->AddComponent<maskmove>();
    slide->maskobj = mask;
    slide->startPos = {0, 0, 0};
    slide->endPos = {10, 0, 0};
    slide->speedTime = 60;  // one unit a frame
    slide->delayTime = 1;
    mask->transform()->setLocalPosition(slide->startPos);

    step(5);
    EXPECT_NEAR(mask->transform()->localPosition().x, 5.f, 1e-4f);
    int atEnd = 0;
    // About five frames finish the slide and sixty are spent at rest, so 200 is ample. The loop
    // leaves at the first frame away from the end, which is the jump back.
    for (int f = 0; f < 200; ++f) {
        step();
        // An exact comparison, so the mask must land on endPos itself and not merely near it.
        if (mask->transform()->localPosition() == slide->endPos)
            ++atEnd;
        else if (atEnd > 0)
            break;
    }
    // One second of rest at the end (60 frames), give or take a frame.
    EXPECT_GE(atEnd, 59);
    EXPECT_LE(atEnd, 62);
    EXPECT_EQ(mask->transform()->localPosition(), slide->startPos);
    // The rest timer is back at zero, so the next pass gets its full second at the end.
    EXPECT_EQ(slide->updateTime, 0.f);
}

TEST_F(SmallBehavioursTest, ABlinkTogglesSixTimesAndEndsAsItBegan) {
    GameObject* target = GameObject::Create("target");
    auto* blink = GameObject::Create("holder")->AddComponent<FlashObject>();
    blink->obj = target;
    blink->Flash();
    int toggles = 0;
    bool last = true;
    // Runs all 200 frames without stopping at the sixth change, so a blink that went on would be
    // counted too. An even number of toggles leaves the target active, as it began.
    for (int f = 0; f < 200; ++f) {
        step();
        if (target->activeSelf() != last) {
            ++toggles;
            last = target->activeSelf();
        }
    }
    EXPECT_EQ(toggles, 6);
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
