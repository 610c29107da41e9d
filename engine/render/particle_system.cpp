/*
 * Emits, moves and retires particles on the CPU, one Simulate call per step. Going live puts a
 * system on the shared list that the frame hook steps, and may start it playing. Each step first
 * ages and moves the existing particles, then emits new ones if the system is still emitting.
 * Playing outlasts emitting, so a system that ran out counts as playing until its last particle is
 * gone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_internal.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
}

ParticleSystem::ParticleSystem() : Behaviour(false) {
    // Seeded from the instance id: the same effects look the same every run.
    uint64_t seed = instanceId() * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    // Xorshift gives nothing but zeros from an all-zero state; the forced low bit and the fixed
    // words below rule that out.
    rng_[0] = static_cast<uint32_t>(seed) | 1u;
    rng_[1] = static_cast<uint32_t>(seed >> 32) ^ 0x85EBCA6Bu;
    rng_[2] = 0xC2B2AE35u;
    rng_[3] = 0x27D4EB2Fu;
}

// The list holds raw pointers, so a destroyed system must not stay on it.
ParticleSystem::~ParticleSystem() {
    auto& live = detail::liveParticleSystems();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void ParticleSystem::onLiveChanged(bool live) {
    auto& list = detail::liveParticleSystems();
    if (live) {
        RenderServer::ensureHooks();
        // A second entry would make the frame hook step this system twice.
        if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
        if (main_.playOnAwake) playSelf();
    } else {
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // A hidden effect loses its particles; shown again it starts afresh.
        stopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

std::vector<ParticleSystem*> ParticleSystem::targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    // The targets may include systems that are not live; those are skipped, while Stop and Clear
    // reach them too.
    for (ParticleSystem* ps : targets(withChildren))
        if (ps->isLive()) ps->playSelf();
}

void ParticleSystem::playSelf() {
    // Also true after emission has ended but particles remain, so Play does nothing during that
    // tail.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    burstDone_ = false;
    time_ = 0;
    delayLeft_ = std::max(0.f, main_.startDelay);
    emitCarry_ = 0;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : targets(withChildren)) ps->stopSelf(behavior);
}

// With StopEmitting the particles left over still move and age, because Simulate handles them
// before it looks at playing_.
void ParticleSystem::stopSelf(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : targets(withChildren)) ps->particles_.clear();
}

ParticleSystemRenderer* ParticleSystem::renderer() const {
    return GetComponent<ParticleSystemRenderer>();
}

float ParticleSystem::random01() {
    // xorshift128, private to this system.
    uint32_t t = rng_[3];
    uint32_t s = rng_[0];
    rng_[3] = rng_[2];
    rng_[2] = rng_[1];
    rng_[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    rng_[0] = t ^ s ^ (s >> 19);
    // The top 24 bits fit a float exactly, so the result stays below 1; dividing all 32 bits could
    // round up to 1.
    return static_cast<float>(rng_[0] >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(int count) {
    Vector3 origin = gameObject() ? transform()->position() : Vector3(0);
    // Particles over the cap are dropped, not put off: with 995 alive and a cap of 1000, a count
    // of 10 adds 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) {
        // A uniform direction on the unit sphere.
        float z = 2.f * random01() - 1.f;
        float a = 2.f * Mathf::PI * random01();
        // Radius of the sphere's slice at height z: z = 0.6 gives r = 0.8. Equal steps in z cover
        // equal areas, so directions do not crowd at the poles.
        float r = std::sqrt(std::max(0.f, 1.f - z * z));
        Vector3 dir(r * std::cos(a), r * std::sin(a), z);
        Particle p;
        p.position = origin;
        p.velocity = dir * main_.startSpeed;
        p.color = main_.startColor;
        p.size = main_.startSize;
        p.lifetime = main_.startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position uses it: from rest, with modifier 1 and dt 0.1,
        // velocity drops by 0.981 and position by 0.0981.
        p.velocity.y += kGravity * main_.gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so the dead free room under maxParticles, and new particles
    // are first aged in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_ && emitting_) {
        float step = dt;
        if (delayLeft_ > 0) {
            float used = std::min(delayLeft_, step);
            delayLeft_ -= used;
            step -= used;
        }
        if (delayLeft_ <= 0) {
            // One pass per cycle touched by this step. With duration 1, time_ 0.75 and step 0.5,
            // the first pass uses 0.25 and ends the cycle; the second fires the burst and uses the
            // other 0.25.
            while (true) {
                if (!burstDone_) {
                    if (emission_.enabled) emit(emission_.burstCount);
                    // Marked even when emission is off, so switching it on in mid-cycle does not
                    // fire a late burst.
                    burstDone_ = true;
                }
                float span = std::min(step, std::max(0.f, main_.duration - time_));
                if (emission_.enabled) {
                    // The fraction is carried over: at rate 10 and dt 0.016 each step adds 0.16,
                    // and the seventh reaches 1.12, emits one and keeps 0.12.
                    emitCarry_ += emission_.rateOverTime * span;
                    int n = static_cast<int>(std::floor(emitCarry_));
                    emitCarry_ -= static_cast<float>(n);
                    emit(n);
                }
                time_ += span;
                step -= span;
                if (time_ < main_.duration) break;
                // A looping system of zero duration would use up no time and never leave the loop,
                // so it ends after one pass.
                if (!main_.loop || main_.duration <= 0) {
                    emitting_ = false;
                    time_ = main_.duration;
                    break;
                }
                // A new cycle: its burst fires, the rest of the step goes on.
                time_ = 0;
                burstDone_ = false;
                if (step <= 0) break;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

ParticleSystemRenderer::ParticleSystemRenderer() {
    // One material shared by all these renderers and never freed; material() gives a renderer its
    // own clone before a tint.
    static auto* m =
        new std::shared_ptr<Material>(Material::Create(shaders::ParticlesAlpha, "Default-Particle"));
    setSharedMaterial(*m);
}

Bounds ParticleSystemRenderer::bounds() const {
    ParticleSystem* ps = system();
    if (!ps || ps->particles().empty()) return Renderer::bounds();
    // Starts at a particle, since a default box would pull in the world origin.
    Bounds b(ps->particles()[0].position, Vector3(0));
    for (const Particle& p : ps->particles()) {
        b.Encapsulate(p.position - Vector3(p.size * 0.5f));
        b.Encapsulate(p.position + Vector3(p.size * 0.5f));
    }
    return b;
}

}  // namespace engine
