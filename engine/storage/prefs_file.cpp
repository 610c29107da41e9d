#include "engine/storage/prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Marks the file as ours, so another program's database is never taken for a store.
constexpr int kApplicationId = 0x5A505246;
constexpr int kSchemaVersion = 2;
// Another copy of the game may hold the write lock for the few microseconds of a commit.
constexpr int kBusyTimeoutMs = 100;

// The CHECK keeps every row readable as the type it claims. The value column
// has no declared type, so SQLite stores exactly what is bound (a REAL never
// turns into an INTEGER, so -0.0 keeps its sign). NaN is stored as NULL, as
// SQLite has no NaN.
constexpr const char* kCreatePrefs = R"(
CREATE TABLE prefs (
    key TEXT NOT NULL PRIMARY KEY,
    type INTEGER NOT NULL,
    value,
    CHECK ((type = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)
        OR (type = 1 AND typeof(value) IN ('real', 'null'))
        OR (type = 2 AND typeof(value) = 'text'))
) WITHOUT ROWID;
PRAGMA application_id = 1515213382;
)";
// The store's own identity, a random id made with the store. Every change of
// an entry also counts in its row, so that each commit the store writes to
// its log carries the id: a log whose last commit does not is another's.
constexpr const char* kCreateIdentity = R"(
CREATE TABLE meta (id BLOB NOT NULL, writes INTEGER NOT NULL);
INSERT INTO meta (id, writes) VALUES (randomblob(16), 0);
CREATE TRIGGER meta_insert AFTER INSERT ON prefs BEGIN UPDATE meta SET writes = writes + 1; END;
CREATE TRIGGER meta_update AFTER UPDATE ON prefs BEGIN UPDATE meta SET writes = writes + 1; END;
CREATE TRIGGER meta_delete AFTER DELETE ON prefs BEGIN UPDATE meta SET writes = writes + 1; END;
PRAGMA user_version = 2;
)";
static_assert(kApplicationId == 1515213382);
static_assert(kSchemaVersion == 2);
constexpr int kIdentityBytes = 16;

constexpr const char* kPut =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";
constexpr const char* kReadAll = "SELECT key, type, value FROM prefs";

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Runs sql and collects the first column of every row.
int queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) rows.push_back(columnText(s.stmt, 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int queryInt(sqlite3* db, const char* sql, long long& value) {
    std::vector<std::string> rows;
    int rc = queryColumn(db, sql, rows);
    if (rc == SQLITE_OK) value = rows.empty() ? 0 : std::stoll(rows.front());
    return rc;
}

uint32_t be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

uint32_t le32(const unsigned char* p) {
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | uint32_t{p[0]};
}

// The log's running checksum over n bytes (a multiple of 8).
void logChecksum(bool bigEndian, const unsigned char* p, size_t n, uint32_t sum[2]) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        sum[0] += (bigEndian ? be32(p + i) : le32(p + i)) + sum[1];
        sum[1] += (bigEndian ? be32(p + i + 4) : le32(p + i + 4)) + sum[0];
    }
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Identity {
    std::string id;
    uint32_t rootPage = 0;
    uint32_t pageSize = 0;
};

// The identity that the file alone holds: read from a copy in memory marked
// as having no log, so that no log takes part.
std::optional<Identity> fileIdentity(const fs::path& path) {
    std::string bytes = readAll(path);
    if (bytes.size() < 100) return std::nullopt;
    bytes[18] = bytes[19] = 1;
    Identity me;
    me.pageSize = static_cast<uint32_t>(static_cast<unsigned char>(bytes[16]) << 8 |
                                        static_cast<unsigned char>(bytes[17]));
    if (me.pageSize == 1) me.pageSize = 65536;
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    int rc = sqlite3_deserialize(db, "main", data, static_cast<sqlite3_int64>(bytes.size()),
                                 static_cast<sqlite3_int64>(bytes.size()), SQLITE_DESERIALIZE_READONLY);
    std::vector<std::string> id, root;
    if (rc == SQLITE_OK) rc = queryColumn(db, "SELECT id FROM meta", id);
    if (rc == SQLITE_OK) rc = queryColumn(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'meta'", root);
    sqlite3_close(db);
    if (rc != SQLITE_OK || id.size() != 1 || id.front().size() != kIdentityBytes || root.size() != 1)
        return std::nullopt;
    me.id = id.front();
    me.rootPage = static_cast<uint32_t>(std::strtoul(root.front().c_str(), nullptr, 10));
    return me;
}

// Whether the log would apply commits that this store never wrote. Every
// commit of the store writes its identity row, so the last valid commit of
// its own log holds that row's page with the id in it.
bool logOfAnotherStore(const fs::path& wal, const Identity& me, std::string& why) {
    const std::string text = readAll(wal);
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() < 32) return false;
    const uint32_t magic = be32(data);
    if (magic != 0x377f0682 && magic != 0x377f0683) return false;  // SQLite ignores it as well
    const bool bigEndian = magic & 1;
    uint32_t sum[2] = {0, 0};
    logChecksum(bigEndian, data, 24, sum);
    if (sum[0] != be32(data + 24) || sum[1] != be32(data + 28)) return false;
    const uint32_t pageSize = be32(data + 8);
    if (pageSize < 512 || pageSize > 65536) return false;
    const size_t frameSize = 24 + size_t{pageSize};
    std::vector<size_t> open, lastCommit;
    for (size_t at = 32; at + frameSize <= text.size(); at += frameSize) {
        const unsigned char* frame = data + at;
        if (be32(frame + 8) != be32(data + 16) || be32(frame + 12) != be32(data + 20)) break;
        logChecksum(bigEndian, frame, 8, sum);
        logChecksum(bigEndian, frame + 24, pageSize, sum);
        if (sum[0] != be32(frame + 16) || sum[1] != be32(frame + 20)) break;
        open.push_back(at);
        if (be32(frame + 4) != 0) lastCommit = std::exchange(open, {});
    }
    if (lastCommit.empty()) return false;  // nothing in it would be applied
    if (pageSize != me.pageSize) {
        why = "its pages are of another size";
        return true;
    }
    for (size_t at : lastCommit) {
        const unsigned char* page = data + at + 24;
        if (be32(data + at) == me.rootPage &&
            std::search(page, page + pageSize, me.id.begin(), me.id.end(), [](unsigned char a, char b) {
                return a == static_cast<unsigned char>(b);
            }) != page + pageSize)
            return false;
    }
    why = "its last commit does not carry this store's identity";
    return true;
}

}  // namespace

bool isCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

PrefsFile::Opened PrefsFile::open(const fs::path& path) {
    Opened out;
    std::unique_ptr<PrefsFile> file(new PrefsFile);
    out.status = file->start(path, out.entries, out.why);
    out.note = file->note_;
    if (out.status == Status::Ok)
        out.file = std::move(file);
    else
        out.entries.clear();
    return out;
}

PrefsFile::Status PrefsFile::failed(int rc, std::string_view step, std::string& why) const {
    why = std::string(step) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return isCorruption(rc) ? Status::NotAStore : Status::Unavailable;
}

PrefsFile::Status PrefsFile::start(const fs::path& path, PrefMap& entries, std::string& why) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        why = "cannot create its folder: " + ec.message();
        return Status::Unavailable;
    }
    // SQLite deletes a log whose database is empty or missing; keep it for the move aside instead.
    const fs::path wal = path.string() + "-wal";
    if (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0 &&
        (!fs::exists(path, ec) || fs::file_size(path, ec) == 0)) {
        why = "a write-ahead log without its database";
        return Status::NotAStore;
    }

    // The store's own log holds its latest commits: it is set aside only when
    // it is proven to be another store's, with a copy of the store beside it.
    if (fs::exists(wal, ec) && fs::file_size(wal, ec) >= 32)
        if (std::optional<Identity> me = fileIdentity(path)) {
            std::string whose;
            if (logOfAnotherStore(wal, *me, whose)) {
                std::string trouble;
                fs::path aside = setAside(path, "other-log", true, trouble);
                if (aside.empty()) {
                    why = "a write-ahead log of another store (" + whose +
                          ") that cannot be set aside: " + trouble;
                    return Status::Unavailable;
                }
                note_ = path.string() + "-wal belongs to another store (" + whose +
                        "); kept it beside a copy of the store as " + aside.string() +
                        " and started from the store alone";
            }
        }

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "open", why);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file is known to be good, closing must not fold the log into
    // it or delete the log: a rejected file moves aside exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (Status status = check(why); status != Status::Ok) return status;

    long long appId = 0, version = 0, objects = 0;
    if ((rc = queryInt(db_, "PRAGMA application_id", appId)) != SQLITE_OK ||
        (rc = queryInt(db_, "PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = queryInt(db_, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return failed(rc, "schema", why);
    const bool fresh = appId == 0 && version == 0 && objects == 0;
    if (!fresh) {
        Status status = load(entries, appId, version, why);
        if (status != Status::Ok) return status;
    }

    // Only now that the file is known to be ours may it be changed.
    std::vector<std::string> mode;
    rc = queryColumn(db_, "PRAGMA journal_mode = WAL", mode);
    if (rc != SQLITE_OK) return failed(rc, "journal mode", why);
    if (mode.empty() || mode.front() != "wal")
        log::warning("prefs: " + path.string() + " cannot use a write-ahead log; writes will be slower");
    rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "synchronous mode", why);
    if (fresh || version < kSchemaVersion) {
        // A new store, or one of the first version, gets its identity; the
        // checkpoint puts it into the file itself, where a log cannot hide it.
        std::string sql =
            std::string("BEGIN IMMEDIATE;") + (fresh ? kCreatePrefs : "") + kCreateIdentity + "COMMIT;";
        rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Status status = failed(rc, fresh ? "create" : "upgrade", why);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return status;
        }
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    for (auto [sql, stmt] : {std::pair{kPut, &put_}, {kErase, &erase_}, {kEraseAll, &eraseAll_}}) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return failed(rc, "prepare", why);
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Status::Ok;
}

PrefsFile::Status PrefsFile::check(std::string& why) {
    // A file of garbage fails here already (SQLite reads the header lazily).
    std::vector<std::string> check;
    int rc = queryColumn(db_, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return failed(rc, "integrity check", why);
    if (check.size() != 1 || check.front() != "ok") {
        why = "integrity check: " + (check.empty() ? std::string("no answer") : check.front());
        return Status::NotAStore;
    }
    return Status::Ok;
}

PrefsFile::Opened PrefsFile::read(const fs::path& path) {
    Opened out;
    std::unique_ptr<PrefsFile> file(new PrefsFile);
    out.status = file->startReading(path, out.entries, out.why);
    if (out.status != Status::Ok) out.entries.clear();
    return out;
}

PrefsFile::Status PrefsFile::startReading(const fs::path& path, PrefMap& entries, std::string& why) {
    std::error_code ec;
    if (!fs::exists(path, ec) || fs::file_size(path, ec) == 0) {
        why = "no store to read";
        return Status::Unavailable;
    }
    // With a log beside the file SQLite reads it through the existing shared
    // index; without one the file alone is the whole store and nothing needs
    // to be created beside it.
    const fs::path wal = path.string() + "-wal";
    const bool logged = fs::exists(wal, ec) && fs::file_size(wal, ec) > 0;
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        } else {
            uri += static_cast<char>(c);
        }
    }
    uri += logged ? "?mode=ro" : "?immutable=1";
    int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "open to read", why);
    sqlite3_extended_result_codes(db_, 1);
    if (Status status = check(why); status != Status::Ok) return status;
    long long appId = 0, version = 0;
    if ((rc = queryInt(db_, "PRAGMA application_id", appId)) != SQLITE_OK ||
        (rc = queryInt(db_, "PRAGMA user_version", version)) != SQLITE_OK)
        return failed(rc, "schema", why);
    return load(entries, appId, version, why);
}

PrefsFile::Status PrefsFile::load(PrefMap& entries, long long appId, long long version, std::string& why) {
    if (appId != kApplicationId) {
        why = "a database of another program";
        return Status::NotAStore;
    }
    if (version < 1 || version > kSchemaVersion) {
        why = "unknown schema version " + std::to_string(version);
        return Status::NotAStore;
    }
    std::vector<std::string> columns;
    int rc = queryColumn(db_, "SELECT name FROM pragma_table_info('prefs')", columns);
    if (rc != SQLITE_OK) return failed(rc, "schema", why);
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
        why = "the prefs table is missing or has other columns";
        return Status::NotAStore;
    }

    Statement read;
    rc = sqlite3_prepare_v2(db_, kReadAll, -1, &read.stmt, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "read", why);
    while ((rc = sqlite3_step(read.stmt)) == SQLITE_ROW) {
        std::string key = columnText(read.stmt, 0);
        int type = sqlite3_column_int(read.stmt, 1);
        int stored = sqlite3_column_type(read.stmt, 2);
        sqlite3_int64 number = sqlite3_column_int64(read.stmt, 2);
        if (type == 0 && stored == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max())
            entries.insert_or_assign(std::move(key), static_cast<int>(number));
        else if (type == 1 && stored == SQLITE_FLOAT)
            entries.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(read.stmt, 2)));
        else if (type == 1 && stored == SQLITE_NULL)
            entries.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        else if (type == 2 && stored == SQLITE_TEXT)
            entries.insert_or_assign(std::move(key), columnText(read.stmt, 2));
        else {
            why = "an entry does not hold the type it claims";
            return Status::NotAStore;
        }
    }
    if (rc != SQLITE_DONE) return failed(rc, "read", why);
    return Status::Ok;
}

PrefsFile::~PrefsFile() {
    sqlite3_finalize(put_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(eraseAll_);
    // The last connection to close checkpoints and removes the -wal file.
    sqlite3_close_v2(db_);
}

int PrefsFile::run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PrefsFile::put(std::string_view key, const PrefValue& value) {
    bindText(put_, 1, key);
    sqlite3_bind_int(put_, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(put_, 3, *i);
    else if (const float* f = std::get_if<float>(&value)) {
        if (!std::isnan(*f)) sqlite3_bind_double(put_, 3, *f);
    } else
        bindText(put_, 3, std::get<std::string>(value));
    return run(put_);
}

int PrefsFile::erase(std::string_view key) {
    bindText(erase_, 1, key);
    return run(erase_);
}

int PrefsFile::eraseAll() {
    return run(eraseAll_);
}

int PrefsFile::replaceAll(const PrefMap& entries) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = eraseAll();
    for (auto it = entries.begin(); rc == SQLITE_OK && it != entries.end(); ++it)
        rc = put(it->first, it->second);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

int PrefsFile::checkpoint() {
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::string PrefsFile::lastError() const {
    return sqlite3_errmsg(db_);
}

fs::path setAside(const fs::path& path, std::string_view label, bool copyStore, std::string& why) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    std::error_code ec;
    auto taken = [&](const std::string& base) {
        if (fs::exists(fs::symlink_status(base, ec))) return true;
        for (const char* suffix : kCompanions)
            if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
        return false;
    };
    const std::string base = path.string() + "." + std::string(label) + "-" + stamp;
    std::string aside = base;
    for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);

    if (fs::exists(fs::symlink_status(path, ec))) {
        if (copyStore)
            fs::copy_file(path, aside, ec);
        else
            fs::rename(path, aside, ec);
        if (ec) {
            why = "cannot " + std::string(copyStore ? "copy " : "rename ") + path.string() + ": " +
                  ec.message();
            return {};
        }
    }
    // A log left behind would be replayed into the fresh store, so each must move with the file.
    for (const char* suffix : kCompanions) {
        fs::path companion = path.string() + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, aside + suffix, ec);
        if (ec) {
            why = "cannot rename " + companion.string() + ": " + ec.message();
            return {};
        }
    }
    return aside;
}

fs::path moveAside(const fs::path& path, std::string& why) {
    return setAside(path, "corrupt", false, why);
}

}  // namespace engine
