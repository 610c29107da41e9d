/*
 * Resolves a name to a path or resource, gets the bytes and passes them to the virtual loadData,
 * whose result becomes the caller's result. Each public loader sets _filename before it tries
 * anything, so messages and filename() name the last attempt even when it fails. _filelength
 * changes only once bytes are in hand, so a failed read leaves the previous length.
 */
#include "data/BaseLoader.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/paths.h"
#include "framework/Debug.h"

bool BaseLoader::loadFileFromResources(const std::string& filename) {
    // The last '.' splits the name: "variable.csv" loads "variable" and is shown as
    // "variable.csv", while plain "variable" is shown as "variable.asset".
    const size_t dot = filename.rfind('.');
    const std::string resource = dot == std::string::npos ? filename : filename.substr(0, dot);
    const std::string display = dot == std::string::npos ? filename + ".asset" : filename;
    _filename = "assets/Resources/" + display;
    auto asset = engine::Resources::LoadText(resource);
    return loadAssetImpl(asset.get());
}

bool BaseLoader::loadAssetImpl(const engine::TextAsset* asset) {
    if (!asset) {
        Debug::LogWarning("[BaseLoader] load asset error: " + _filename);
        return false;
    }
    _filelength = static_cast<int64_t>(asset->bytes.size());
    return loadData(asset->bytes);
}

// The base version accepts any bytes and keeps none of them.
bool BaseLoader::loadData(const std::vector<uint8_t>&) {
    return true;
}

bool BaseLoader::loadFile(const std::string& filename) {
    std::filesystem::path path = engine::paths::dataDir();
    if (!_basename.empty()) path /= _basename;
    path /= filename;
    _filename = path.string();
    return loadFileImpl(_filename);
}

// Standard exceptions thrown by an overriding loadData are also caught here and become a logged
// false.
bool BaseLoader::loadFileImpl(const std::string& path) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Debug::LogError("[BaseLoader] load file (" + path + ") error : cannot be read");
            return false;
        }
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            Debug::LogError("[BaseLoader] load file (" + path + ") error : read failed");
            return false;
        }
        _filelength = static_cast<int64_t>(bytes.size());
        return loadData(bytes);
    } catch (const std::exception& e) {
        Debug::LogError("[BaseLoader] load file (" + path + ") error : " + e.what());
        return false;
    }
}

bool BaseLoader::loadFileFromStreaming(const std::string& filename) {
    _filename = "jar:file://" + engine::paths::dataDir().string() + "!/assets/" + filename;
    Debug::LogWarning("[BaseLoader] load asset error: " + _filename);
    return false;
}
