// The game as a script runs it: a bot plays a few levels and the process
// ends; every win it printed is in the store the next launch opens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/storage/player_prefs.h"
#include "tests/app/child_game.h"
#include "tests/support/test_world.h"

using engine::PlayerPrefs;

namespace {

TEST(ExitSavesTest, TheLastWinIsSavedBeforeTheBotsRunEnds) {
    testsupport::TempDir dir;
    const auto data = dir.path() / "data";
    apptest::ChildGame game =
        apptest::ChildGame::Start({"--headless", "--autoplay", "--levels", "2", "--seed", "3", "--offline",
                                   "--data-dir", data.string()},
                                  dir.path() / "out.txt");
    const int status = game.wait();
    const std::string out = game.text();
    ASSERT_TRUE(WIFEXITED(status)) << out;
    ASSERT_EQ(WEXITSTATUS(status), 0) << out;
    // One line a level: "level 1  won   4.3 s  coins 6".
    int wins = 0;
    std::string last, line;
    for (std::istringstream lines(out); std::getline(lines, line);) {
        if (!line.starts_with("level ")) continue;
        std::istringstream words(line);
        std::string word, number;
        words >> word >> number >> last;
        wins += last == "won";
    }
    ASSERT_EQ(last, "won") << "the run must end on a win to show the save after it\n" << out;
    ASSERT_TRUE(PlayerPrefs::Open(data / PlayerPrefs::kFileName));
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", -1), wins) << out;
    PlayerPrefs::Close();
}

}  // namespace
