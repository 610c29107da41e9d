/*
 * Gives each test a PlayerPrefs store in a temp folder of its own and collects the log lines
 * written meanwhile. The log sink is attached before the store opens, so messages from opening are
 * caught too. TearDown closes the store before it deletes the folder. The store and the sinks are
 * global, so a test has one store open at a time.
 */
#pragma once
// A real store on a temp folder per test, with the log captured.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/player_prefs.h"

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and dir
        // is set from the result.
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::paths::setDataDir(dir);
        sink = engine::log::addSink([this](engine::log::Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
        ASSERT_TRUE(engine::PlayerPrefs::Open(file()));
    }

    void TearDown() override {
        engine::PlayerPrefs::Close();
        // The sink captures this, so it must be gone before the fixture is destroyed.
        engine::log::removeSink(sink);
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path file() const { return dir / engine::PlayerPrefs::kFileName; }

    void reopen() {
        // Closing first makes later reads come from the file and not from values kept in memory.
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::PlayerPrefs::Open(file()));
    }

    // Log lines at warning or error level that contain text.
    int problemsMentioning(std::string_view text) const {
        int n = 0;
        for (const auto& [level, line] : lines)
            if (level != engine::log::Level::Info && line.find(text) != std::string::npos) ++n;
        return n;
    }

    struct Line {
        engine::log::Level level;
        std::string text;
    };
    std::filesystem::path dir;
    std::vector<Line> lines;
    int sink = 0;
};
