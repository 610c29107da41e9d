#pragma once
// Sounds made in code: float PCM samples, interleaved by channel. Clips are
// shared through shared_ptr and never change once handed to a source. The
// samples are made when first read: a run that plays nothing aloud (headless,
// or no sound device) never makes them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // frames sample frames of channels each (both at least 1, frequency at
    // least 1 Hz), silent.
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
    // Fills every interleaved sample (they start silent); values are clamped
    // to -1..1 afterwards.
    using Maker = std::function<void(std::vector<float>& samples)>;
    // The samples made by `maker`, once, when they are first read or written.
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency,
                                             Maker maker);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    int samples() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }

    // Interleaved samples from frame offset; values are clamped to -1..1 and
    // writes past the end are dropped.
    void SetData(const std::vector<float>& data, int offsetFrames = 0);
    const std::vector<float>& data() const;

private:
    AudioClip() = default;
    std::string name_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 1;
    mutable std::vector<float> data_;
    mutable Maker maker_;
    mutable bool made_ = false;
};

namespace audio {

// A mono sine tone with a short attack and a decay to silence; sweepToHz > 0
// slides the pitch to that frequency over the tone.
std::shared_ptr<AudioClip> GenerateTone(std::string name, float hz, float seconds, float volume = 0.5f,
                                        float sweepToHz = 0.f, int frequency = 44100);
// A mono noise burst (seeded, so the same every run) that decays to silence;
// lowPass in 0..1 softens it (0 leaves white noise).
std::shared_ptr<AudioClip> GenerateNoiseBurst(std::string name, float seconds, float volume = 0.5f,
                                              float lowPass = 0.f, uint32_t seed = 1, int frequency = 44100);

}  // namespace audio
}  // namespace engine
