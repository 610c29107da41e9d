// The performance probes' numbers: the run's frame rate, the slow-section
// log and the two frame-rate overlays.
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "services/FrameRateCollecte.h"
#include "services/Fps.h"
#include "services/PerformanceRecoder.h"
#include "services/showFPS.h"
#include "tests/support/test_world.h"

using engine::GameObject;
using testsupport::WorldTest;

namespace {

// Feeds known frame times and section lengths to the performance probes and checks the numbers
// they derive, the log lines they write and the texts they show. The section table and the log
// list are static, so tests that depend on the table clear it first or check that a probe does.
// The helper counts log entries that equal the given text in full; a partial match does not count.
size_t loggedCount(const std::string& text) {
    size_t n = 0;
    for (const std::string& line : Debug::logList()) n += line == text;
    return n;
}

}  // namespace

TEST_F(WorldTest, FrameRateCountsFramesOverTheEnabledTime) {
    GameObject* go = GameObject::Create("FrameRate");
    auto* probe = go->AddComponent<FrameRateCollecte>();
    probe->setEnabled(false);
    // No frame has been counted yet, so the rate is zero and not a division by an empty time.
    EXPECT_EQ(probe->getRate(), 0.f);

    probe->setEnabled(true);
    step(120);  // 2 s at 60 frames a second
    EXPECT_EQ(probe->frameCount, 120.0);
    EXPECT_EQ(probe->getRate(), 0.f) << "never disabled: no rate yet";
    probe->setEnabled(false);
    EXPECT_NEAR(probe->totalTime, 2000.0, 1.0);
    // The rate is in frames per millisecond: 120 frames over 2000 ms give 0.06, which is 60 a
    // second.
    EXPECT_NEAR(probe->getRate(), 0.06f, 0.0001f);

    // Enabling again starts a new count.
    probe->setEnabled(true);
    EXPECT_EQ(probe->frameCount, 0.0);
    EXPECT_EQ(probe->totalTime, 0.0);
}

TEST_F(WorldTest, SlowSectionsAreLoggedWhenTheirKeyReopens) {
    PerformanceRecoder::Clear();
    // Two frames of the camera's step: 49 ms, then 50 ms.
    PerformanceRecoder::SetStart("MainCamera");
    PerformanceRecoder::SetEnd("MainCamera", 49);
    // Opening a key that is already in the table triggers the report. The 49 ms entry is below the
    // limit and is not logged, yet the table is emptied all the same; 50 ms is the first value
    // logged.
    PerformanceRecoder::SetStart("MainCamera");
    EXPECT_EQ(loggedCount("<MainCamera> : 49 ms"), 0u);
    EXPECT_TRUE(PerformanceRecoder::datas().empty()) << "a report empties the table";
    PerformanceRecoder::SetEnd("MainCamera", 50);
    PerformanceRecoder::SetStart("MainCamera");
    EXPECT_EQ(loggedCount("<MainCamera> : 50 ms"), 1u);
}

TEST_F(WorldTest, ReportsEverySlowEntryInTheOrderAdded) {
    PerformanceRecoder::Clear();
    PerformanceRecoder::SetStart("B");
    PerformanceRecoder::SetEnd("B", 70);
    // A and C are closed without being opened; SetEnd adds the entry itself.
    PerformanceRecoder::SetEnd("A", 120);
    PerformanceRecoder::SetEnd("C", 3);
    ASSERT_EQ(PerformanceRecoder::datas().size(), 3u);
    PerformanceRecoder::reportToLog();
    const auto& lines = Debug::logList();
    // Guards the index below, since size() - 2 would wrap around on a shorter list. The list may
    // also hold older lines, so only its tail is compared.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "<B> : 70 ms");
    EXPECT_EQ(lines.back(), "<A> : 120 ms");
}

TEST_F(WorldTest, ShowFpsHasAValueAfterTheFirstFrame) {
    GameObject* canvas = GameObject::Create<engine::RectTransform>("Overlay");
    auto* label = canvas->AddComponent<engine::Text>();
    auto* fps = GameObject::Create("ShowFps")->AddComponent<showFPS>();
    fps->label = label;
    // At 60 frames a second 0.11 s is 6.6 frames, so six frames stay inside the interval and the
    // seventh closes it.
    fps->_UpdateInterval = 0.11f;  // clear of the frame boundaries
    step();
    EXPECT_EQ(fps->_Fps, "60.00");
    EXPECT_EQ(label->text(), "60.00");
    EXPECT_EQ(label->fontSize(), showFPS::kFontSize);
    EXPECT_NEAR(fps->_Timeleft, 0.11f, 1e-6f);

    step(6);
    EXPECT_EQ(fps->_Frames, 6) << "averaging over the next interval";
    step(1);
    EXPECT_EQ(fps->_Frames, 0);
    EXPECT_EQ(fps->_Fps, "60.00");

    fps->Init();
    EXPECT_EQ(fps->_Frames, 0);
    EXPECT_EQ(fps->_Accum, 0.f);
    EXPECT_NEAR(fps->_Timeleft, 0.11f, 1e-6f);
}

TEST_F(WorldTest, FpsShowsZeroUntilItsFirstMeasurement) {
    // Leaves an entry in the table for the overlay's start to remove.
    PerformanceRecoder::SetEnd("MainCamera", 7);
    GameObject* canvas = GameObject::Create<engine::RectTransform>("Overlay");
    auto* label = canvas->AddComponent<engine::Text>();
    auto* fps = GameObject::Create("Fps")->AddComponent<Fps>();
    fps->label = label;
    step();
    EXPECT_EQ(Fps::instance.get(), fps);
    EXPECT_TRUE(PerformanceRecoder::datas().empty()) << "its start empties the table";
    EXPECT_EQ(label->text(), "FPS: 0.00, 0.00 ms");
    EXPECT_EQ(label->fontSize(), Fps::kFontSize);
    EXPECT_EQ(label->color(), engine::Color(1.f, 0.5f, 0.f, 1.f));

    step(120);  // past 2 s
    EXPECT_NEAR(fps->m_FPS, 60.f, 0.6f);
    // One frame at 60 a second lasts 1000 / 60 = 16.67 ms.
    EXPECT_NEAR(fps->m_FrameTime, 16.67f, 0.2f);
    EXPECT_EQ(fps->text(), "FPS: " + engine::fmt::F(fps->m_FPS, 2) + ", " + engine::fmt::F(fps->m_FrameTime, 2) + " ms");
}
