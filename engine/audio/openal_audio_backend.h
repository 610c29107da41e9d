#pragma once
// Sound through OpenAL Soft: one AL source per voice, one AL buffer per clip
// (shared by every voice of that clip), the listener's gain as the master
// volume. Positional audio is off: the game's sounds are all "in the head".
//
// Open() takes the system's default output; when there is none (or OpenAL
// only offers its silent "No Output" device) it answers null and the caller
// keeps the null backend. OpenLoopback() mixes into memory on demand
// (RenderSamples), which is how tests hear what was played.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<OpenAlAudioBackend> Open();
    // Mono float output at the given rate.
    static std::unique_ptr<OpenAlAudioBackend> OpenLoopback(int frequency = 44100);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    std::string name() const override { return "openal"; }
    void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, const VoiceParams& params) override;
    void Update(VoiceId voice, const VoiceParams& params) override;
    void Stop(VoiceId voice) override;
    void SetMasterVolume(float volume) override;

    // The output device's name as OpenAL gives it.
    const std::string& deviceName() const { return deviceName_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int bufferCount() const { return static_cast<int>(buffers_.size()); }
    // Loopback only: mixes the next frames of output (empty for a real device).
    std::vector<float> RenderSamples(int frames);

private:
    struct Voice {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
        VoiceParams params;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned id = 0;
        int users = 0;
    };
    OpenAlAudioBackend() = default;
    bool init(void* device, bool loopback);
    unsigned bufferFor(const std::shared_ptr<AudioClip>& clip);
    void release(const AudioClip* clip);
    void apply(unsigned source, const VoiceParams& params);

    void* device_ = nullptr;
    void* context_ = nullptr;
    bool loopback_ = false;
    std::string deviceName_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine
