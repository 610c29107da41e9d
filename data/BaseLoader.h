#pragma once
// Finds a text resource (or a file in the data folder) and hands its bytes to
// loadData, which subclasses override.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/resources.h"

class BaseLoader {
public:
    explicit BaseLoader(std::string basename = {}) : _basename(std::move(basename)) {}
    virtual ~BaseLoader() = default;

    // "variable.csv" loads the resource "variable"; a name without a '.'
    // loads the resource of that name.
    bool loadFileFromResources(const std::string& filename);
    // A file in the application data folder (under the sub-folder name when set).
    bool loadFile(const std::string& filename);
    // A file packed into the application package; a desktop build has none.
    bool loadFileFromStreaming(const std::string& filename);

    virtual bool loadFileImpl(const std::string& path);
    virtual bool loadAssetImpl(const engine::TextAsset* asset);
    virtual bool loadData(const std::vector<uint8_t>& bytes);

    int64_t filelength() const { return _filelength; }
    const std::string& filename() const { return _filename; }

protected:
    std::string _basename;
    int64_t _filelength = 0;
    std::string _filename;
};
