// Audio sources played against frame time, with the null output's log.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Drives audio sources frame by frame and compares what each source reports with what the null
// backend logged. Most cases build a source with makeSource, start it, advance the world with
// step, then read isPlaying and time from the source and played, playCount and activeVoices from
// out(). SetUp resets the backend first, so counts begin at zero. The plain AudioClip cases need
// neither a world nor a source, since they look at sample data alone.
class AudioTest : public WorldTest {
  protected:
    // Passing null leaves a null backend in place, which out() relies on when it dereferences
    // nullBackend(). Exact expectations such as one play of "blip" need a log without entries from
    // an earlier test.
    void SetUp() override { audio::setBackend(nullptr); }
    // A source set up before it goes live, with playOnAwake off unless asked.
    AudioSource* makeSource(std::shared_ptr<AudioClip> clip, bool playOnAwake = false) {
        auto* go = GameObject::Create("sound");
        // Adding a component to an active object wakes it inside AddComponent, before the clip and
        // playOnAwake are set. Staying inactive delays the wake until SetActive(true), when both
        // are in place.
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->setClip(std::move(clip));
        s->setPlayOnAwake(playOnAwake);
        go->SetActive(true);
        return s;
    }
    // Frames of 1/60 s until the source is silent, at most limit.
    int framesUntilSilent(AudioSource* s, int limit) {
        // The step comes before the check, so the result is the number of the frame that ended the
        // sound. A source that is silent from the start gives 1, not 0.
        for (int i = 1; i <= limit; ++i) {
            step();
            if (!s->isPlaying()) return i;
        }
        // Still playing after limit frames; -1 matches no expected frame count, so the caller's
        // comparison fails.
        return -1;
    }
    // Fetch this anew after setBackend: a reference taken earlier belongs to the replaced backend.
    NullAudioBackend& out() { return *audio::nullBackend(); }
};

// 0.5 s exactly at 48 kHz.
std::shared_ptr<AudioClip> halfSecond(const char* name = "blip") {
    // 0.5 s at 48000 Hz is 24000 samples, a whole number, so the length has no rounding and ends
    // on frame 30.
    return audio::GenerateTone(name, 440.f, 0.5f, 0.5f, 0.f, 48000);
}

TEST_F(AudioTest, PlayingClipEndsAfterItsLength) {
    AudioSource* s = makeSource(halfSecond());
    ASSERT_FLOAT_EQ(s->clip()->length(), 0.5f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 29 frames are 0.4833 s, one frame short of the end. With the single step below, this pins
    // the end to frame 30.
    step(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29.f / 60.f, 1e-4f);
    step(1);
    EXPECT_FALSE(s->isPlaying()) << "30 frames of 1/60 s are the clip's 0.5 s";
    EXPECT_EQ(out().activeVoices(), 0);
    EXPECT_EQ(out().playCount("blip"), 1);
}

// A long run plays thousands of sounds: the null output keeps the latest in
// order and counts them all, without growing with each one.
TEST_F(AudioTest, TheNullOutputKeepsTheLatestVoicesAndCountsThemAll) {
    AudioSource* a = makeSource(halfSecond("a"));
    AudioSource* b = makeSource(halfSecond("b"));
    // Five times the kept amount makes the log drop old entries repeatedly, not just once.
    const int plays = static_cast<int>(NullAudioBackend::kKeptPlays) * 5 + 3;
    // Plays 0, 3, 6 and so on go to b and the others to a, while the volume cycles from 0.0 to
    // 0.9.
    for (int i = 0; i < plays; ++i) {
        (i % 3 ? a : b)->PlayOneShot(i % 3 ? a->clip() : b->clip(), static_cast<float>(i % 10) / 10.f);
        // The log may grow to twice the kept amount, which leaves room to drop old entries in bulk
        // instead of at each play.
        ASSERT_LE(out().played().size(), 2 * NullAudioBackend::kKeptPlays);
    }
    EXPECT_GE(out().played().size(), NullAudioBackend::kKeptPlays);
    EXPECT_EQ(out().played().back().clip, (plays - 1) % 3 ? "a" : "b");
    EXPECT_FLOAT_EQ(out().played().back().volume, static_cast<float>((plays - 1) % 10) / 10.f);
    // This rounds plays / 3 up, as play 0 is b's: with 8 plays b gets 0, 3 and 6, and (8 + 2) / 3
    // = 3. Dropped log entries still count.
    EXPECT_EQ(out().playCount("b"), (plays + 2) / 3);
    EXPECT_EQ(out().playCount("a"), plays - (plays + 2) / 3);
    EXPECT_EQ(out().playCount("none"), 0);
}

TEST_F(AudioTest, PitchScalesThePlayingTime) {
    struct Case {
        float pitch;
        int frames;
    };
    // Frames are 30 divided by the size of the pitch: 2 gives 15, 0.5 gives 60, and -1 takes as
    // long as 1. The clamped 5 gives 30 / 3 = 10.
    for (Case c : {Case{1.f, 30}, Case{2.f, 15}, Case{0.5f, 60}, Case{-1.f, 30}, Case{5.f, 10}}) {
        AudioSource* s = makeSource(halfSecond());
        s->setPitch(c.pitch);  // 5 is clamped to 3
        s->Play();
        EXPECT_EQ(framesUntilSilent(s, 200), c.frames) << "pitch " << c.pitch;
    }
}

TEST_F(AudioTest, RealTimeNotScaledTime) {
    AudioSource* s = makeSource(halfSecond());
    // Scaled time stands still from here on, so a source that ran on it would never end and the
    // count below would be -1.
    Time::setTimeScale(0);
    s->Play();
    EXPECT_EQ(framesUntilSilent(s, 100), 30);
}

TEST_F(AudioTest, LoopPlaysUntilStopped) {
    AudioSource* s = makeSource(halfSecond());
    s->setLoop(true);
    s->Play();
    // 200 frames are 3.33 s, more than six passes of the clip, so time() has to wrap to stay below
    // 0.5.
    step(200);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->time(), 0.5f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(out().activeVoices(), 0);
    EXPECT_TRUE(out().played().back().loop);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
    AudioSource* s = makeSource(halfSecond());
    s->Play();
    step(20);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    // A full 30 frames, not the 10 that were left, show that the second Play began again.
    EXPECT_EQ(framesUntilSilent(s, 100), 30);
    EXPECT_EQ(out().playCount("blip"), 2);
}

TEST_F(AudioTest, OneShotsOverlapAndEachEndsOnItsOwn) {
    AudioSource* s = makeSource(halfSecond("main"));
    // 0.25 s is 15 frames, half of the main clip.
    auto shortClip = audio::GenerateNoiseBurst("tick", 0.25f, 0.5f, 0.f, 7, 48000);
    s->setVolume(0.8f);
    s->Play();
    s->PlayOneShot(shortClip, 0.5f);
    s->PlayOneShot(shortClip);
    EXPECT_EQ(out().activeVoices(), 3);
    ASSERT_EQ(out().played().size(), 3u);
    // A one-shot's volume is the source's times its own scale: 0.8 * 0.5 = 0.4. Without a scale it
    // stays 0.8. Entry 0 is the main clip, as the log is in order of play.
    EXPECT_FLOAT_EQ(out().played()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(out().played()[2].volume, 0.8f);
    EXPECT_FALSE(out().played()[1].loop);
    step(15);
    EXPECT_EQ(out().activeVoices(), 1) << "the one-shots ended, the clip plays on";
    EXPECT_TRUE(s->isPlaying());
    step(15);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotAloneKeepsTheSourcePlayingAndStopEndsAll) {
    // The source has no clip of its own, so isPlaying can be true here through the one-shot alone.
    AudioSource* s = makeSource(nullptr);
    s->PlayOneShot(halfSecond("shot"));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.f) << "time is the clip's, not a one-shot's";
    s->PlayOneShot(halfSecond("shot"));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(out().activeVoices(), 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceGoesLive) {
    AudioSource* s = makeSource(halfSecond(), true);
    // No step has run yet: playback starts within the SetActive(true) in makeSource.
    EXPECT_TRUE(s->isPlaying());
    AudioSource* quiet = makeSource(halfSecond(), false);
    EXPECT_FALSE(quiet->isPlaying());
    AudioSource* empty = makeSource(nullptr, true);
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioTest, DeactivatingDisablingOrDestroyingStops) {
    AudioSource* a = makeSource(halfSecond());
    AudioSource* b = makeSource(halfSecond());
    AudioSource* c = makeSource(halfSecond());
    for (auto* s : {a, b, c}) s->Play();
    a->gameObject()->SetActive(false);
    b->setEnabled(false);
    Destroy(c->gameObject());
    // One frame is far less than the clip's 30, so silence afterwards comes from stopping. The
    // step also carries out the deferred Destroy of c, whose pointer must not be used any more;
    // its end shows in the voice count.
    step();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(out().activeVoices(), 0);

    testsupport::LogCapture log;
    b->Play();
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(log.contains("cannot play"));
}

TEST_F(AudioTest, PlayWithoutAClipWarnsAndDoesNothing) {
    testsupport::LogCapture log;
    AudioSource* s = makeSource(nullptr);
    s->Play();
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    // Play and PlayOneShot(nullptr) each log one warning.
    EXPECT_EQ(log.count("without a clip"), 2);
    EXPECT_TRUE(out().played().empty());
}

TEST_F(AudioTest, MuteAndVolumeReachTheOutputButTimeRunsOn) {
    AudioSource* s = makeSource(halfSecond());
    s->setMute(true);
    s->Play();
    // A muted voice still reaches the output, at volume 0, instead of being skipped.
    EXPECT_FLOAT_EQ(out().played().back().volume, 0.f);
    EXPECT_EQ(framesUntilSilent(s, 100), 30) << "a muted clip still ends on time";
    s->setMute(false);
    s->setVolume(3.f);
    EXPECT_FLOAT_EQ(s->volume(), 1.f);
    s->setVolume(-1.f);
    EXPECT_FLOAT_EQ(s->volume(), 0.f);
}

TEST_F(AudioTest, ChangingTheClipStopsTheOnePlaying) {
    AudioSource* s = makeSource(halfSecond("a"));
    s->Play();
    s->setClip(halfSecond("b"));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_EQ(out().played().back().clip, "b");
}

TEST_F(AudioTest, ListenerVolumeIsTheMasterVolume) {
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    AudioListener::setVolume(0.f);
    AudioSource* s = makeSource(halfSecond());
    s->Play();
    EXPECT_FLOAT_EQ(out().masterVolume(), 0.f);
    EXPECT_FLOAT_EQ(out().played().back().masterVolume, 0.f);
    AudioListener::setVolume(2.f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    // The clamp above left the volume at 1, so it is lowered again; otherwise the check after
    // Shutdown would pass without any reset.
    AudioListener::setVolume(0.f);
    World::Get().Shutdown();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f) << "a fresh world starts at full volume";
}

TEST_F(AudioTest, SwappingTheBackendMovesPlayingVoices) {
    AudioSource* s = makeSource(halfSecond("long"));
    s->setLoop(true);
    s->Play();
    // The new backend starts with an empty log, so its one play of "long" is the voice carried
    // over.
    audio::setBackend(std::make_unique<NullAudioBackend>());
    EXPECT_EQ(out().activeVoices(), 1);
    EXPECT_EQ(out().playCount("long"), 1);
    // The source must now address its voice in the new backend for this to end it.
    s->Stop();
    EXPECT_EQ(out().activeVoices(), 0);
}

TEST(AudioClip, GeneratedSoundsHaveTheirLengthAndStayInRange) {
    auto tone = audio::GenerateTone("tone", 880.f, 0.2f, 0.9f, 440.f, 44100);
    EXPECT_EQ(tone->samples(), 8820);
    EXPECT_EQ(tone->channels(), 1);
    EXPECT_EQ(tone->frequency(), 44100);
    EXPECT_NEAR(tone->length(), 0.2f, 1e-6f);
    // No rate is given here: 4410 samples for 0.1 s show a default of 44100 Hz.
    auto noise = audio::GenerateNoiseBurst("noise", 0.1f, 1.f, 0.5f, 3);
    EXPECT_EQ(noise->samples(), 4410);
    float peak = 0;
    for (auto* clip : {tone.get(), noise.get()})
        for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.f);
    EXPECT_NEAR(tone->data().front(), 0.f, 1e-6f) << "starts silent: no click";
    EXPECT_NEAR(tone->data().back(), 0.f, 1e-3f) << "ends silent";

    auto again = audio::GenerateNoiseBurst("noise", 0.1f, 1.f, 0.5f, 3);
    EXPECT_EQ(again->data(), noise->data()) << "seeded: the same every run";
}

TEST(AudioClip, SetDataClampsAndDropsPastTheEnd) {
    auto clip = AudioClip::Create("x", 4, 2, 8000);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
    // The offset counts samples per channel, so 3 means index 3 * 2 = 6 of the 8 floats. 2 and -2
    // land there clamped to 1 and -1; the last two values fall past the end.
    clip->SetData({2.f, -2.f, 0.5f, 0.25f}, 3);
    EXPECT_EQ(clip->data(), (std::vector<float>{0, 0, 0, 0, 0, 0, 1, -1}));
}

// A made clip knows its length at once and makes its samples at the first
// read or write, once; a source plays it through the null output unmade.
TEST_F(AudioTest, AMadeClipMakesItsSamplesWhenFirstReadAndOnlyOnce) {
    int makes = 0;
    auto clip = AudioClip::Create("made", 3, 1, 100, [&makes](std::vector<float>& samples) {
        ++makes;
        // The maker receives a zeroed buffer that already has its full size.
        EXPECT_EQ(samples, (std::vector<float>{0, 0, 0}));
        samples = {0.5f, 3.f, -0.25f};
    });
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 0.03f);
    makeSource(clip)->Play();
    // Three frames are 0.05 s, past the clip's 0.03 s, so it plays to its end without samples.
    step(3);
    EXPECT_EQ(out().playCount("made"), 1);
    EXPECT_EQ(makes, 0) << "nothing listened";
    EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, 1.f, -0.25f})) << "clamped";
    clip->SetData({0.1f}, 2);
    EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, 1.f, 0.1f}));
    EXPECT_EQ(makes, 1);
    auto written = AudioClip::Create("written", 2, 1, 100, [&makes](std::vector<float>&) { ++makes; });
    // The first write runs the maker before storing, which raises makes to 2 and keeps the zero at
    // index 0.
    written->SetData({0.2f}, 1);
    EXPECT_EQ(written->data(), (std::vector<float>{0.f, 0.2f})) << "a write keeps what the maker made";
    EXPECT_EQ(makes, 2);
}

}  // namespace
