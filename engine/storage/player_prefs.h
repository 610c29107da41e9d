#pragma once
// The player's key/value preference store: 32-bit ints, floats and strings
// under UTF-8 keys, kept in one SQLite file in the data folder.
//
// Durability: every Set/Delete is its own committed transaction when it
// returns. The file runs in write-ahead-log mode with synchronous=NORMAL, so a
// commit is a write() into the log without an fsync: it survives a crash or a
// kill of the process (the kernel holds the data), but not a power cut or an
// OS crash, which may lose the last commits (never corrupt the file). Save()
// checkpoints the log into the main file with an fsync, which also covers
// power loss up to that point.
//
// Every entry is mirrored in memory, so a Get never touches the disk. When a
// write fails (disk full, I/O error) it is logged once and the game goes on
// from the mirror; the next write that succeeds rewrites the whole file from
// the mirror. A file that can be read but not written at start (a read-only
// folder, a full disk) is read into the mirror, said once, and tried again at
// each write: the first that works saves the file's entries with this
// session's changes on top. A file that is damaged, at open or later, is renamed aside with
// its -wal and -shm files ("prefs.sqlite.corrupt-YYYYMMDD-HHMMSS") and a fresh
// store starts; nothing is ever deleted.
//
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

static_assert(sizeof(int) == 4 && sizeof(float) == 4);

class PlayerPrefs {
public:
    // The store's file name inside engine::paths::dataDir().
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens the store at path (closing any open one). Not needed in the game:
    // the first use opens <dataDir>/prefs.sqlite. Returns false when the file
    // cannot be written; the store then lives in memory (holding what the
    // file held, when it could be read).
    static bool Open(const std::filesystem::path& path);
    // Closes the file and forgets the mirror; the next use opens the default file.
    static void Close();

    // A key holds one type; reading it as another type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Setting a key with another type replaces its value and its type.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Every set is already committed; this makes them safe from power loss too.
    static void Save();

    // Held by a routine from the moment a save of its is due until it has
    // made it (a won level is saved after a short pause): an exit first lets
    // every due save happen. Dies with the routine that holds it.
    class DueSave {
    public:
        DueSave();
        ~DueSave();
        DueSave(const DueSave&) = delete;
        DueSave& operator=(const DueSave&) = delete;
    };
    static int SavesDue();
};

}  // namespace engine
