// The statistics client stand-in: every call is one line of the event file,
// in order; the application key never appears; counters add up.
#include "engine/platform/vexalon_ga.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "tests/support/json_lines.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// Drives VexalonGA and checks its two outputs: the JSON lines in the event file and the counters
// in PlayerPrefs. Calls append to the file under tw.dataDir(), lines() parses it back, and the
// tests compare entries by position. PlayerPrefs is opened before each test and closed after it,
// because custom event totals are kept there.
class VexalonTest : public testsupport::WorldTest {
protected:
    void SetUp() override { PlayerPrefs::Open(tw.dataDir() / PlayerPrefs::kFileName); }
    void TearDown() override { PlayerPrefs::Close(); }
    // The file is read again at each call, so a result taken earlier does not show events sent
    // later.
    std::vector<nlohmann::json> lines() const {
        return testsupport::readJsonLines(tw.dataDir() / VexalonGA::kLogFileName);
    }
};

TEST_F(VexalonTest, EventsAreLinesInCallOrder) {
    const std::string appKey = "1A2B 3C4D 5E6F 7081 92A3 B4C5 D6E7 F809";
    VexalonGA::SetAppProfile("appKey", appKey);
    VexalonGA::SetAppProfile("appName", "Zandorin");
    VexalonGA::SetAppProfile("version", "1.09");
    VexalonGA::Init();
    EXPECT_TRUE(VexalonGA::initialized());
    // Advances the world by one frame, which is why the first mission line below carries frame 1.
    step();
    VexalonGA::OnMissionBegin("1");
    VexalonGA::OnMissionCompleted("1");
    VexalonGA::SetLevel(2);
    VexalonGA::OnMissionBegin("2");
    VexalonGA::OnMissionFailed("2", "");
    VexalonGA::OnCustomEvent("finish_ads_9", 1);

    auto l = lines();
    // An assertion rather than an expectation, because the indexing below needs all ten lines:
    // three profile calls, Init and six events.
    ASSERT_EQ(l.size(), 10u);
    std::vector<std::string> events;
    for (auto& line : l) events.push_back(line["event"]);
    EXPECT_EQ(events, (std::vector<std::string>{"SetAppProfile", "SetAppProfile", "SetAppProfile", "Init",
                                                "OnMissionBegin", "OnMissionCompleted", "SetLevel",
                                                "OnMissionBegin", "OnMissionFailed", "OnCustomEvent"}));
    EXPECT_EQ(l[0]["key"], "appKey");
    // The line for the key records that it was set but has no value field, unlike the appName line
    // after it.
    EXPECT_FALSE(l[0].contains("value"));
    EXPECT_EQ(l[1]["value"], "Zandorin");
    EXPECT_EQ(l[3]["appName"], "Zandorin");
    EXPECT_EQ(l[3]["version"], "1.09");
    EXPECT_EQ(l[4]["mission"], "1");
    EXPECT_EQ(l[4]["frame"], 1);
    EXPECT_EQ(l[6]["level"], 2);
    EXPECT_EQ(l[8]["mission"], "2");
    // An empty cause is still written as a field, not left out.
    EXPECT_EQ(l[8]["cause"], "");
    EXPECT_EQ(l[9]["name"], "finish_ads_9");
    EXPECT_EQ(l[9]["value"], 1);
    for (auto& line : l) {
        // The mark is absent rather than false, also on the profile lines that come before Init.
        EXPECT_FALSE(line.contains("beforeInit"));
        EXPECT_TRUE(line["utcTicks"].is_number());
    }

    // The raw text is searched as well, so the key would be found in whichever field or line it
    // turned up.
    std::ifstream raw(tw.dataDir() / VexalonGA::kLogFileName);
    std::string all((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find(appKey), std::string::npos);
}

TEST_F(VexalonTest, CustomCountersAddUpInTheirOwnKeys) {
    VexalonGA::Init();
    VexalonGA::OnCustomEvent("finish_ads_0", 1);
    VexalonGA::OnCustomEvent("finish_ads_0", 1);
    VexalonGA::OnCustomEvent("finish_ads_11", 3);
    // Totals are stored as strings, one preference per event name: 1 + 1 gives "2" here, while the
    // other event keeps its own 3.
    EXPECT_EQ(PlayerPrefs::GetString("__VX_counter_finish_ads_0"), "2");
    EXPECT_EQ(PlayerPrefs::GetString("__VX_counter_finish_ads_11"), "3");
    auto l = lines();
    EXPECT_EQ(l.back()["total"], 3);
    // The line before the last is the second finish_ads_0 call, so its total is the running sum 2,
    // not the amount 1 that was passed.
    EXPECT_EQ(l[l.size() - 2]["total"], 2);
}

TEST_F(VexalonTest, CallsOutOfOrderAreMarked) {
    testsupport::LogCapture log;
    VexalonGA::OnMissionBegin("1");
    VexalonGA::Init();
    VexalonGA::Init();
    auto l = lines();
    // Three calls leave two lines: the early mission event and the first Init. The repeated Init
    // is only logged.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]["beforeInit"], true);
    EXPECT_TRUE(log.contains("Init without an application key"));
    EXPECT_TRUE(log.contains("Init called again"));
}

}  // namespace
