#pragma once
// The game's sounds, made in code (nothing is loaded from disk): short tones
// and noise bursts mixed into mono 44.1 kHz clips. Each is made once and
// then shared; the same bytes every run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio::sounds {

std::shared_ptr<AudioClip> BounceSplash();  // the ball lands on a layer
std::shared_ptr<AudioClip> Break();         // a layer breaks as the ball passes it
std::shared_ptr<AudioClip> Smash();         // a combo fall smashes a layer
std::shared_ptr<AudioClip> Coin();
std::shared_ptr<AudioClip> Crown();
std::shared_ptr<AudioClip> Diamond();
std::shared_ptr<AudioClip> Click();        // a button
std::shared_ptr<AudioClip> PassThrough();  // the ball drops through a gap
std::shared_ptr<AudioClip> Death();        // the run is lost

// By the clip's name ("splash", "break", "smash", "coin", "crown", "diamond",
// "click", "pass", "death"); null for any other name.
std::shared_ptr<AudioClip> ByName(std::string_view name);
const std::vector<std::string>& Names();

}  // namespace engine::audio::sounds
