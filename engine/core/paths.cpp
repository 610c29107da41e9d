/*
 * Works out the data and resource folders afresh on each call, so a changed override or
 * environment variable takes effect at once. An override is tried first, then the environment,
 * then fallback locations. Asking for the data folder also creates it, while the resource folder
 * is only looked up and may not exist.
 */
#include "engine/core/paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine::paths {
namespace {
struct Overrides {
    fs::path data;
    fs::path resources;
};
fs::path& dataOverride() {
    return launch::KeptState<Overrides>().data;
}
fs::path& resourceOverride() {
    return launch::KeptState<Overrides>().resources;
}
// Empty when the link cannot be read, which makes resourceDir skip the places beside the binary.
fs::path exeDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}
}  // namespace

void setDataDir(const fs::path& dir) { dataOverride() = dir; }

fs::path dataDir() {
    fs::path dir = dataOverride();
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            dir = fs::path(xdg) / "zandorin";
        else if (home && *home)
            dir = fs::path(home) / ".local/share/zandorin";
        else
            dir = fs::current_path() / "zandorin-data";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A failure is logged but the path is still returned, so a returned folder is not proof that
    // it exists.
    if (ec) log::error("cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

void setResourceDir(const fs::path& dir) { resourceOverride() = dir; }

fs::path resourceDir() {
    if (!resourceOverride().empty()) return resourceOverride();
    const char* env = std::getenv("ZANDORIN_RESOURCES");
    if (env && *env) return env;
    std::error_code ec;
    fs::path exe = exeDir();
    if (!exe.empty()) {
        // The first existing directory wins; a missing candidate just tests false because errors
        // go to ec.
        for (const fs::path& c : {exe / "resources", exe / "../resources", exe / "../share/zandorin/resources"})
            if (fs::is_directory(c, ec)) return fs::weakly_canonical(c, ec);
    }
#ifdef ZANDORIN_SOURCE_DIR
    return fs::path(ZANDORIN_SOURCE_DIR) / "resources";
#else
    return fs::current_path() / "resources";
#endif
}

}  // namespace engine::paths
