#pragma once
// Where sound goes. The model (AudioSource) decides what plays and when it
// ends, from frame time, so headless runs behave like a device; the backend
// only turns voices into sound. The null backend keeps a log of what was
// started, which tests read. The OpenAL output plugs in through setBackend.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = uint64_t;

struct VoiceParams {
    float volume = 1.f;  // the source's volume x one-shot scale x mute, before the listener volume
    float pitch = 1.f;
    bool loop = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    virtual void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, const VoiceParams& params) = 0;
    // Called each frame for each voice still playing.
    virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

class NullAudioBackend : public AudioBackend {
  public:
    struct Played {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        float masterVolume;
    };
    std::string name() const override { return "null"; }
    void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, const VoiceParams& params) override;
    void Update(VoiceId, const VoiceParams&) override {}
    void Stop(VoiceId voice) override;
    void SetMasterVolume(float volume) override { master_ = volume; }

    // The voices started last, in order: at least the last kKeptPlays, so a
    // long run does not grow with every sound. Older ones are only counted.
    static constexpr size_t kKeptPlays = 256;
    const std::vector<Played>& played() const { return played_; }
    // Voices of the clip started since the backend was made.
    int playCount(const std::string& clipName) const;
    int activeVoices() const { return static_cast<int>(active_.size()); }
    float masterVolume() const { return master_; }

  private:
    std::vector<Played> played_;
    std::map<std::string, int, std::less<>> counts_;
    std::vector<VoiceId> active_;
    float master_ = 1.f;
};

namespace audio {
// Null restores the null backend (the current voices are stopped first).
void setBackend(std::unique_ptr<AudioBackend> backend);
AudioBackend& backend();
// The null backend when it is the one in force, else null (tests).
NullAudioBackend* nullBackend();
}  // namespace audio

}  // namespace engine
