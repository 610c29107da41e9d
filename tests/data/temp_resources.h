/*
 * Puts an empty folder under the system's temp directory in place of the engine's resource folder,
 * and puts the old one back when the object goes. Both switches clear the resource cache, and so
 * does each write, so that what was loaded from earlier files is not handed out again.
 */
#pragma once
// A resource folder of the test's own, used instead of the shipped one while
// the object lives.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/resources.h"

class TempResources {
public:
    TempResources() {
        previous_ = engine::paths::resourceDir();
        // The process id keeps test processes running at once apart, and the counter keeps apart
        // several objects within one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("zandorin-res-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dir_);
        engine::paths::setResourceDir(dir_);
        engine::Resources::ClearCache();
    }
    ~TempResources() {
        engine::paths::setResourceDir(previous_);
        engine::Resources::ClearCache();
        // With an error code remove_all reports failure instead of throwing, which inside a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    void write(const std::string& file, const std::string& content) {
        std::ofstream(dir_ / file, std::ios::binary) << content;
        engine::Resources::ClearCache();
    }
    void writeBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
        std::ofstream out(dir_ / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        engine::Resources::ClearCache();
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};
