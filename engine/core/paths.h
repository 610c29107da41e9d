#pragma once
// Where the player's data lives and where the shipped resources are found.
#include <filesystem>
#include <string>

namespace engine::paths {

// --data-dir wins; else $XDG_DATA_HOME/zandorin; else ~/.local/share/zandorin.
// The folder is created on first use.
void setDataDir(const std::filesystem::path& dir);
std::filesystem::path dataDir();

// The resources folder: $ZANDORIN_RESOURCES, else next to the binary
// (resources/ or ../resources/, ../share/zandorin/resources/), else the source tree.
void setResourceDir(const std::filesystem::path& dir);
std::filesystem::path resourceDir();

}  // namespace engine::paths
