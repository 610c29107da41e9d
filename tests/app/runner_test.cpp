// The runner as a user starts it: the bot's level lines and its summary.
#include "app/runner.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/options.h"
#include "engine/platform/application.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "tests/support/test_world.h"

namespace {

class RunnerTest : public testsupport::WorldTest {
protected:
    // A launch: no run going, nothing carried over from an earlier scene.
    void SetUp() override {
        // These are statics, so values set by an earlier test in the same process would still be
        // there.
        LevelManager::stat = userstat::WAITTING;
        LevelManager::go2Next = false;
        LevelManager::nextRewards = -1;
        BaseManager::GameMode = 0;
    }
};

TEST_F(RunnerTest, TheBotPrintsALineALevelAndASummaryWithTheStuckCount) {
    engine::log::setQuiet(true);
    testsupport::TempDir dir;
    app::Options o;
    std::string error;
    // The options go through the real parser, so the run starts from the same arguments a user
    // would type.
    ASSERT_TRUE(app::ParseOptions({"--headless", "--autoplay", "--levels", "3", "--seed", "3", "--offline",
                                   "--data-dir", dir.path().string()},
                                  o, error))
        << error;
    // Only the run itself is captured, and the text is taken back before the checks so that their
    // messages reach the console.
    testing::internal::CaptureStdout();
    const int rc = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::log::setQuiet(false);
    EXPECT_EQ(rc, 0) << out;
    // "won " carries an extra space because the outcome is padded to the width of "stuck" and
    // "lost" columns.
    const std::regex line(R"(level \d+  (won |lost|stuck)  \d+\.\d s  coins \d+\n)");
    EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), line), std::sregex_iterator()), 3)
        << out;
    // The total and the stuck count are fixed, while the split between won and lost is left open.
    EXPECT_TRUE(
        std::regex_search(out, std::regex(R"(played 3, won \d, lost \d, stuck 0, mean \d+\.\d s a level)")))
        << out;
}

}  // namespace
