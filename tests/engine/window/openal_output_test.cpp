// Sound through OpenAL Soft, heard through its loopback device: what the
// sources play comes out with their gain and pitch and the listener's volume.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/generated_sounds.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/platform/haptics.h"
#include "engine/window/sdl_haptics.h"
#include "tests/support/test_world.h"

namespace {

using namespace engine;

constexpr int kRate = 48000;

float peak(const std::vector<float>& s) {
    // Starting from zero makes the peak of an empty buffer zero, the same as silence.
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Upward zero crossings a second: the frequency of a plain tone.
float frequencyOf(const std::vector<float>& s) {
    // One crossing in the 2400 samples of listen() stands for 20 Hz: a 1 kHz tone gives about 50
    // of them, and a tolerance of 40 Hz allows two more or fewer. The buffer must not be empty,
    // since its size is the divisor.
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings * static_cast<float>(kRate) / static_cast<float>(s.size());
}

// A steady 1 kHz sine at full scale, one second long.
std::shared_ptr<AudioClip> steadyTone() {
    auto clip = AudioClip::Create("tone", kRate, 1, kRate);
    std::vector<float> d(kRate);
    for (int i = 0; i < kRate; ++i) d[i] = std::sin(2.0 * 3.14159265358979 * 1000.0 * i / kRate);
    clip->SetData(d);
    return clip;
}

class OpenAlOutputTest : public testsupport::WorldTest {
protected:
    // Borrowed: the audio system owns the backend once SetUp has handed it over, so this pointer
    // is for use up to TearDown's setBackend(nullptr).
    OpenAlAudioBackend* out = nullptr;
    void SetUp() override {
        auto b = OpenAlAudioBackend::OpenLoopback(kRate);
        ASSERT_TRUE(b) << "OpenAL Soft's loopback device must open";
        // The raw pointer has to be taken before the move empties b.
        out = b.get();
        audio::setBackend(std::move(b));
    }
    void TearDown() override {
        audio::setBackend(nullptr);
        // The listener's volume is shared state outside the fixture, so a test that lowers it
        // would make later ones quieter.
        AudioListener::setVolume(1);
    }
    AudioSource* source(std::shared_ptr<AudioClip> clip) {
        auto* go = GameObject::Create("speaker");
        // The object stays inactive until the clip and the play-on-awake flag are set, so
        // activation already finds the final settings and starts nothing by itself.
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->setClip(std::move(clip));
        s->setPlayOnAwake(false);
        go->SetActive(true);
        return s;
    }
    // A twentieth of a second of output, after the mixer settled on new settings.
    std::vector<float> listen() {
        // Throws away 10 ms (480 samples) and returns the next 50 ms (2400), so each call moves
        // the output on by 60 ms.
        out->RenderSamples(kRate / 100);
        return out->RenderSamples(kRate / 20);
    }
};

TEST_F(OpenAlOutputTest, GainPitchAndMasterVolumeShapeWhatIsHeard) {
    EXPECT_LT(peak(listen()), 1e-4f) << "silence before anything plays";
    AudioSource* s = source(steadyTone());
    s->Play();
    std::vector<float> full = listen();
    EXPECT_NEAR(peak(full), 1.f, 0.05f);
    EXPECT_NEAR(frequencyOf(full), 1000.f, 40.f);

    s->setVolume(0.5f);
    // A changed source volume or pitch is carried to the playing voice by a frame, whereas the
    // listener's volume below is heard without one.
    step();
    EXPECT_NEAR(peak(listen()), 0.5f, 0.05f) << "the source's gain";

    AudioListener::setVolume(0.5f);
    // The two gains multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(peak(listen()), 0.25f, 0.04f) << "the listener's master volume on top";

    s->setPitch(2.f);
    step();
    EXPECT_NEAR(frequencyOf(listen()), 2000.f, 80.f) << "pitch 2 plays an octave up";

    s->Stop();
    EXPECT_LT(peak(listen()), 1e-4f);
    // Stop releases the voice at once, with no frame in between.
    EXPECT_EQ(out->voiceCount(), 0);
}

TEST_F(OpenAlOutputTest, OneShotsMixAndShareTheirClipsBuffer) {
    auto clip = steadyTone();
    // The source has no clip of its own: each one-shot brings the clip it plays.
    AudioSource* s = source(nullptr);
    s->PlayOneShot(clip, 0.3f);
    // Both start before any output is rendered, so they run in phase and their peaks add: 0.3 +
    // 0.3 = 0.6.
    s->PlayOneShot(clip, 0.3f);
    EXPECT_EQ(out->voiceCount(), 2);
    EXPECT_EQ(out->bufferCount(), 1) << "one buffer for the clip";
    EXPECT_NEAR(peak(listen()), 0.6f, 0.06f) << "two voices in phase add up";
    // One second of frames later the model ends the voices and frees them.
    step(61);
    EXPECT_FALSE(s->isPlaying());
    // Only 60 ms of sound has been rendered by now, so it is the frames' clock that ends the
    // voices, not the samples played.
    EXPECT_EQ(out->voiceCount(), 0);
}

TEST_F(OpenAlOutputTest, MutedAndLoopingVoicesFollowTheSource) {
    // The clip is 480 samples, exactly ten cycles of the tone, so the end joins the start without
    // a jump. listen() discards as many samples as the clip holds, so what it returns comes from
    // repeats.
    auto clip = AudioClip::Create("short", kRate / 100, 1, kRate);
    std::vector<float> d(kRate / 100);
    for (size_t i = 0; i < d.size(); ++i) d[i] = std::sin(2.0 * 3.14159265358979 * 1000.0 * i / kRate);
    clip->SetData(d);
    AudioSource* s = source(clip);
    s->setLoop(true);
    s->Play();
    EXPECT_NEAR(peak(listen()), 1.f, 0.05f) << "a 10 ms clip still sounds after 60 ms: it loops";
    s->setMute(true);
    step();
    EXPECT_LT(peak(listen()), 1e-3f);
}

TEST(GeneratedSoundsTest, EveryGameSoundIsShortAudibleAndStable) {
    for (const std::string& name : audio::sounds::Names()) {
        auto clip = audio::sounds::ByName(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), 1.f) << name;
        float p = peak(clip->data());
        EXPECT_GT(p, 0.2f) << name;
        EXPECT_LE(p, 0.9f + 1e-4f) << name << " never clips";
        EXPECT_LT(std::fabs(clip->data().back()), 0.01f) << name << " ends in silence, without a click";
        // Compares the pointers: asking for the same name again must return the very same clip.
        EXPECT_EQ(audio::sounds::ByName(name), clip) << "made once, then shared";
    }
    EXPECT_EQ(audio::sounds::Names().size(), 9u);
    EXPECT_EQ(audio::sounds::Coin()->name(), "coin");
    // An unknown name gives a null clip, not a silent substitute.
    EXPECT_EQ(audio::sounds::ByName("nothing"), nullptr);
}

TEST(SdlRumbleTest, WithoutADevicePulsesAreStillRecorded) {
    // The log is kept outside this test, so it is emptied before the count below can mean
    // anything.
    Haptics::ClearLog();
    auto rumble = window::SdlRumble::Open();
    // A build machine has no motor: nothing opens, and the game is unaffected.
    if (rumble) GTEST_LOG_(INFO) << "rumble device: " << rumble->deviceName();
    // The rumble object, if one opened, is still alive here, so the count must be one with or
    // without a device.
    Haptics::LightImpact();
    EXPECT_EQ(Haptics::lightImpactCount(), 1);
}

}  // namespace
