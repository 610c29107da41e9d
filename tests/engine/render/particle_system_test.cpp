// The headless life cycle of particle systems.
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Steps particle systems frame by frame without drawing and checks when they emit, when they end
// and what play, stop, clear and hiding do to the particles alive. Tests build a system with
// make(), advance it with step(), and turn frames into seconds at 60 per second. A system moves
// through three states: emitting, playing on until its last particles are gone, and stopped.
// Stop() ends playing at once, even while particles remain.
class ParticleTest : public WorldTest {
  protected:
    // A system configured before it goes live, as a template builder does.
    ParticleSystem* make(float duration, bool loop, float lifetime, float rate, int burst = 0,
                         bool playOnAwake = true, Transform* parent = nullptr) {
        auto* go = GameObject::Create("fx", parent);
        // Kept inactive while the values are set, so that play on awake does not start with the
        // defaults.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        go->AddComponent<ParticleSystemRenderer>();
        ps->main().duration = duration;
        ps->main().loop = loop;
        ps->main().startLifetime = lifetime;
        ps->main().playOnAwake = playOnAwake;
        ps->emission().rateOverTime = rate;
        ps->emission().burstCount = burst;
        // Activation is what starts the system, when playOnAwake is set.
        go->SetActive(true);
        return ps;
    }
    // Frames of 1/60 s until the system stops, at most limit.
    int framesUntilStopped(ParticleSystem* ps, int limit) {
        for (int i = 1; i <= limit; ++i) {
            step();
            if (!ps->isPlaying()) return i;
        }
        // The limit was reached while still playing. As -1 lies below the minimum frame counts,
        // the callers' checks then fail.
        return -1;
    }
};

TEST_F(ParticleTest, NonLoopingSystemStopsAfterDurationAndLastParticle) {
    ParticleSystem* ps = make(1.0f, false, 0.5f, 20.f);
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    step(30);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    step(31);  // past 1 s: emission is over, the last particles still live
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    // The last particle was born just before 1 s and lives 0.5 s.
    int more = framesUntilStopped(ps, 120);
    // 1 s of emission and 0.5 s of life make 1.5 s, or 90 frames, with two frames of slack either
    // way. The 61 frames already stepped are added in.
    EXPECT_GE(61 + more, 88);
    EXPECT_LE(61 + more, 92);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, EndTimeFollowsDurationAndLifetime) {
    // The expected end is the later of the duration and the last particle's death. A burst at the
    // start living 2 s with a duration of 0.2 s ends near frame 120, while one living 0.2 s with a
    // duration of 1 s ends near frame 60.
    struct Case {
        float duration, lifetime, rate;
        int burst;
        int minFrames, maxFrames;
    };
    const Case cases[] = {
        {0.5f, 0.25f, 30.f, 0, 42, 47},  // 0.75 s
        {2.0f, 1.0f, 5.f, 0, 176, 182},  // 3 s
        {1.0f, 0.2f, 0.f, 10, 60, 61},   // burst dies at 0.2 s, the system still runs its 1 s
        {0.2f, 2.0f, 0.f, 3, 119, 122},  // burst outlives the duration: 2 s
        {0.5f, 1.0f, 0.f, 0, 30, 31},    // nothing emitted: ends with its duration
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = make(c.duration, false, c.lifetime, c.rate, c.burst);
        int frames = framesUntilStopped(ps, 600);
        EXPECT_GE(frames, c.minFrames) << c.duration << " " << c.lifetime;
        EXPECT_LE(frames, c.maxFrames) << c.duration << " " << c.lifetime;
        Destroy(ps->gameObject());
    }
}

TEST_F(ParticleTest, LoopingSystemKeepsPlayingAndBurstsEachCycle) {
    ParticleSystem* ps = make(0.5f, true, 0.1f, 0.f, 4);
    step(1);
    EXPECT_EQ(ps->particleCount(), 4);
    step(9);  // 10/60 s: the first burst is gone
    EXPECT_EQ(ps->particleCount(), 0);
    // 35 frames are 0.583 s, so the second burst, born at about 0.5 s, is younger than its 0.1 s
    // lifetime and can still be counted.
    step(25);  // past 0.5 s: a new cycle burst
    EXPECT_EQ(ps->particleCount(), 4);
    step(600);
    EXPECT_TRUE(ps->isPlaying());
    // The time of a looping system wraps and stays below its duration, even after more than ten
    // seconds.
    EXPECT_LT(ps->time(), 0.5f);
}

TEST_F(ParticleTest, StopEndsPlayingAtOnceAndKeepsOrClearsParticles) {
    ParticleSystem* ps = make(5.f, true, 1.f, 30.f);
    step(10);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // Both checks are false in this state: isPlaying() ends with the call, while isStopped() waits
    // for the last particle.
    EXPECT_FALSE(ps->isStopped()) << "the emitted particles live on";
    int n = ps->particleCount();
    step(1);
    EXPECT_LE(ps->particleCount(), n) << "no new particles";
    // 61 frames after the stop, even a particle born just before it has outlived its 1 s.
    step(60);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    step(10);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, PlayRestartsAStoppedSystemAndIgnoresAPlayingOne) {
    ParticleSystem* ps = make(1.f, false, 0.1f, 10.f, 0, false);
    EXPECT_FALSE(ps->isPlaying()) << "playOnAwake off";
    step(5);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    step(30);
    // 30 frames of 1/60 s, counted from Play and not from the five idle frames before it.
    EXPECT_NEAR(ps->time(), 0.5f, 1e-3f);
    ps->Play();
    EXPECT_NEAR(ps->time(), 0.5f, 1e-3f) << "Play on a playing system changes nothing";
    // 70 frames in all are about 1.17 s, past the 1 s duration plus the 0.1 s lifetime.
    step(40);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0.f);
}

TEST_F(ParticleTest, ClearRemovesParticlesButKeepsPlaying) {
    ParticleSystem* ps = make(5.f, true, 1.f, 30.f);
    step(10);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, ChildrenFollowPlayAndStop) {
    ParticleSystem* parent = make(1.f, true, 1.f, 10.f, 0, false);
    // Parenting the object's transform is what links the two systems; nothing else registers the
    // child.
    ParticleSystem* child = make(1.f, true, 1.f, 10.f, 0, false, parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    // Passing false leaves the children out.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, HidingClearsAndShowingPlaysOnAwakeAgain) {
    ParticleSystem* ps = make(5.f, true, 1.f, 30.f);
    step(10);
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    step(5);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Showing the object starts a new run from 0 and does not resume at the time reached before
    // hiding.
    EXPECT_FLOAT_EQ(ps->time(), 0.f);
}

TEST_F(ParticleTest, TimeScaleSlowsTheSimulation) {
    ParticleSystem* ps = make(1.f, false, 0.1f, 0.f);
    Time::setTimeScale(0.5f);
    step(60);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(ps->time(), 0.5f, 1e-3f);
    // At half speed 121 frames are just over 1 s of simulated time. With a rate of 0 there are no
    // particles to wait for.
    step(61);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, StartValuesAndCapApply) {
    ParticleSystem* ps = make(1.f, false, 1.f, 0.f, 50);
    // The cap wins over the burst: 8 of the 50 requested particles appear.
    ps->main().maxParticles = 8;
    ps->main().startColor = Color::red();
    ps->main().startSize = 0.3f;
    ps->main().startSpeed = 2.f;
    // make() has already started the system, and Play would be ignored while it runs. Stopping and
    // clearing first lets the burst be born with the new values.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
    // Moved after Play but before the first step, which is when the burst is placed.
    ps->transform()->setPosition({1, 2, 3});
    step(1);
    ASSERT_EQ(ps->particleCount(), 8);
    for (const Particle& p : ps->particles()) {
        EXPECT_EQ(p.color, Color::red());
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        EXPECT_NEAR(Magnitude(p.velocity), 2.f, 1e-4f);
        // At speed 2 a full frame would carry a particle about 0.033 away, so this shows that
        // newborn particles are not moved in their first frame.
        EXPECT_NEAR(Distance(p.position, Vector3(1, 2, 3)), 0.f, 1e-4f) << "born this frame";
    }
    ASSERT_NE(ps->renderer(), nullptr);
    // No material was assigned, so the renderer has to supply one with a tint by itself.
    EXPECT_TRUE(ps->renderer()->sharedMaterial()->HasProperty("_TintColor"));
}

}  // namespace
