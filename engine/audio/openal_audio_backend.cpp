/*
 * Plays voices through OpenAL, with one source for each voice and one 16-bit buffer shared by the
 * voices of a clip. Open and OpenLoopback obtain a device and pass it to init, which makes the
 * context current or cleans up. Start then finds or uploads the clip's buffer and counts a user on
 * it; Stop deletes the source and gives that user back through release. The context is made
 * current again before the calls that touch voices or the listener, since OpenAL acts on whichever
 * context is current.
 */
#include "engine/audio/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"

namespace engine {
namespace {

// OpenAL's pitch must be positive; a backwards pitch plays forwards at its size.
float alPitch(float pitch) {
    // Pitch -1.5 becomes 1.5, and pitch 0 becomes 0.01, so a source at pitch 0 creeps forward
    // rather than standing still.
    return std::clamp(std::fabs(pitch), 0.01f, 3.f);
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log::info("Audio: no sound device; sounds are tracked but silent");
        return nullptr;
    }
    const ALCchar* deviceName = alcGetString(device, ALC_DEVICE_SPECIFIER);
    std::string name = deviceName ? deviceName : "";
    if (name == "No Output") {
        alcCloseDevice(device);
        log::info("Audio: OpenAL offers no real output; sounds are tracked but silent");
        return nullptr;
    }
    auto b = std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend());
    // On failure init has already closed the device and cleared context_, so the destructor that
    // runs here returns at once.
    if (!b->init(device, false)) return nullptr;
    b->deviceName_ = name;
    log::info("Audio: OpenAL output on '" + name + "'");
    return b;
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenLoopback(int frequency) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log::error("Audio: OpenAL has no loopback device");
        return nullptr;
    }
    // The loopback functions belong to an extension, so they are looked up at run time and checked
    // for null.
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = openLoopback ? openLoopback(nullptr) : nullptr;
    if (!device) {
        log::error("Audio: the OpenAL loopback device does not open");
        return nullptr;
    }
    auto b = std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend());
    // Pairs of attribute and value, ended by 0. A loopback context needs its output format stated
    // at creation.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 frequency,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        log::error("Audio: the OpenAL loopback device refuses mono float output");
        alcCloseDevice(device);
        return nullptr;
    }
    // Set before init, which creates a default context only when there is none yet.
    b->context_ = context;
    if (!b->init(device, true)) return nullptr;
    b->deviceName_ = "loopback";
    return b;
}

// Takes over the device: on failure it is closed here, so callers must not close it again. On
// success the destructor closes it.
bool OpenAlAudioBackend::init(void* device, bool loopback) {
    device_ = device;
    loopback_ = loopback;
    auto* dev = static_cast<ALCdevice*>(device);
    if (!context_) context_ = alcCreateContext(dev, nullptr);
    if (!context_ || !alcMakeContextCurrent(static_cast<ALCcontext*>(context_))) {
        log::error("Audio: no OpenAL context on the device");
        if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
        context_ = nullptr;
        alcCloseDevice(dev);
        device_ = nullptr;
        return false;
    }
    // Every sound is heard as is, wherever its object stands.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1.f);
    return true;
}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// The context is released as current before it is destroyed, and the device closes last.
OpenAlAudioBackend::~OpenAlAudioBackend() {
    if (!context_) return;
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Buffers are keyed by the clip's address, which a new clip can reuse after the old one dies. The
// weak_ptr check tells the two apart: it locks to the same clip only if the entry is really its
// own.
unsigned OpenAlAudioBackend::bufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && it->second.clip.lock() == clip) return it->second.id;
    if (it != buffers_.end()) {
        // The address belongs to a new clip now; the old buffer has no users left.
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    const auto& data = clip->data();
    // Clamping first keeps the 16-bit conversion from overflowing: 1.2 becomes 32767, and 0.5
    // becomes 16384 after rounding.
    std::vector<int16_t> pcm(data.size());
    for (size_t i = 0; i < data.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(data[i], -1.f, 1.f) * 32767.f));
    Buffer b;
    b.clip = clip;
    alGenBuffers(1, &b.id);
    alBufferData(b.id, clip->channels() >= 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) log::error("Audio: OpenAL refused the clip '" + clip->name() + "'");
    buffers_.emplace(clip.get(), b);
    return b.id;
}

// The pointer serves only as a key and is never dereferenced, because the clip may already be
// gone. With two voices on a clip, the first Stop lowers users from 2 to 1 and the buffer stays.
void OpenAlAudioBackend::release(const AudioClip* clip) {
    auto it = buffers_.find(clip);
    if (it == buffers_.end()) return;
    // A clip still owned elsewhere keeps its buffer for the next play.
    if (--it->second.users <= 0 && it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
}

void OpenAlAudioBackend::apply(unsigned source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, std::max(0.f, p.volume));
    alSourcef(source, AL_PITCH, alPitch(p.pitch));
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip,
                               const VoiceParams& params) {
    // An id that is already playing is ignored; it does not restart.
    if (!clip || voices_.count(voice)) return;
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    Voice v;
    v.clip = clip.get();
    v.params = params;
    ALuint buffer = bufferFor(clip);
    // bufferFor has made sure the entry exists, so this lookup adds nothing. Its count starts at 0
    // for a new buffer.
    ++buffers_[clip.get()].users;
    alGenSources(1, &v.source);
    // Relative to the listener at 0, 0, 0, so the sound has no direction.
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.source, AL_POSITION, 0, 0, 0);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    apply(v.source, params);
    alSourcePlay(v.source);
    voices_.emplace(voice, v);
}

void OpenAlAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const VoiceParams& old = it->second.params;
    // AudioSource::advance sends an update every frame, so unchanged parameters stop here without
    // an OpenAL call.
    if (old.volume == params.volume && old.pitch == params.pitch && old.loop == params.loop) return;
    it->second.params = params;
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    apply(it->second.source, params);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    // Copied out before the erase invalidates the iterator. The source is already deleted, so
    // release may delete the buffer.
    const AudioClip* clip = it->second.clip;
    voices_.erase(it);
    release(clip);
}

void OpenAlAudioBackend::SetMasterVolume(float volume) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    alListenerf(AL_GAIN, std::clamp(volume, 0.f, 1.f));
}

std::vector<float> OpenAlAudioBackend::RenderSamples(int frames) {
    if (!loopback_ || frames <= 0) return {};
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(static_cast<ALCdevice*>(device_), "alcRenderSamplesSOFT"));
    // Mono, so one float for each frame: 4410 frames at 44100 Hz hold 0.1 s. If the render
    // function isn't found, the result is silence of that length.
    std::vector<float> out(static_cast<size_t>(frames));
    if (render) render(static_cast<ALCdevice*>(device_), out.data(), frames);
    return out;
}

}  // namespace engine
