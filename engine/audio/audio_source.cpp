/*
 * Keeps each source's playing voices in a list and mirrors that list to the audio backend. A
 * voice's position is counted here from frame time, and this count, not the backend, decides when
 * a sound ends. At most one voice is the main clip, and it sits at the front; one-shots follow it.
 * Play and PlayOneShot work only while registered_ is set, which onLiveChanged switches as the
 * source goes live or stops being live.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_internal.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() {
    if (!voices_.empty()) Stop();
    detail::removeAudioSource(this);
}

// registered_ is set before Play, which would otherwise refuse to start the playOnAwake clip.
void AudioSource::onLiveChanged(bool live) {
    registered_ = live;
    if (live) {
        detail::addAudioSource(this);
        if (playOnAwake_ && clip_) Play();
    } else {
        Stop();
        detail::removeAudioSource(this);
    }
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing from where it is.
    if (clip == clip_) return;
    stopMain();
    clip_ = std::move(clip);
}

VoiceParams AudioSource::paramsOf(const Voice& v) const {
    VoiceParams p;
    p.volume = mute_ ? 0.f : volume_ * v.scale;
    p.pitch = pitch_;
    // A one-shot ends by itself even on a looping source; only the main clip follows loop_.
    p.loop = !v.oneShot && loop_;
    return p;
}

void AudioSource::startVoice(std::shared_ptr<AudioClip> clip, float scale, bool oneShot) {
    Voice v;
    v.id = detail::nextVoiceId();
    v.clip = std::move(clip);
    v.scale = scale;
    v.oneShot = oneShot;
    audio::backend().Start(v.id, v.clip, paramsOf(v));
    // stopMain and time() look only at the front voice, so the main clip must be inserted there.
    // Play calls stopMain first, which keeps it to one.
    if (oneShot)
        voices_.push_back(std::move(v));
    else
        voices_.insert(voices_.begin(), std::move(v));
}

void AudioSource::stopMain() {
    if (!voices_.empty() && !voices_.front().oneShot) {
        audio::backend().Stop(voices_.front().id);
        voices_.erase(voices_.begin());
    }
}

void AudioSource::Play() {
    if (!clip_) {
        log::warning("AudioSource '" + (gameObject() ? name() : std::string("?")) + "': Play without a clip");
        return;
    }
    if (!registered_) {
        log::warning("AudioSource '" + (gameObject() ? name() : std::string("?")) +
                     "': cannot play while inactive or disabled");
        return;
    }
    stopMain();
    startVoice(clip_, 1.f, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        log::warning("AudioSource '" + (gameObject() ? name() : std::string("?")) +
                     "': PlayOneShot without a clip");
        return;
    }
    if (!registered_) {
        log::warning("AudioSource '" + (gameObject() ? name() : std::string("?")) +
                     "': cannot play while inactive or disabled");
        return;
    }
    startVoice(clip, std::max(0.f, volumeScale), true);
}

void AudioSource::Stop() {
    for (const Voice& v : voices_) audio::backend().Stop(v.id);
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    return !voices_.empty();
}

float AudioSource::time() const {
    if (voices_.empty() || voices_.front().oneShot) return 0.f;
    return static_cast<float>(voices_.front().position);
}

// Position moves at |pitch|, so a 0.5 s clip at pitch 2 or -2 ends after 0.25 s.
void AudioSource::advance(float dt) {
    // Frame times are rounded; a microsecond of slack keeps a 0.5 s clip at
    // 60 frames a second from running one frame long.
    constexpr double kSlack = 1e-6;
    double rate = std::fabs(pitch_);
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        double length = static_cast<double>(v.clip->samples()) / v.clip->frequency();
        v.position += static_cast<double>(dt) * rate;
        if (!v.oneShot && loop_) {
            // Wrapping keeps the overshoot: a 0.5 s loop at 0.49 that advances 0.02 lands at 0.01.
            v.position = std::fmod(v.position, length);
        } else if (v.position >= length - kSlack) {
            audio::backend().Stop(v.id);
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase moved the next voice into slot i, so i must not advance.
            continue;
        }
        audio::backend().Update(v.id, paramsOf(v));
        ++i;
    }
}

void AudioSource::pushParams() {
    for (const Voice& v : voices_) audio::backend().Update(v.id, paramsOf(v));
}

// Leaves voices_ as it is, ids and positions included, so attachVoices can start the same voices
// on the next backend.
void AudioSource::detachVoices() {
    for (const Voice& v : voices_) audio::backend().Stop(v.id);
}

void AudioSource::attachVoices() {
    for (const Voice& v : voices_) audio::backend().Start(v.id, v.clip, paramsOf(v));
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    pushParams();
}

void AudioSource::setPitch(float p) {
    pitch_ = std::clamp(p, -3.f, 3.f);
    pushParams();
}

void AudioSource::setLoop(bool l) {
    loop_ = l;
    pushParams();
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    pushParams();
}

}  // namespace engine
