#include "engine/storage/player_prefs.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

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
};

Store& store() {
    static Store s;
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
    log::error("prefs: cannot open " + path.string() + " (" + opened.why +
               "); this session's values stay in memory only");
    return false;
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
    if (!s.file) return;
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
    persist(s, [&](PrefsFile& file) { return file.put(it->first, it->second); });
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& path) {
    Close();
    return openStore(store(), path);
}

void PlayerPrefs::Close() {
    Store& s = store();
    if (s.resync) persist(s, unchanged);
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
    persist(s, [&](PrefsFile& file) { return file.erase(key); });
}

void PlayerPrefs::DeleteAll() {
    Store& s = ready();
    s.mirror.clear();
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
