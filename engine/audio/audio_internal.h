#pragma once
// Shared between the audio module's files; not for game code.
#include <cstdint>

namespace engine {
class AudioSource;
namespace detail {
void addAudioSource(AudioSource* s);
void removeAudioSource(AudioSource* s);
uint64_t nextVoiceId();
}  // namespace detail
}  // namespace engine
