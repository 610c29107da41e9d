/*
 * Builds short sound effects from tones and noise and hands them out by name. A maker function
 * chains layers onto a Mix, which stores them as closures, and clip() moves those into an
 * AudioClip that runs them when its samples are first needed. cached() calls a maker on the first
 * request for its name and keeps the clip, so later requests share it. The named functions and
 * ByName all go through cached(), so they return the same clip for the same name.
 */
#include "engine/audio/generated_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine::audio::sounds {
namespace {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

// A mono buffer that layers are mixed into.
// The layers of a sound, mixed when the clip's samples are first needed.
class Mix {
public:
    // The cast drops any fraction of a frame, and the extra one makes up for it: 0.5 s gives 22050
    // + 1 = 22051 frames.
    explicit Mix(float seconds) : frames_(static_cast<int>(seconds * kRate) + 1) {}

    // A tone from start for length seconds, gliding from hz to toHz, with a
    // 4 ms rise and a fall shaped by decay (higher falls faster). harmonics
    // adds odd overtones for a rounder, buzzier colour.
    Mix& tone(float start, float length, float hz, float toHz, float volume, float decay = 2.f,
              int harmonics = 1) {
        // Captures by copy because the layer runs later, when the arguments and the temporary Mix
        // are gone. envelope is static, so no pointer to the Mix is captured.
        layers_.push_back([=](std::vector<float>& data) {
            int first = static_cast<int>(start * kRate), n = static_cast<int>(length * kRate);
            double phase = 0;
            for (int i = 0; i < n && first + i < static_cast<int>(data.size()); ++i) {
                float t = static_cast<float>(i) / n;
                // The glide is linear in time: from 420 to 150 Hz, the halfway point is at 285 Hz.
                double f = hz + (toHz - hz) * t;
                double s = 0;
                // With harmonics 3 this sums sin(p) + sin(3p)/3 + sin(5p)/5, the first terms of a
                // square wave.
                for (int h = 0; h < harmonics; ++h) s += std::sin(phase * (2 * h + 1)) / (2 * h + 1);
                data[first + i] += volume * envelope(i, n, decay) * static_cast<float>(s);
                // The phase is accumulated step by step, so the wave stays continuous while the
                // frequency changes.
                phase += kTau * f / kRate;
            }
        });
        return *this;
    }

    // Seeded noise, low-passed by smooth (0 white .. 0.99 dull).
    Mix& noise(float start, float length, float volume, float smooth, uint32_t seed, float decay = 3.f) {
        layers_.push_back([=](std::vector<float>& data) {
            int first = static_cast<int>(start * kRate), n = static_cast<int>(length * kRate);
            // A xorshift generator: the same seed gives the same noise on each run. The seed must
            // not be 0, since the shifts would leave it at 0 forever.
            uint32_t x = seed;
            float y = 0;
            for (int i = 0; i < n && first + i < static_cast<int>(data.size()); ++i) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                // Maps the 32-bit value to -1..1; 2147483648 becomes 0.
                float white = static_cast<float>(x) / 2147483648.f - 1.f;
                // A one-pole low-pass: at smooth 0.9 each output takes a tenth of the new value
                // and keeps nine tenths of the last; at 0 it is the raw noise.
                y = smooth * y + (1.f - smooth) * white;
                data[first + i] += volume * envelope(i, n, decay) * y;
            }
        });
        return *this;
    }

    // Moves the layers into the clip, so call it once, as the last step of the chain.
    std::shared_ptr<AudioClip> clip(std::string name) {
        return AudioClip::Create(std::move(name), frames_, 1, kRate,
                                 [layers = std::move(layers_)](std::vector<float>& data) {
                                     for (const auto& layer : layers) layer(data);
                                     // Keep the loudest peak at 0.9: layers may add up past full scale.
                                     float peak = 0;
                                     for (float s : data) peak = std::max(peak, std::fabs(s));
                                     // A peak of 1.2 scales everything by 0.75. Quieter mixes keep
                                     // their level, and a silent one never reaches the division.
                                     if (peak > 0.9f)
                                         for (float& s : data) s *= 0.9f / peak;
                                 });
    }

private:
    // The rise covers about 176 samples (0.004 x 44100) and starts at 0, which avoids a click. The
    // fall reaches 0.25 halfway through at decay 2, and 0.125 at decay 3.
    static float envelope(int i, int n, float decay) {
        float rise = std::min(1.f, static_cast<float>(i) / (0.004f * kRate));
        float t = static_cast<float>(i) / n;
        return rise * std::pow(1.f - t, decay);
    }
    int frames_;
    std::vector<std::function<void(std::vector<float>&)>> layers_;
};

using Maker = std::shared_ptr<AudioClip> (*)();

// In each maker the Mix length is a little more than the end of its last layer, here 0.16 s
// against 0.14 s. Layers are cut at the buffer's end, so lengthening one may mean lengthening the
// Mix.
std::shared_ptr<AudioClip> makeSplash() {
    return Mix(0.16f).tone(0, 0.14f, 420, 150, 0.7f, 2.5f).noise(0, 0.08f, 0.25f, 0.85f, 11).clip("splash");
}
std::shared_ptr<AudioClip> makeBreak() {
    return Mix(0.3f).noise(0, 0.28f, 0.6f, 0.55f, 23, 2.5f).tone(0, 0.2f, 240, 90, 0.4f).clip("break");
}
std::shared_ptr<AudioClip> makeSmash() {
    return Mix(0.42f)
        .noise(0, 0.4f, 0.8f, 0.35f, 37, 2.f)
        .tone(0, 0.3f, 160, 45, 0.7f, 1.5f, 3)
        .noise(0.02f, 0.15f, 0.4f, 0.1f, 41, 4.f)
        .clip("smash");
}
// The second note starts at 0.07 s, before the first ends at 0.08 s, so the two overlap without a
// gap.
std::shared_ptr<AudioClip> makeCoin() {
    return Mix(0.34f)
        .tone(0, 0.08f, 988, 988, 0.5f, 0.5f)
        .tone(0.07f, 0.26f, 1319, 1319, 0.5f, 2.f)
        .clip("coin");
}
std::shared_ptr<AudioClip> makeCrown() {
    return Mix(0.5f)
        .tone(0, 0.1f, 1047, 1047, 0.45f, 0.7f)
        .tone(0.08f, 0.1f, 1319, 1319, 0.45f, 0.7f)
        .tone(0.16f, 0.32f, 1568, 1568, 0.5f, 2.f)
        .clip("crown");
}
std::shared_ptr<AudioClip> makeDiamond() {
    return Mix(0.45f)
        .tone(0, 0.35f, 1760, 2637, 0.4f, 2.f)
        .tone(0.05f, 0.38f, 2637, 3520, 0.25f, 2.5f)
        .noise(0, 0.1f, 0.08f, 0.f, 53, 4.f)
        .clip("diamond");
}
std::shared_ptr<AudioClip> makeClick() {
    return Mix(0.05f).tone(0, 0.04f, 1200, 900, 0.5f, 3.f).noise(0, 0.01f, 0.2f, 0.2f, 61).clip("click");
}
std::shared_ptr<AudioClip> makePass() {
    return Mix(0.24f).noise(0, 0.22f, 0.5f, 0.9f, 71, 1.5f).tone(0, 0.2f, 300, 620, 0.25f, 2.f).clip("pass");
}
std::shared_ptr<AudioClip> makeDeath() {
    return Mix(0.7f)
        .tone(0, 0.65f, 440, 110, 0.6f, 1.2f, 3)
        .noise(0, 0.25f, 0.3f, 0.6f, 83, 2.f)
        .clip("death");
}

// std::less<> lets find() take a string_view without building a string. The map is never deleted,
// so it stays usable while other statics are destroyed at exit.
const std::map<std::string, Maker, std::less<>>& makers() {
    static const auto* m = new std::map<std::string, Maker, std::less<>>{
        {"splash", makeSplash}, {"break", makeBreak}, {"smash", makeSmash},
        {"coin", makeCoin},     {"crown", makeCrown}, {"diamond", makeDiamond},
        {"click", makeClick},   {"pass", makePass},   {"death", makeDeath}};
    return *m;
}

// The map's shared_ptr keeps a clip alive for the rest of the run. An unknown name returns null
// before anything is stored.
std::shared_ptr<AudioClip> cached(std::string_view name) {
    static auto* clips = new std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>();
    auto it = clips->find(name);
    if (it != clips->end()) return it->second;
    auto m = makers().find(name);
    if (m == makers().end()) return nullptr;
    return clips->emplace(std::string(name), m->second()).first->second;
}

}  // namespace

std::shared_ptr<AudioClip> BounceSplash() {
    return cached("splash");
}
std::shared_ptr<AudioClip> Break() {
    return cached("break");
}
std::shared_ptr<AudioClip> Smash() {
    return cached("smash");
}
std::shared_ptr<AudioClip> Coin() {
    return cached("coin");
}
std::shared_ptr<AudioClip> Crown() {
    return cached("crown");
}
std::shared_ptr<AudioClip> Diamond() {
    return cached("diamond");
}
std::shared_ptr<AudioClip> Click() {
    return cached("click");
}
// The lookup key is "pass", so ByName("PassThrough") gives null.
std::shared_ptr<AudioClip> PassThrough() {
    return cached("pass");
}
std::shared_ptr<AudioClip> Death() {
    return cached("death");
}

std::shared_ptr<AudioClip> ByName(std::string_view name) {
    return cached(name);
}

// Built once from the makers' map, so the names come in alphabetical order, from "break" to
// "splash".
const std::vector<std::string>& Names() {
    static const auto* names = [] {
        auto* v = new std::vector<std::string>();
        for (auto& [n, m] : makers()) v->push_back(n);
        return v;
    }();
    return *names;
}

}  // namespace engine::audio::sounds
