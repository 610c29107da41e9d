/*
 * Holds the one audio state that sources, listener volume and backend share. The first registered
 * source, or the first volume change, installs two world hooks: one advances the registered
 * sources at the start of a frame by unscaled time, the other resets hooks, sources and volume at
 * shutdown. The backend and the voice counter outlive that reset.
 */
#include "engine/audio/audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_internal.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<AudioSource*> sources;  // live ones
    std::vector<int> hooks;
    float masterVolume = 1.f;
    uint64_t nextVoice = 1;
};

// Never destroyed: sources may be torn down after static destruction began.
AudioState& state() {
    static auto* s = new AudioState();
    return *s;
}

void advanceSources() {
    float dt = Time::unscaledDeltaTime();
    std::vector<AudioSource*> live = state().sources;
    // Walks a copy, since advance may change the live list. The second lookup skips a source that
    // an earlier advance removed, whose pointer may no longer be valid.
    for (AudioSource* s : live)
        if (std::find(state().sources.begin(), state().sources.end(), s) != state().sources.end())
            s->advance(dt);
}

void ensureHooks() {
    auto& s = state();
    // The shutdown hook empties this list, so the next source or volume change installs both hooks
    // again.
    if (!s.hooks.empty()) return;
    World& w = World::Get();
    // At the start of a frame: a clip's end is seen by every script of the
    // frame in which its time ran out.
    s.hooks.push_back(w.AddHook(Phase::Input, [] { advanceSources(); }));
    s.hooks.push_back(w.AddHook(Phase::Shutdown, [] {
        auto& st = state();
        for (int id : st.hooks) World::Get().RemoveHook(id);
        st.hooks.clear();
        st.sources.clear();
        st.masterVolume = 1.f;
        st.backend->SetMasterVolume(1.f);
    }));
}

}  // namespace

namespace detail {
void addAudioSource(AudioSource* src) {
    ensureHooks();
    auto& v = state().sources;
    // A source listed twice would be advanced twice a frame.
    if (std::find(v.begin(), v.end(), src) == v.end()) v.push_back(src);
}
void removeAudioSource(AudioSource* src) {
    auto& v = state().sources;
    v.erase(std::remove(v.begin(), v.end(), src), v.end());
}
uint64_t nextVoiceId() {
    return state().nextVoice++;
}
}  // namespace detail

void NullAudioBackend::Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip,
                             const VoiceParams& params) {
    // Trims in blocks, so the front erase happens once in 256 starts: at 512 entries the oldest
    // 256 go, and the push below leaves 257.
    if (played_.size() >= 2 * kKeptPlays)
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kKeptPlays));
    played_.push_back(
        {clip ? clip->name() : std::string(), params.volume, params.pitch, params.loop, master_});
    ++counts_[played_.back().clip];
    active_.push_back(voice);
}

void NullAudioBackend::Stop(VoiceId voice) {
    active_.erase(std::remove(active_.begin(), active_.end(), voice), active_.end());
}

int NullAudioBackend::playCount(const std::string& clipName) const {
    auto it = counts_.find(clipName);
    return it == counts_.end() ? 0 : it->second;
}

namespace audio {

void setBackend(std::unique_ptr<AudioBackend> backend) {
    auto& s = state();
    // Voices must leave the old backend before the assignment destroys it, and the new one gets
    // the volume before voices attach. Both loops walk the live list itself, so detachVoices and
    // attachVoices must not register or remove sources.
    for (AudioSource* src : s.sources) src->detachVoices();
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    s.backend->SetMasterVolume(s.masterVolume);
    for (AudioSource* src : s.sources) src->attachVoices();
}

AudioBackend& backend() {
    return *state().backend;
}

NullAudioBackend* nullBackend() {
    return dynamic_cast<NullAudioBackend*>(state().backend.get());
}

}  // namespace audio

float AudioListener::volume() {
    return state().masterVolume;
}

void AudioListener::setVolume(float v) {
    auto& s = state();
    s.masterVolume = std::clamp(v, 0.f, 1.f);
    s.backend->SetMasterVolume(s.masterVolume);
    // Needed even with no source registered, so that shutdown resets this volume.
    ensureHooks();
}

}  // namespace engine
