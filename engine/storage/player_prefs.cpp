#include "engine/storage/player_prefs.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/prefs_file.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct Store {
    bool opened = false;
    fs::path path;
    std::unique_ptr<PrefsFile> file;  // null: this session keeps its values in memory only
    PrefMap mirror;
    bool resync = false;   // the file missed changes that the mirror holds
    bool failing = false;  // a failed write was logged and no write has succeeded since
    bool rebuilt = false;  // a damaged file was already replaced during this session
    // The file could only be read (a read-only folder, a full disk): the
    // mirror started from it, and each write tries the file again. Until one
    // succeeds, the session's changes are kept here (none: deleted).
    bool readOnly = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> changes;
    bool erasedAll = false;
};

Store& store() {
    static Store s;
    // A launch finds the store closed: the first use opens the data folder's file.
    [[maybe_unused]] static const bool kept = launch::OnRestore([] { PlayerPrefs::Close(); });
    return s;
}

// Moves the damaged file aside and starts a fresh one holding the mirror.
bool replaceDamaged(Store& s, const std::string& problem) {
    s.file.reset();
    std::string why;
    fs::path aside = moveAside(s.path, why);
    if (aside.empty()) {
        log::error("prefs: " + s.path.string() + " " + problem + "; " + why +
                   "; this session's values stay in memory only");
        return false;
    }
    PrefsFile::Opened fresh = PrefsFile::open(s.path);
    if (fresh.status != PrefsFile::Status::Ok) {
        log::error("prefs: " + s.path.string() + " " + problem + "; moved it aside to " + aside.string() +
                   " but cannot start a fresh store (" + fresh.why +
                   "); this session's values stay in memory only");
        return false;
    }
    s.file = std::move(fresh.file);
    log::error("prefs: " + s.path.string() + " " + problem + "; moved it aside to " + aside.string() +
               " and started a fresh store");
    s.resync = !s.mirror.empty();
    return true;
}

bool openStore(Store& s, const fs::path& path) {
    s.opened = true;
    s.path = path;
    PrefsFile::Opened opened = PrefsFile::open(path);
    if (!opened.note.empty()) log::error("prefs: " + opened.note);
    switch (opened.status) {
        case PrefsFile::Status::Ok:
            s.file = std::move(opened.file);
            s.mirror = std::move(opened.entries);
            return true;
        case PrefsFile::Status::NotAStore:
            return replaceDamaged(s, "is not a valid preference store (" + opened.why + ")");
        case PrefsFile::Status::Unavailable:
            break;
    }
    // The progress on disk is the player's: read it, even if nothing can be written now.
    PrefsFile::Opened read = PrefsFile::read(path);
    if (read.status == PrefsFile::Status::Ok) {
        s.mirror = std::move(read.entries);
        s.readOnly = true;
        log::error("prefs: cannot write to " + path.string() + " (" + opened.why +
                   "); progress was read and play goes on, but it cannot be saved right now");
        return false;
    }
    log::error("prefs: cannot open " + path.string() + " (" + opened.why +
               "); this session's values stay in memory only");
    return false;
}

// The file became writable: it takes what it holds now with this session's
// changes on top, in one transaction, so that nothing on either side is lost.
bool reopenForWriting(Store& s) {
    PrefsFile::Opened opened = PrefsFile::open(s.path);
    if (opened.status != PrefsFile::Status::Ok) return false;
    PrefMap merged = s.erasedAll ? PrefMap{} : std::move(opened.entries);
    for (auto& [key, value] : s.changes) {
        if (value)
            merged.insert_or_assign(key, *value);
        else if (auto it = merged.find(key); it != merged.end())
            merged.erase(it);
    }
    if (opened.file->replaceAll(merged) != SQLITE_OK) return false;
    s.file = std::move(opened.file);
    s.mirror = std::move(merged);
    s.readOnly = s.erasedAll = false;
    s.changes.clear();
    log::info("prefs: writing to " + s.path.string() + " works again; the progress of this session is saved");
    return true;
}

void noteChange(Store& s, std::string_view key, std::optional<PrefValue> value) {
    if (!s.readOnly) return;
    auto it = s.changes.find(key);
    if (it == s.changes.end())
        s.changes.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

Store& ready() {
    Store& s = store();
    if (!s.opened) openStore(s, paths::dataDir() / PlayerPrefs::kFileName);
    return s;
}

int unchanged(PrefsFile&) {
    return SQLITE_OK;
}

// Applies one change to the file after the mirror took it. A failure is
// logged once; until a write succeeds again, each write rewrites the whole
// file from the mirror so that nothing missed is left behind.
template <class Change>
void persist(Store& s, Change change) {
    // Reopening writes every change noted so far, this one included.
    if (!s.file) {
        if (s.readOnly) reopenForWriting(s);
        return;
    }
    int rc = s.resync ? s.file->replaceAll(s.mirror) : SQLITE_OK;
    if (rc == SQLITE_OK) rc = change(*s.file);
    if (rc == SQLITE_OK) {
        if (s.failing)
            log::info("prefs: writing to " + s.path.string() + " works again; it holds every value");
        s.resync = s.failing = false;
        return;
    }
    std::string why = s.file->lastError();
    if (isCorruption(rc)) {
        // One rebuild a session: a disk that keeps damaging files must not fill the folder with copies.
        if (!s.rebuilt) {
            s.rebuilt = true;
            if (replaceDamaged(s, "became damaged (" + why + ")")) persist(s, unchanged);
            return;
        }
        log::error("prefs: " + s.path.string() + " is damaged again (" + why +
                   "); this session's values stay in memory only");
        s.file.reset();
        return;
    }
    s.resync = true;
    if (!s.failing)
        log::error("prefs: cannot write to " + s.path.string() + " (" + why +
                   "); the game goes on from the values in memory");
    s.failing = true;
}

template <class T>
const T* find(std::string_view key) {
    Store& s = ready();
    auto it = s.mirror.find(key);
    return it == s.mirror.end() ? nullptr : std::get_if<T>(&it->second);
}

void set(std::string_view key, PrefValue value) {
    Store& s = ready();
    auto it = s.mirror.find(key);
    if (it == s.mirror.end())
        it = s.mirror.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    noteChange(s, key, it->second);
    persist(s, [&](PrefsFile& file) { return file.put(it->first, it->second); });
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& path) {
    Close();
    return openStore(store(), path);
}

void PlayerPrefs::Close() {
    Store& s = store();
    if (s.resync || !s.changes.empty() || s.erasedAll) persist(s, unchanged);
    s = Store{};
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return ready().mirror.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = ready();
    auto it = s.mirror.find(key);
    if (it != s.mirror.end()) s.mirror.erase(it);
    noteChange(s, key, std::nullopt);
    persist(s, [&](PrefsFile& file) { return file.erase(key); });
}

void PlayerPrefs::DeleteAll() {
    Store& s = ready();
    s.mirror.clear();
    if (s.readOnly) {
        s.changes.clear();
        s.erasedAll = true;
    }
    persist(s, [](PrefsFile& file) { return file.eraseAll(); });
}

void PlayerPrefs::Save() {
    persist(ready(), [](PrefsFile& file) { return file.checkpoint(); });
}

namespace {
int& savesDue() {
    static int n = 0;
    return n;
}
}  // namespace

PlayerPrefs::DueSave::DueSave() {
    ++savesDue();
}

PlayerPrefs::DueSave::~DueSave() {
    --savesDue();
}

int PlayerPrefs::SavesDue() {
    return savesDue();
}

}  // namespace engine
