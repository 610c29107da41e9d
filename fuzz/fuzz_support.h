#pragma once
// What every fuzz target shares: a quiet log, a data folder and a resource
// folder of its own (a copy of the shipped resources), and a preference
// store that lives in memory, so that an input costs no disk writes.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"

namespace fuzzsupport {

inline const std::filesystem::path& workDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandorin-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Once per process.
inline void setUp() {
    engine::log::setQuiet(true);
    const auto data = workDir() / "data";
    const auto resources = workDir() / "resources";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(resources);
    for (const auto& entry : std::filesystem::directory_iterator(ZANDORIN_SOURCE_DIR "/resources"))
        std::filesystem::copy(entry.path(), resources / entry.path().filename(),
                              std::filesystem::copy_options::overwrite_existing);
    engine::paths::setDataDir(data);
    engine::paths::setResourceDir(resources);
    engine::Resources::ClearCache();
    // A folder that cannot be made: the store keeps its values in memory.
    engine::PlayerPrefs::Open("/proc/zandorin-fuzz/prefs.sqlite");
}

// Replaces a resource with the input's bytes.
inline void writeResource(const std::string& file, const uint8_t* data, size_t size) {
    std::ofstream(workDir() / "resources" / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Resources::ClearCache();
}

// Splits the input at its first NUL byte: the head and the rest.
inline std::pair<std::string_view, std::string_view> splitAtNul(const uint8_t* data, size_t size) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t nul = all.find('\0');
    if (nul == std::string_view::npos) return {all, {}};
    return {all.substr(0, nul), all.substr(nul + 1)};
}

}  // namespace fuzzsupport
