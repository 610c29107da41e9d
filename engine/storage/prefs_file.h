#pragma once
// The SQLite file behind the preference store: one table of typed entries,
// written one autocommit statement per change. PlayerPrefs owns the policy
// (mirror, logging, recovery); this file only speaks SQL.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The variant index is the type stored in the file (0 int, 1 float, 2 string).
using PrefValue = std::variant<int, float, std::string>;

struct PrefKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
// Transparent so a lookup by string_view does not build a std::string.
using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

class PrefsFile {
public:
    enum class Status {
        Ok,
        NotAStore,    // damaged, not SQLite, or some other program's database
        Unavailable,  // could not be used right now (no folder, locked, I/O error); left untouched
    };
    struct Opened {
        Status status = Status::Unavailable;
        std::unique_ptr<PrefsFile> file;  // set when Ok
        PrefMap entries;                  // every entry in the file when Ok
        std::string why;                  // what went wrong otherwise
        std::string note;                 // what the open set aside, for the log
    };

    // Opens the store at path (creating an empty one when the file is new),
    // checks it and reads every entry.
    static Opened open(const std::filesystem::path& path);
    // Reads every entry of an existing store without writing anything (for a
    // folder that is read-only or a disk that is full); `file` stays empty.
    static Opened read(const std::filesystem::path& path);

    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Each returns an SQLite result code: SQLITE_OK once the change is committed.
    int put(std::string_view key, const PrefValue& value);
    int erase(std::string_view key);
    int eraseAll();
    // Makes the file hold exactly entries, in one transaction.
    int replaceAll(const PrefMap& entries);
    // Copies the write-ahead log into the main file and syncs it.
    int checkpoint();

    std::string lastError() const;

private:
    PrefsFile() = default;
    Status start(const std::filesystem::path& path, PrefMap& entries, std::string& why);
    Status startReading(const std::filesystem::path& path, PrefMap& entries, std::string& why);
    Status check(std::string& why);
    Status load(PrefMap& entries, long long appId, long long version, std::string& why);
    Status failed(int rc, std::string_view step, std::string& why) const;
    int run(sqlite3_stmt* stmt);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    std::string note_;
};

// True for the result codes that mean the file itself is damaged.
bool isCorruption(int rc);

// Renames path, and its -wal, -shm and -journal companions when present, to
// "<path>.corrupt-YYYYMMDD-HHMMSS" (plus "-N" if that name is taken) so that
// nothing is overwritten. Returns the new main path, or empty with why set.
std::filesystem::path moveAside(const std::filesystem::path& path, std::string& why);
// The same under "<path>.<label>-YYYYMMDD-HHMMSS"; with copyStore the file
// itself is copied and stays, and only its companions move.
std::filesystem::path setAside(const std::filesystem::path& path, std::string_view label, bool copyStore,
                               std::string& why);

}  // namespace engine
