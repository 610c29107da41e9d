// Haptic pulses are recorded for tests and passed to the output.
#include "engine/platform/haptics.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

class HapticsTest : public WorldTest {};

TEST_F(HapticsTest, LightImpactIsCountedWithItsFrame) {
    // The log and the count are static, so the test starts by emptying them.
    Haptics::ClearLog();
    int seen = 0;
    // Adds 1 for a light impact and 0 for another kind. The lambda refers to the local counter, so
    // the output is taken off before the test returns.
    Haptics::setOutput([&](HapticPulse p) { seen += p == HapticPulse::LightImpact; });
    step(3);
    Haptics::LightImpact();
    step(2);
    Haptics::LightImpact();
    EXPECT_EQ(Haptics::lightImpactCount(), 2);
    ASSERT_EQ(Haptics::log().size(), 2u);
    // Three steps before the first pulse and two more before the second give frames 3 and 5.
    EXPECT_EQ(Haptics::log()[0].frame, 3);
    EXPECT_EQ(Haptics::log()[1].frame, 5);
    EXPECT_EQ(seen, 2);
    Haptics::setOutput(nullptr);
    Haptics::ClearLog();
    EXPECT_EQ(Haptics::lightImpactCount(), 0);
    EXPECT_TRUE(Haptics::log().empty());
}

TEST_F(HapticsTest, LogKeepsTheLatestPulsesAndTheCountKeepsAll) {
    Haptics::ClearLog();
    for (int i = 0; i < 1500; ++i) Haptics::LightImpact();
    EXPECT_EQ(Haptics::lightImpactCount(), 1500);
    // Of 1500 pulses the log keeps 1000, so the count cannot be taken from the log's size.
    EXPECT_EQ(Haptics::log().size(), 1000u);
}

}  // namespace
