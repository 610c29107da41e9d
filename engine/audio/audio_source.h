#pragma once
// A sound emitter on an object. Playback is tracked in real frame time
// (unscaled, so pausing the game clock does not hold a sound): a clip played
// at pitch p ends after length / |p| seconds, checked at the start of each
// frame; a looping clip plays until stopped. A source that stops being live
// (object deactivated, component disabled or destroyed) stops its sounds;
// with playOnAwake (the default) and a clip, it starts playing when it goes
// live.
//
// The master volume is AudioListener::volume(); an AudioListener component
// marks the ear (one per scene, on the camera).
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour {
  public:
    AudioSource() : Behaviour(false) {}
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    // Restarts the clip from the beginning (the one-shots go on). Nothing
    // plays (and a warning is logged) without a clip, or while not live.
    void Play();
    // Plays clip over whatever plays, at volume() x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
    // Stops the clip and every one-shot.
    void Stop();
    // True while the clip or any one-shot plays.
    bool isPlaying() const;
    // Seconds into the clip (0 when it does not play).
    float time() const;

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float p);  // clamped to -3..3
    bool loop() const { return loop_; }
    void setLoop(bool l);
    bool mute() const { return mute_; }
    void setMute(bool m);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }

    // Internal: advances the voices by dt seconds of real time; moves them
    // off and onto the backend when it is swapped.
    void advance(float dt);
    void detachVoices();
    void attachVoices();

  protected:
    void onLiveChanged(bool live) override;

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // seconds into the clip
        float scale = 1;      // one-shot volume scale
        bool oneShot = false;
    };
    VoiceParams paramsOf(const Voice& v) const;
    void pushParams();
    void startVoice(std::shared_ptr<AudioClip> clip, float scale, bool oneShot);
    void stopMain();

    std::shared_ptr<AudioClip> clip_;
    std::vector<Voice> voices_;  // the main clip first, when playing
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool registered_ = false;
};

class AudioListener : public Behaviour {
  public:
    AudioListener() : Behaviour(false) {}
    // Master volume, 0..1 (clamped); applies to every source at once.
    static float volume();
    static void setVolume(float v);
};

}  // namespace engine
