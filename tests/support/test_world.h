#pragma once
// The headless test world: a temp data folder, a manual clock at 60 frames a
// second, a fixed random seed, and the real engine underneath.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace testsupport {

class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;

    void step(int frames = 1);
    // Loads a registered scene at once and runs no frame.
    void load(const std::string& scene);
    engine::ManualClock& clock() { return clock_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    engine::World& world() { return engine::World::Get(); }

private:
    engine::ManualClock clock_;
    std::filesystem::path dataDir_;
};

// Collects console lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    int sink_;
    std::vector<std::string> lines_;
};

// A fresh temp folder removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class WorldTest : public ::testing::Test {
protected:
    TestWorld tw;
    void step(int frames = 1) { tw.step(frames); }
};

}  // namespace testsupport
