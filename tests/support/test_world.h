#pragma once
// The headless test world: a manual clock at 60 frames a second and the real
// engine underneath. Every test starts as a fresh launch (test_main.cpp): no
// objects, every static and module state at its launch value, a new empty
// data folder with a closed preference store, and the random seed 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace testsupport {

// The start and end of each test's launch, run by every test program's main.
void StartFreshLaunch();
void EndLaunch();
// The data folder of the running test.
const std::filesystem::path& LaunchDataDir();

class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;

    void step(int frames = 1);
    // Loads a registered scene at once and runs no frame.
    void load(const std::string& scene);
    engine::ManualClock& clock() { return clock_; }
    const std::filesystem::path& dataDir() const { return LaunchDataDir(); }
    engine::World& world() { return engine::World::Get(); }

private:
    engine::ManualClock clock_;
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
