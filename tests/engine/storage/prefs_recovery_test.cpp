// Damaged files, failing disks and killed processes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/player_prefs.h"
#include "tests/engine/storage/prefs_fixture.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

// A path that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Opening for both reading and writing keeps the existing bytes, so a write at an offset changes
// only that stretch. That mode fails when the file does not exist; the second open then creates
// it. An empty string therefore makes an empty file, but does not shorten an existing one.
void writeBytes(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on each
// run. Different seeds keep the store, its log and its index distinguishable.
std::string garbage(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Runs SQL on a connection of its own, bypassing PlayerPrefs. A failed ASSERT here leaves only
// this function, not the test that called it.
void exec(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The files in folder named "<store>.corrupt-YYYYMMDD-HHMMSS".
std::vector<std::string> asideFiles(const fs::path& folder) {
    const std::string prefix = std::string(PlayerPrefs::kFileName) + ".corrupt-";
    // A stamp has 8 digits, a dash and 6 digits, 15 characters in all. A log that was moved along
    // ends in "-wal", which makes 19, so each store moved aside is counted once, without its
    // companions.
    auto isStamp = [](std::string_view s) {
        if (s.size() != 15 || s[8] != '-') return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (i != 8 && (s[i] < '0' || s[i] > '9')) return false;
        return true;
    };
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && isStamp(std::string_view(name).substr(prefix.size())))
            names.push_back(entry.path().string());
    }
    return names;
}

}  // namespace

class StorageRecoveryTest : public StorageTest {};

// damage receives a path where no file exists yet and has to leave one there. If it opens
// PlayerPrefs, it must close it again.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

TEST_F(StorageRecoveryTest, DamagedFileIsMovedAsideWithItsLogsAndAFreshStoreStarts) {
    const std::vector<DamageCase> cases = {
        {"garbage bytes", [](const fs::path& p) { writeBytes(p, garbage(8192, 1)); }},
        {"another program's database",
         [](const fs::path& p) { exec(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        {"a store of another schema version",
         [](const fs::path& p) {
             // The coins stored here must not show up later: the fresh store is expected to have
             // no currentCoin.
             ASSERT_TRUE(PlayerPrefs::Open(p));
             PlayerPrefs::SetInt("currentCoin", 5);
             PlayerPrefs::Close();
             exec(p, "PRAGMA user_version = 9");
         }},
        {"an empty file beside a log", [](const fs::path& p) { writeBytes(p, ""); }},
        {"a damaged page",
         [](const fs::path& p) {
             ASSERT_TRUE(PlayerPrefs::Open(p));
             // 400 values of 100 bytes are at least 40000 bytes, well over the four pages of 4096
             // that the size check asks for.
             for (int i = 0; i < 400; ++i)
                 PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
             PlayerPrefs::Close();
             ASSERT_GT(fs::file_size(p), 4u * 4096u);
             // Overwrites bytes 8192 to 12287, the third page. The first page with the file header
             // stays intact, so the file still looks like a store, and the damage lies deeper.
             writeBytes(p, garbage(4096, 2), 2 * 4096);
         }},
    };
    PlayerPrefs::Close();
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path folder = dir / c.name;
        // Each case has its own folder, so the count of files moved aside starts at zero.
        fs::create_directories(folder);
        fs::path path = folder / PlayerPrefs::kFileName;
        c.damage(path);
        // Stale logs next to the file must move with it, or SQLite would replay them into the fresh store.
        writeBytes(path.string() + "-wal", garbage(5000, 3));
        writeBytes(path.string() + "-shm", garbage(32768, 4));
        // Taken after the damage and before Open, as the files moved aside must match these bytes
        // exactly.
        const std::string original = readBytes(path);
        const std::string originalWal = readBytes(path.string() + "-wal");
        // Drops lines logged while the damage was being made, so the counts below belong to the
        // Open alone.
        lines.clear();

        ASSERT_TRUE(PlayerPrefs::Open(path));

        std::vector<std::string> aside = asideFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
        EXPECT_TRUE(readBytes(aside[0]) == original);
        EXPECT_TRUE(readBytes(aside[0] + "-wal") == originalWal);
        // Only the presence of the -shm file is checked. It is SQLite's working index of the log,
        // which SQLite may rewrite when it opens the store.
        EXPECT_TRUE(fs::exists(aside[0] + "-shm"));
        EXPECT_EQ(problemsMentioning("moved it aside to " + aside[0]), 1);

        EXPECT_FALSE(PlayerPrefs::HasKey("currentCoin"));
        PlayerPrefs::SetInt("currentCoin", 7);
        // Opens the same path again without a Close. The fresh store must be found sound, so the
        // count of files moved aside stays at one.
        ASSERT_TRUE(PlayerPrefs::Open(path));
        EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 7);
        EXPECT_EQ(asideFiles(folder).size(), 1u);
        PlayerPrefs::Close();
    }
}

TEST_F(StorageRecoveryTest, FileThatCannotBeOpenedIsLeftAloneAndValuesStayInMemory) {
    const fs::path folder = dir / "blocked";
    fs::create_directories(folder / PlayerPrefs::kFileName);  // a folder where the file should be
    lines.clear();

    // A path that cannot be opened is not treated as damage: Open fails, nothing is renamed, and
    // the folder stays where it is.
    EXPECT_FALSE(PlayerPrefs::Open(folder / PlayerPrefs::kFileName));
    EXPECT_EQ(problemsMentioning("cannot open"), 1);
    EXPECT_TRUE(fs::is_directory(folder / PlayerPrefs::kFileName));
    EXPECT_TRUE(asideFiles(folder).empty());

    PlayerPrefs::SetInt("currentCoin", 3);
    PlayerPrefs::SetString("strSkin", "1,1");
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), "1,1");
    // The single line is the one from the failed Open. The two sets that followed live in memory
    // and must not log again.
    EXPECT_EQ(problemsMentioning("prefs"), 1);
}

// The file-size limit makes the kernel refuse to grow the log: a real failed write.
TEST_F(StorageRecoveryTest, FailedWritesAreLoggedOnceAndCaughtUpByTheNextGoodWrite) {
    PlayerPrefs::SetInt("before", 1);
    // By default SIGXFSZ kills the process. When it is ignored, a write past the limit fails with
    // an error instead, which is what SQLite has to see.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit low = saved;
    // The limit applies to each file the process writes, so the larger of the two sizes keeps both
    // from growing beyond it. Only the soft limit is lowered, because an ordinary process may
    // raise that again up to the hard one.
    low.rlim_cur = std::max(fs::file_size(file()), fs::file_size(file().string() + "-wal"));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);

    // Twenty values of 20000 bytes come to 400000 bytes, far more than the limit leaves room for.
    const std::string big(20000, 'x');
    for (int i = 0; i < 20; ++i) PlayerPrefs::SetString("big" + std::to_string(i), big + std::to_string(i));
    // A delete followed by a set of the same key, both during the failure: catching up must end
    // with the value 2, not with the key removed.
    PlayerPrefs::DeleteKey("before");
    PlayerPrefs::SetInt("before", 2);
    // The limit is lifted before the checks, as it would also hit test output that goes to a file.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    signal(SIGXFSZ, previousHandler);

    // Twenty-two calls were made under the limit, yet only one line may appear.
    EXPECT_EQ(problemsMentioning("cannot write to " + file().string()), 1);
    EXPECT_EQ(problemsMentioning("prefs"), 1);
    // These reads show the values held in memory. The same loop after the reopen shows that they
    // reached the file.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PlayerPrefs::GetString("big" + std::to_string(i)), big + std::to_string(i));
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 2);

    // This one successful write has to carry the earlier changes with it.
    PlayerPrefs::SetInt("after", 3);
    reopen();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PlayerPrefs::GetString("big" + std::to_string(i)), big + std::to_string(i));
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
    EXPECT_TRUE(asideFiles(dir).empty());
}

TEST_F(StorageRecoveryTest, FileDamagedDuringPlayIsReplacedFromTheValuesInMemory) {
    PlayerPrefs::SetInt("currentCoin", 10);
    PlayerPrefs::SetString("strSkin", "1,0,1");
    // Another writer points the table at a page that does not exist and bumps
    // the schema version, so our connection reads the broken schema on its next write.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // SQLite compares this number with the one its connection remembers, so raising it by one
    // makes the other connection load the schema again.
    const int version = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    const std::string damage =
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_schema SET rootpage = 1000 WHERE name = 'prefs';"
        "PRAGMA schema_version = " +
        std::to_string(version + 1) + ";";
    EXPECT_EQ(sqlite3_exec(db, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    // This set runs into the damage. Its value must not be lost: the replacement file has to hold
    // 11, not the 10 stored before.
    PlayerPrefs::SetInt("currentCoin", 11);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 11);

    std::vector<std::string> aside = asideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(problemsMentioning("became damaged"), 1);
    EXPECT_EQ(problemsMentioning("moved it aside to " + aside[0]), 1);
    // strSkin was not written again after the damage, so in the new file it can only come from the
    // values in memory.
    reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 11);
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), "1,0,1");
}

// A disk that is full at start (the file-size limit refuses the shared
// index SQLite must create) once started an empty game over an intact store.
TEST_F(StorageRecoveryTest, AFullDiskAtStartKeepsTheProgressAndSavesOnceWritingWorks) {
    PlayerPrefs::SetInt("currentLevel", 53);
    PlayerPrefs::SetString("strSkin", "1,1,0");
    PlayerPrefs::SetInt("currentCoin", 12);
    PlayerPrefs::Close();
    // Were the -shm file still there, SQLite would not need to create it, and the limit below
    // would not bring about the failure this test is after.
    ASSERT_FALSE(fs::exists(file().string() + "-shm")) << "a clean close leaves the file alone";
    const std::string before = readBytes(file());

    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit low = saved;
    // SQLite allocates the -shm file in blocks of 32768 bytes, so the limit refuses it only while
    // the store file is smaller than one block. Keep the values above few and short.
    low.rlim_cur = fs::file_size(file());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    lines.clear();
    // Results are kept in variables and checked once the limit is lifted, so a failed check cannot
    // leave the process with the limit in place.
    const bool opened = PlayerPrefs::Open(file());
    const int level = PlayerPrefs::GetInt("currentLevel");
    PlayerPrefs::SetInt("currentLevel", 54);
    PlayerPrefs::DeleteKey("strSkin");
    PlayerPrefs::SetInt("currentCrown", 1);
    // Has to be read before the next successful write, which changes the file.
    const bool untouched = readBytes(file()) == before;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    signal(SIGXFSZ, previousHandler);

    // False means not open for writing, yet the level was read from the file: 53, not the default
    // 0.
    EXPECT_FALSE(opened);
    EXPECT_EQ(level, 53);
    EXPECT_EQ(problemsMentioning("cannot be saved right now"), 1);
    EXPECT_EQ(problemsMentioning("prefs"), 1) << "said once, not at every write";
    EXPECT_TRUE(untouched);
    // The session never touched this key, so its value comes from what was loaded at Open.
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 12);

    // The first write that works saves the session on top of the file.
    PlayerPrefs::SetInt("currentDiamond", 2);
    int worksAgain = 0;
    // Counts the message at any level, whereas problemsMentioning would skip it if it were logged
    // as Info.
    for (const auto& [lineLevel, text] : lines) worksAgain += text.find("works again") != std::string::npos;
    EXPECT_EQ(worksAgain, 1);
    // The file must now be the old content with the session applied: level 53 became 54, the 12
    // coins stayed, crown and diamond were added, and the deleted strSkin is gone. Saving only the
    // values set, without the deletes, would bring strSkin back.
    reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 54);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentDiamond"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("strSkin"));
    EXPECT_TRUE(asideFiles(dir).empty());
}

// A folder the game may not write to (as an ordinary user: root writes
// anywhere, so a child drops to "nobody" first). The child reads the store,
// plays on, and saves once the parent makes the folder writable again.
TEST_F(StorageRecoveryTest, AReadOnlyFolderKeepsTheProgressAndSavesOnceItIsWritable) {
    const fs::path folder = dir / "readonly";
    fs::create_directories(folder);
    const fs::path path = folder / PlayerPrefs::kFileName;
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("currentLevel", 53);
    PlayerPrefs::SetInt("currentCoin", 12);
    PlayerPrefs::Close();
    // mkdtemp makes a folder that only its owner may enter. A child running as another user has to
    // pass through it to reach the store.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the folder, SQLite cannot create its -wal and -shm files beside
    // the store.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // One pipe for each direction: the child reports that it has played on without saving, then
    // waits for word that the folder is writable.
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    // The store is closed before the fork, because an SQLite connection must not be carried into a
    // child process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first: after setuid the process no longer has the right to
        // change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        int said = 0, again = 0;
        engine::log::setQuiet(true);
        // The child needs counters of its own, since lines caught by the fixture's sink in this
        // process never reach the parent.
        engine::log::addSink([&](engine::log::Level, std::string_view text) {
            said += text.find("cannot be saved right now") != std::string_view::npos;
            again += text.find("works again") != std::string_view::npos;
        });
        const bool opened = PlayerPrefs::Open(path);
        int problems = 0;
        // Each failed check sets its own bit, so the exit status names them all: 6 would mean that
        // the level was not read and the message was not logged exactly once.
        if (opened) problems |= 1;
        if (PlayerPrefs::GetInt("currentLevel") != 53) problems |= 2;
        PlayerPrefs::SetInt("currentLevel", 54);
        if (said != 1) problems |= 4;
        char byte = 0;
        // The child blocks in the read until the parent has changed the permissions, so the next
        // set is the first one that can succeed.
        if (write(toParent[1], &byte, 1) != 1 || read(toChild[0], &byte, 1) != 1) _exit(70);
        PlayerPrefs::SetInt("currentCrown", 1);
        if (again != 1) problems |= 8;
        PlayerPrefs::Close();
        // _exit ends the child without running TearDown, which would delete the folder the parent
        // still uses.
        _exit(problems);
    }
    char byte = 0;
    ASSERT_EQ(read(toParent[0], &byte, 1), 1);
    const auto all = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
    // Both are needed: the folder must accept the -wal and -shm files, and the store file itself
    // must accept writes.
    fs::permissions(folder, all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    ASSERT_EQ(write(toChild[1], &byte, 1), 1);
    int status = 0;
    // The child must have ended before the parent opens the same store, so that the parent reads
    // what the child left in the file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop to an unprivileged user here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1 opened for writing, 2 level not read, 4 not said once, 8 not saved again";
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 54);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown"), 1);
}

namespace {

// A child writes into the store at path and is killed before it can close
// it, so its latest commits stay in the store's write-ahead log.
void writeAndDie(const fs::path& path, const std::vector<std::pair<std::string, int>>& values) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::log::setQuiet(true);
        PlayerPrefs::Open(path);
        for (const auto& [key, value] : values) PlayerPrefs::SetInt(key, value);
        // SIGKILL cannot be caught, so neither Close nor any exit handler gets to merge the log
        // into the main file.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The callers depend on this: with an empty log, the tests that apply it or refuse it would
    // prove nothing.
    ASSERT_GT(fs::file_size(path.string() + "-wal"), 0u);
}

std::vector<std::string> filesNamed(const fs::path& folder, const std::string& part) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(part) != std::string::npos)
            names.push_back(entry.path().string());
    // Directory order is not defined. Sorting puts a store right before its own log, because a
    // name sorts before the same name with "-wal" added.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A level-3 store once came up at level 54 with another player's coins: the
// log of another store beside it was applied. It is kept, never applied.
TEST_F(StorageRecoveryTest, AnotherStoresLogIsKeptAsideAndTheStoreStartsAlone) {
    PlayerPrefs::SetInt("currentLevel", 3);
    PlayerPrefs::SetInt("currentCoin", 10);
    PlayerPrefs::Close();
    const fs::path other = dir / "other";
    fs::create_directories(other);
    const fs::path otherStore = other / PlayerPrefs::kFileName;
    ASSERT_TRUE(PlayerPrefs::Open(otherStore));
    // The close moves level 50 into the other store's main file, so 54 and 9999 are the values
    // left in its log by the killed child.
    PlayerPrefs::SetInt("currentLevel", 50);
    PlayerPrefs::Close();
    writeAndDie(otherStore, {{"currentLevel", 54}, {"currentCoin", 9999}});
    const std::string store = readBytes(file());
    const std::string foreign = readBytes(otherStore.string() + "-wal");
    // Puts the other store's log under the name SQLite looks for beside this store.
    fs::copy_file(otherStore.string() + "-wal", file().string() + "-wal");
    lines.clear();

    ASSERT_TRUE(PlayerPrefs::Open(file()));
    // 54 and 9999 would mean that the foreign log was applied.
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 10);
    EXPECT_EQ(problemsMentioning("belongs to another store"), 1);
    // Both files are kept as they were found, as a pair SQLite can open.
    std::vector<std::string> kept = filesNamed(dir, ".other-log-");
    // Sorted, the first name is the copy of the store and the second its log.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(readBytes(kept[0]) == store);
    EXPECT_EQ(kept[1], kept[0] + "-wal");
    EXPECT_TRUE(readBytes(kept[1]) == foreign);
    EXPECT_TRUE(asideFiles(dir).empty());
    // The store has to go on working with a new log of its own, and the reopen must not bring the
    // foreign values back.
    PlayerPrefs::SetInt("currentCoin", 11);
    reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 11);
}

// The store's own log holds its latest commits: it is always applied, also
// after a kill, also when it is older than the file (already checkpointed).
TEST_F(StorageRecoveryTest, TheStoresOwnLogIsAlwaysApplied) {
    PlayerPrefs::SetInt("currentLevel", 3);
    PlayerPrefs::Close();
    writeAndDie(file(), {{"currentLevel", 4}, {"currentCoin", 20}});
    lines.clear();
    // The main file alone says level 3 and has no coins, so 4 and 20 can only come from the log.
    ASSERT_TRUE(PlayerPrefs::Open(file()));
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 20);
    // The second round starts from a store whose log has already been merged, and the killed child
    // then leaves a new one with level 5.
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    writeAndDie(file(), {{"currentLevel", 5}});
    ASSERT_TRUE(PlayerPrefs::Open(file()));
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 5);
    // Applying its own log is normal, so neither Open may warn or set files aside.
    EXPECT_EQ(problemsMentioning("prefs"), 0);
    EXPECT_TRUE(filesNamed(dir, ".other-log-").empty());
}

// A store of the first version has no identity: its log is trusted as
// before, and the store gets one.
TEST_F(StorageRecoveryTest, AStoreOfTheFirstVersionGetsAnIdentity) {
    PlayerPrefs::Close();
    fs::remove(file());
    // Builds the older layout by hand, without the meta table. In the inserted rows, type 0 is
    // read back by GetInt and type 2 by GetString.
    exec(file(),
         "PRAGMA journal_mode = WAL;"
         "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
         "PRAGMA application_id = 1515213382; PRAGMA user_version = 1;"
         "INSERT INTO prefs VALUES ('currentLevel', 0, 7), ('strSkin', 2, '1,0');");
    ASSERT_TRUE(PlayerPrefs::Open(file()));
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), "1,0");
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT length(id) FROM meta", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The file built above had no meta table, so this row with its id of length 16 was added when
    // PlayerPrefs opened the store.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 16);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(problemsMentioning("prefs"), 0);
}

// A writer child reports each set once it has returned; whatever it reported
// must be in the file after a SIGKILL at an arbitrary point.
TEST_F(StorageRecoveryTest, EveryReturnedSetSurvivesAKill) {
    // Closed before the fork, so that the child opens its own connection.
    PlayerPrefs::Close();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        engine::log::setQuiet(true);
        PlayerPrefs::Open(file());
        for (int i = 0; i < 1000000; ++i) {
            // Both sets return before the index is reported, so a reported i vouches for its own
            // key and for "last" being at least i.
            PlayerPrefs::SetInt("set" + std::to_string(i), i);
            PlayerPrefs::SetInt("last", i);
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        _exit(0);
    }
    // Without this close the parent would itself count as a writer, and the loop that empties the
    // pipe would never see its end.
    close(fds[1]);
    std::vector<int> reported;
    int index = 0;
    // Writes this small reach a pipe in one piece, so each read gets a whole index. When the pipe
    // is full, the child waits.
    while (reported.size() < 500 && read(fds[0], &index, sizeof index) == sizeof index)
        reported.push_back(index);
    kill(child, SIGKILL);
    // Indices already in the pipe were reported before the kill, too.
    while (read(fds[0], &index, sizeof index) == sizeof index) reported.push_back(index);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Shows that the kill caught the child at work and that it had not run through its loop and
    // exited.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(reported.size(), 500u);

    ASSERT_TRUE(PlayerPrefs::Open(file()));
    for (int i : reported) ASSERT_EQ(PlayerPrefs::GetInt("set" + std::to_string(i), -1), i);
    // The child may have stored one more round without reporting it: killed after setting "last"
    // to 512 but before the write, it leaves 511 as the last report. Hence at least, not equal.
    EXPECT_GE(PlayerPrefs::GetInt("last", -1), reported.back());
    // A kill leaves a log behind, and that must not be taken for damage.
    EXPECT_TRUE(asideFiles(dir).empty());
}
