/*
 * Records each light pulse in shared state, then forwards it to the output function if one is set.
 */
#include "engine/platform/haptics.h"

#include "engine/core/launch_state.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Long autoplay runs pulse thousands of times; the log keeps the latest.
constexpr size_t kLogLimit = 1000;

struct HapticsState {
    int lightImpacts = 0;
    std::vector<Haptics::Record> log;
    std::function<void(HapticPulse)> output;
};

HapticsState& state() {
    return launch::KeptState<HapticsState>();
}

}  // namespace

void Haptics::LightImpact() {
    auto& s = state();
    ++s.lightImpacts;
    // Dropping the oldest record first keeps the log at its limit while the count goes on: after
    // 1001 pulses the count is 1001 and the log holds 1000.
    if (s.log.size() >= kLogLimit) s.log.erase(s.log.begin());
    s.log.push_back({HapticPulse::LightImpact, Time::frameCount()});
    if (s.output) s.output(HapticPulse::LightImpact);
}

int Haptics::lightImpactCount() {
    return state().lightImpacts;
}

const std::vector<Haptics::Record>& Haptics::log() {
    // This refers to the live log, so a later pulse or ClearLog() changes what the caller sees.
    return state().log;
}

void Haptics::ClearLog() {
    state().log.clear();
    state().lightImpacts = 0;
}

void Haptics::setOutput(std::function<void(HapticPulse)> output) {
    state().output = std::move(output);
}

}  // namespace engine
