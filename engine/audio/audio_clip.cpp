/*
 * Builds clips that store only their shape and a maker until the samples are first needed. The
 * first call to data() allocates silence, runs the maker and clamps the result; SetData goes
 * through the same step before it writes. The tone and noise generators just package their
 * arguments into such a maker.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    return Create(std::move(name), frames, channels, frequency, nullptr);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency,
                                             Maker maker) {
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = std::move(name);
    c->channels_ = std::max(1, channels);
    c->frequency_ = std::max(1, frequency);
    c->frames_ = std::max(1, frames);
    c->maker_ = std::move(maker);
    return c;
}

const std::vector<float>& AudioClip::data() const {
    if (!made_) {
        // Set before the maker runs, so a maker that reads its own clip gets the buffer as it
        // stands instead of starting over.
        made_ = true;
        data_.assign(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.f);
        // Taken out first: the maker runs once, and what it holds goes with it.
        if (Maker maker = std::move(maker_)) {
            maker_ = nullptr;
            maker(data_);
            for (float& v : data_) v = std::clamp(v, -1.f, 1.f);
        }
    }
    return data_;
}

void AudioClip::SetData(const std::vector<float>& data, int offsetFrames) {
    // Forces the samples to exist first; otherwise the first later read would overwrite what is
    // written here.
    this->data();
    // The offset counts frames, so frame 10 of a stereo clip starts at index 20. A negative offset
    // writes from the start.
    size_t start = static_cast<size_t>(std::max(0, offsetFrames)) * channels_;
    for (size_t i = 0; i < data.size() && start + i < data_.size(); ++i)
        data_[start + i] = std::clamp(data[i], -1.f, 1.f);
}

namespace audio {
namespace {

int framesFor(float seconds, int frequency) {
    // Half a second at 44100 Hz gives 22050 frames; zero or negative time still gives one.
    return std::max(1, static_cast<int>(std::lround(std::max(0.f, seconds) * std::max(1, frequency))));
}

// A 5 ms rise, then a fall to silence at the end: no clicks at either edge.
float envelope(int i, int n, int frequency) {
    float attack = 0.005f * frequency;
    float t = static_cast<float>(i) / static_cast<float>(n);
    float rise = attack > 0 ? std::min(1.f, static_cast<float>(i) / attack) : 1.f;
    // Squared, so the level is already down to a quarter halfway through.
    float fall = (1.f - t) * (1.f - t);
    return rise * fall;
}

}  // namespace

std::shared_ptr<AudioClip> GenerateTone(std::string name, float hz, float seconds, float volume,
                                        float sweepToHz, int frequency) {
    const int n = framesFor(seconds, frequency);
    const int rate = std::max(1, frequency);
    // Captures by value, because the maker may run long after this function has returned.
    return AudioClip::Create(std::move(name), n, 1, rate, [=](std::vector<float>& data) {
        double phase = 0;
        float endHz = sweepToHz > 0 ? sweepToHz : hz;
        for (int i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            double f = hz + (endHz - hz) * t;
            data[static_cast<size_t>(i)] =
                volume * envelope(i, n, rate) * static_cast<float>(std::sin(phase));
            // Phase is summed step by step, so a sweep bends smoothly: from 440 to 880 Hz, the
            // middle sample advances at 660 Hz.
            phase += 2.0 * 3.14159265358979 * f / rate;
        }
    });
}

std::shared_ptr<AudioClip> GenerateNoiseBurst(std::string name, float seconds, float volume, float lowPass,
                                              uint32_t seed, int frequency) {
    const int n = framesFor(seconds, frequency);
    const int rate = std::max(1, frequency);
    return AudioClip::Create(std::move(name), n, 1, rate, [=](std::vector<float>& data) {
        // The xor shifts below would stay at zero forever, so seed 0 gives the same noise as seed
        // 1.
        uint32_t x = seed ? seed : 1u;
        float smooth = 0;
        // Kept below 1, where no new noise would get through and the burst would be silent.
        float keep = std::clamp(lowPass, 0.f, 0.99f);
        for (int i = 0; i < n; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            float white = static_cast<float>(x) / 2147483648.f - 1.f;
            // With keep at 0.9, a jump in the noise from 0 to 1 comes through as 0.1, then 0.19.
            smooth = keep * smooth + (1.f - keep) * white;
            data[static_cast<size_t>(i)] = volume * envelope(i, n, rate) * smooth;
        }
    });
}

}  // namespace audio
}  // namespace engine
