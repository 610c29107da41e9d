#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = std::move(name);
    c->channels_ = std::max(1, channels);
    c->frequency_ = std::max(1, frequency);
    c->data_.assign(static_cast<size_t>(std::max(1, frames)) * c->channels_, 0.f);
    return c;
}

void AudioClip::SetData(const std::vector<float>& data, int offsetFrames) {
    size_t start = static_cast<size_t>(std::max(0, offsetFrames)) * channels_;
    for (size_t i = 0; i < data.size() && start + i < data_.size(); ++i)
        data_[start + i] = std::clamp(data[i], -1.f, 1.f);
}

namespace audio {
namespace {

int framesFor(float seconds, int frequency) {
    return std::max(1, static_cast<int>(std::lround(std::max(0.f, seconds) * std::max(1, frequency))));
}

// A 5 ms rise, then a fall to silence at the end: no clicks at either edge.
float envelope(int i, int n, int frequency) {
    float attack = 0.005f * frequency;
    float t = static_cast<float>(i) / static_cast<float>(n);
    float rise = attack > 0 ? std::min(1.f, static_cast<float>(i) / attack) : 1.f;
    float fall = (1.f - t) * (1.f - t);
    return rise * fall;
}

}  // namespace

std::shared_ptr<AudioClip> GenerateTone(std::string name, float hz, float seconds, float volume,
                                        float sweepToHz, int frequency) {
    int n = framesFor(seconds, frequency);
    auto clip = AudioClip::Create(std::move(name), n, 1, frequency);
    std::vector<float> data(n);
    double phase = 0;
    float endHz = sweepToHz > 0 ? sweepToHz : hz;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        double f = hz + (endHz - hz) * t;
        data[i] = volume * envelope(i, n, clip->frequency()) * static_cast<float>(std::sin(phase));
        phase += 2.0 * 3.14159265358979 * f / clip->frequency();
    }
    clip->SetData(data);
    return clip;
}

std::shared_ptr<AudioClip> GenerateNoiseBurst(std::string name, float seconds, float volume, float lowPass,
                                              uint32_t seed, int frequency) {
    int n = framesFor(seconds, frequency);
    auto clip = AudioClip::Create(std::move(name), n, 1, frequency);
    std::vector<float> data(n);
    uint32_t x = seed ? seed : 1u;
    float smooth = 0;
    float keep = std::clamp(lowPass, 0.f, 0.99f);
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        float white = static_cast<float>(x) / 2147483648.f - 1.f;
        smooth = keep * smooth + (1.f - keep) * white;
        data[i] = volume * envelope(i, n, clip->frequency()) * smooth;
    }
    clip->SetData(data);
    return clip;
}

}  // namespace audio
}  // namespace engine
