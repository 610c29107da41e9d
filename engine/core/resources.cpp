/*
 * Finds text resources through an index of names to paths, built by walking the resource folder,
 * and reads a file only when it is first asked for. LoadText tries the loaded assets, then rescans
 * if there is no index or the folder has changed, then reads and caches the file. A file added
 * after the scan stays unseen until ClearCache or a folder change forces another one.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace fs = std::filesystem;

namespace engine {

std::string TextAsset::text() const {
    size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(bytes.begin() + static_cast<long>(skip), bytes.end());
}

namespace Resources {
namespace {
// The std::less<> comparators let a string_view be looked up without building a string.
struct Cache {
    fs::path dir;
    std::map<std::string, fs::path, std::less<>> byName;  // stem -> file
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> loaded;
    bool scanned = false;
};
Cache& cache() {
    return launch::KeptState<Cache>();
}
void scan(Cache& c) {
    c.dir = paths::resourceDir();
    c.byName.clear();
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(c.dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path rel = fs::relative(it->path(), c.dir, ec);
        // Addressed like the engine's resource folder: sub/folder/name, no extension.
        std::string key = (rel.parent_path() / rel.stem()).generic_string();
        // Files that differ only in extension share a key, and emplace keeps the first one
        // visited.
        c.byName.emplace(key, it->path());
    }
    if (ec) log::warning("cannot list the resource folder " + c.dir.string() + ": " + ec.message());
    // Set even after a listing error, so a bad folder is not walked again on every lookup.
    c.scanned = true;
}
}  // namespace

std::shared_ptr<const TextAsset> LoadText(std::string_view name) {
    Cache& c = cache();
    if (auto it = c.loaded.find(name); it != c.loaded.end()) return it->second;
    if (!c.scanned || c.dir != paths::resourceDir()) scan(c);
    auto f = c.byName.find(name);
    if (f == c.byName.end()) return nullptr;
    std::ifstream in(f->second, std::ios::binary);
    if (!in) {
        log::warning("cannot read resource " + f->second.string());
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->name = std::string(name);
    asset->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    c.loaded.emplace(std::string(name), asset);
    return asset;
}

// Assets already handed out stay valid, as their holders share ownership.
void ClearCache() {
    Cache& c = cache();
    c.loaded.clear();
    c.byName.clear();
    c.scanned = false;
}

}  // namespace Resources
}  // namespace engine
