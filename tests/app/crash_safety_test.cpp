// The game killed at random moments while the bot plays on one data
// folder: after every kill the store opens whole, the saved level and the
// owned skins never went back, and every stored value is well formed. The
// moments come from a fixed seed, so a failure replays.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/format.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/split_text.h"
#include "tests/app/child_game.h"
#include "tests/support/test_world.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

constexpr int kKills = 50;
constexpr unsigned kSeed = 17;

// The count must match exactly: with 3 expected, "1,2,3" passes, while "1,2" fails on its length
// and "1,x,3" on its second part.
bool isIntList(const std::string& text, size_t count) {
    std::vector<std::string> parts = SplitText(text, ',');
    if (parts.size() != count) return false;
    for (const std::string& p : parts)
        if (!engine::fmt::ParseInt(p)) return false;
    return true;
}

// Exactly 50 characters, each 0 or 1, so a text cut short fails as surely as a foreign character.
bool isFlags(const std::string& text) {
    return text.size() == 50 && text.find_first_not_of("01") == std::string::npos;
}

// year#month#day#minute#second
bool isDateStamp(const std::string& text) {
    // Checks the shape only: five whole numbers, with no test of their ranges.
    std::vector<std::string> parts = SplitText(text, '#');
    if (parts.size() != 5) return false;
    for (const std::string& p : parts)
        if (!engine::fmt::ParseInt(p)) return false;
    return true;
}

// Returns SQLite's own verdict, "ok" for a sound file and otherwise the first problem found.
// "cannot open" also stands when the check itself cannot run. The file is opened read-only so that
// looking at it does not alter what the kill left.
std::string integrity(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The column text belongs to the statement, so it has to be copied into answer before this
        // call frees it.
        sqlite3_finalize(stmt);
    }
    // Called after a failed open too, because SQLite usually hands back a handle even then;
    // closing null does nothing.
    sqlite3_close(db);
    return answer;
}

TEST(CrashSafetyTest, FiftyKillsWhilePlayingLoseNothingSaved) {
    testsupport::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path store = data / PlayerPrefs::kFileName;
    std::mt19937 rng(kSeed);
    // The highest level and the last skins seen carry over from round to round, as does the data
    // folder, so each round is compared with the ones before it.
    int level = 0, saves = 0;
    std::string skins;
    for (int kill = 0; kill < kKills; ++kill) {
        const int seed = static_cast<int>(rng() % 100000);
        // One kill in five lands while the game starts; the others while it
        // plays: a moment after it has finished its first level, so that the
        // kills meet saves however busy the machine is.
        const bool atStart = kill % 5 == 0;
        // Kills 0, 5, 10 and so on come 50 to 349 ms after the process starts; the rest come 0 to
        // 399 ms after the first level line is seen.
        const int afterMs = atStart ? 50 + static_cast<int>(rng() % 300) : static_cast<int>(rng() % 400);
        SCOPED_TRACE("kill " + std::to_string(kill) + (atStart ? " at start" : " in play") + " after " +
                     std::to_string(afterMs) + " ms, game seed " + std::to_string(seed));
        apptest::ChildGame game =
            apptest::ChildGame::Start({"--headless", "--autoplay", "--levels", "100000", "--seed",
                                       std::to_string(seed), "--offline", "--data-dir", data.string()},
                                      dir.path() / "out.txt");
        // A failed fork gives -1, and kill() with -1 would signal every process this user may
        // signal.
        ASSERT_GT(game.pid, 0);
        if (!atStart) {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // The newline put in front lets a level line at the very start of the output match
            // too, while "level " in the middle of a line does not. If none appears within ten
            // seconds the kill goes ahead anyway.
            while (("\n" + game.text()).find("\nlevel ") == std::string::npos &&
                   std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        ::kill(game.pid, SIGKILL);
        // Waiting until the child is gone means it can no longer write to the store when the
        // checks below open it.
        const int status = game.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself:\n" << game.text();
        if (!fs::exists(store)) continue;  // killed before its first save

        // Runs before PlayerPrefs opens the store, so the verdict is on the file as the kill left
        // it.
        ASSERT_EQ(integrity(store), "ok");
        testsupport::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(store));
        EXPECT_FALSE(log.contains("prefs:")) << "the store opened without a word";
        const int stored = PlayerPrefs::GetInt("currentLevel", 0);
        EXPECT_GE(stored, level) << "the saved level went back";
        level = std::max(level, stored);
        const std::string owned = PlayerPrefs::GetString("strSkin", "");
        if (!owned.empty()) {
            EXPECT_TRUE(isFlags(owned)) << owned;
            // Only a change from 1 to something else fails; newly owned skins are fine. In the
            // first round skins is empty and nothing is compared.
            for (size_t i = 0; i < skins.size() && i < owned.size(); ++i)
                EXPECT_FALSE(skins[i] == '1' && owned[i] != '1') << "skin " << i << " was lost";
            skins = owned;
        }
        // A stored value, when there is one, is well formed.
        auto wellFormed = [](const char* key, auto check) {
            // A missing key passes, since a kill may come before that value was first written.
            const bool ok = !PlayerPrefs::HasKey(key) || check(PlayerPrefs::GetString(key));
            EXPECT_TRUE(ok) << key << ": " << PlayerPrefs::GetString(key);
        };
        for (const char* key : {"strShopData", "strHellData", "strMaterial"})
            wellFormed(key, [](const std::string& v) { return isIntList(v, 20); });
        for (const char* key : {"strDieTimes", "strPlayTimes"})
            wellFormed(key, [](const std::string& v) { return isIntList(v, 11); });
        wellFormed("strLevelRewards", isFlags);
        for (const char* key : {"firstTime", "lastTime", "startTime"}) wellFormed(key, isDateStamp);
        for (const char* key : {"currentCoin", "currentSpirit", "revivemoney", "currentTickets", "playTime"})
            EXPECT_GE(PlayerPrefs::GetInt(key, 0), 0) << key;
        const float gravity = PlayerPrefs::GetFloat("gravity", 0.f);
        EXPECT_TRUE(std::isfinite(gravity) && gravity >= 0.f && gravity <= 10.f);
        ++saves;
        // Closed before the next round starts another game on the same file.
        PlayerPrefs::Close();
    }
    // Nothing was ever set aside as damaged or foreign.
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
        EXPECT_EQ(name.find(".other-log-"), std::string::npos) << name;
    }
    // Rounds without a store skip the checks, so more than 25 of the 50 must have reached this
    // count, or the test would prove little.
    EXPECT_GT(saves, kKills / 2);
    EXPECT_GT(level, 0) << "the bot won levels between the kills";
    RecordProperty("kills", kKills);
    RecordProperty("level", level);
    // The stored level counts from 0, so a stored 12 is printed as 13.
    std::printf("survived %d kills; the saved level reached %d\n", kKills, level + 1);
}

}  // namespace
