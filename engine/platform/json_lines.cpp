/*
 * Appends one JSON object to a log in the data folder, first renaming a log that has grown too
 * large.
 */
#include "engine/platform/json_lines.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace fs = std::filesystem;

namespace engine::platform_detail {

namespace {
constexpr std::uintmax_t kRotateBytes = 4u << 20;
}

void AppendJsonLine(const std::string& fileName, const nlohmann::json& line) {
    static std::set<std::string> failed;  // one log line per file, not one per event
    [[maybe_unused]] static const bool kept = launch::Keep(failed);
    const fs::path path = paths::dataDir() / fileName;
    std::error_code ec;
    // For a missing file, file_size returns the largest value and sets ec, so the size test alone
    // would pass; !ec prevents the rename.
    if (fs::file_size(path, ec) > kRotateBytes && !ec) {
        fs::path old = path;
        old += ".old";
        fs::rename(path, old, ec);
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        if (failed.insert(path.string()).second) log::warning("cannot write " + path.string());
    } else {
        // A successful write re-arms the warning for this file.
        failed.erase(path.string());
    }
}

}  // namespace engine::platform_detail
