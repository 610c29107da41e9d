/*
 * Checks the analytics provider through its return values and the lines it leaves on the console,
 * then the static helpers that turn loosely typed parameters into event names and numbers. A last
 * test covers the debug printer. The console checks count exact lines, so changing the wording of
 * a log message breaks them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/application.h"
#include "framework/qzutil/AnalyticsKey.h"
#include "framework/qzutil/AnalyticsProviderId.h"
#include "framework/qzutil/AnalyticsValue.h"
#include "framework/qzutil/DebugUtil.h"
#include "framework/qzutil/FabricAnalyticsProvider.h"
#include "tests/framework/world_fixture.h"

namespace {

using AnalyticsTest = WorldTest;

TEST_F(AnalyticsTest, FabricProviderOnlyAnswersOnceInitialised) {
    qzutil::FabricAnalyticsProvider fabric;
    EXPECT_EQ(fabric.providerId(), qzutil::AnalyticsProviderId::FABRIC);
    EXPECT_EQ(fabric.providerName(), "fabric");
    // Before Initialize an event is refused with false; the same call succeeds further down.
    EXPECT_FALSE(fabric.LogEvent("GAME", "Count", std::any(3)));
    EXPECT_TRUE(fabric.Initialize());
    EXPECT_TRUE(fabric.Initialize());
    // A second Initialize also returns true and logs its line again, hence two.
    EXPECT_EQ(consoleCount(engine::log::Level::Info, "[Fabric SDK] Initialize ..."), 2);
    EXPECT_TRUE(fabric.LogEvent("GAME", "Count", std::any(3)));
    fabric.SetUserProperty("tier", "gold");
    fabric.LogEvent_Retention_Daily(3);
    EXPECT_EQ(consoleCount(engine::log::Level::Info,
                           "[AnalyticsSystemProvider] (fabric) UserProperty : (tier) gold"),
              1);
    // The day count goes into the name as it is, 3 giving "3day", without the zero padding that
    // level names get.
    EXPECT_EQ(consoleCount(engine::log::Level::Info,
                           "[AnalyticsSystemProvider] (fabric) LogEvent : user_retention_3day"),
              1);
}

TEST_F(AnalyticsTest, LevelReportsAreNamedWithThreeDigitsAndValuesConvertByType) {
    using qzutil::FabricAnalyticsProvider;
    qzutil::AnalyticsParams level{{qzutil::AnalyticsKey::Name, std::string(qzutil::AnalyticsValue::LEVEL)},
                                  {qzutil::AnalyticsKey::Level, std::any(7)}};
    // The level number is padded to three digits: 7 becomes "007".
    EXPECT_EQ(FabricAnalyticsProvider::LevelEventName(level), "level_007");
    // Parameters that do not report a level give an empty name rather than an error.
    EXPECT_EQ(FabricAnalyticsProvider::LevelEventName({{"Name", std::string("ADS")}}), "");
    EXPECT_EQ(FabricAnalyticsProvider::TryValueToInteger(std::any(static_cast<unsigned short>(5))), 5);
    EXPECT_EQ(FabricAnalyticsProvider::TryValueToInteger(std::any(9L)), 9);
    // A fractional value is not cut down to 1; the conversion gives no result.
    EXPECT_FALSE(FabricAnalyticsProvider::TryValueToInteger(std::any(1.5)));
    EXPECT_EQ(FabricAnalyticsProvider::TryValueToFloat(std::any(1.5f)), 1.5);
    // Text is not parsed, even when it spells a number.
    EXPECT_FALSE(FabricAnalyticsProvider::TryValueToFloat(std::any(std::string("1.5"))));
}

TEST_F(AnalyticsTest, DebugUtilTagsLinesAndListsTheStack) {
    qzutil::DebugUtil::print("hello");
    EXPECT_EQ(consoleCount(engine::log::Level::Info, "[" + engine::Application::productName() + "]hello"), 1);
    qzutil::DebugUtil::printStack("where");
    EXPECT_EQ(
        consoleCount(engine::log::Level::Info, "-------------------- stack list start ------------------"),
        1);
    EXPECT_EQ(
        consoleCount(engine::log::Level::Info, "-------------------- stack list end  ------------------"), 1);
    // Only the fixed parts of a stack line are matched, so the test does not depend on function or
    // file names.
    EXPECT_TRUE(consoleHas("   [0] <"));
    EXPECT_TRUE(consoleHas("> File:"));
}

}  // namespace
