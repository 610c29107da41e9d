#pragma once
// Simple particle systems, simulated headless in the animate phase of each
// frame (scaled time) so that game code sees the same life cycle as on a
// device: a non-looping system emits for `duration` seconds and stays
// playing until its last particle has died, then isPlaying() turns false.
//
// Draw one by adding a ParticleSystemRenderer beside it; renderer() finds it
// and its material (for instance "_TintColor" or "_Color") is what the game
// tints. Each system draws from its own random generator, so effects never
// shift the game's seeded sequence.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystemRenderer;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
    Vector3 position{0, 0, 0};  // world space
    Vector3 velocity{0, 0, 0};
    Color color = Color::white();
    float size = 1.f;
    float age = 0.f;
    float lifetime = 1.f;
};

class ParticleSystem : public Behaviour {
  public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startDelay = 0.f;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor = Color::white();
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;  // particles per second
        int burstCount = 0;         // particles emitted at once when the system starts
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // The child systems below this object follow when withChildren is true.
    // Play restarts a stopped system from time 0; on a playing one it does nothing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle (the play state stays).
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // True when stopped and no particle is left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    ParticleSystemRenderer* renderer() const;

    // One step of the simulation (the frame hook calls it with Time::deltaTime()).
    void Simulate(float dt);

  protected:
    void onLiveChanged(bool live) override;

  private:
    void emit(int count);
    float random01();
    std::vector<ParticleSystem*> targets(bool withChildren);
    void playSelf();
    void stopSelf(ParticleSystemStopBehavior behavior);

    MainModule main_;
    EmissionModule emission_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDone_ = false;
    float time_ = 0.f;
    float delayLeft_ = 0.f;
    float emitCarry_ = 0.f;
    uint32_t rng_[4];
};

// Draws the particles of the ParticleSystem on the same object, each a
// camera-facing quad with the renderer's material.
class ParticleSystemRenderer : public Renderer {
  public:
    ParticleSystemRenderer();
    ParticleSystem* system() const { return GetComponent<ParticleSystem>(); }
    Bounds bounds() const override;
};

}  // namespace engine
