/*
 * Gives each test an empty engine world, a clock it controls and a record of the console. SetUp
 * installs these process-wide hooks and TearDown takes them out again, so a derived fixture that
 * overrides either has to call the base version.
 */
#pragma once
// A fresh headless world per test: manual clock, no objects, and every
// console line recorded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setClock(&clock_);
        // Clears whatever earlier code left in the shared world.
        engine::World::Get().Shutdown();
        engine::log::setQuiet(true);
        sink_ = engine::log::addSink([this](engine::log::Level level, std::string_view text) {
            console_.emplace_back(level, std::string(text));
        });
    }
    void TearDown() override {
        // The world goes first, so lines logged during shutdown are still recorded. The sink and
        // the clock point into this fixture and must be detached before it is destroyed.
        engine::World::Get().Shutdown();
        engine::log::removeSink(sink_);
        engine::log::setQuiet(false);
        engine::setClock(nullptr);
    }

    engine::World& world() { return engine::World::Get(); }
    void step(int frames = 1) { world().Step(frames); }
    // Deferred load, then the frame that performs it.
    void reload(const std::string& scene) {
        world().LoadScene(scene);
        step();
    }
    int consoleCount(engine::log::Level level, const std::string& text) const {
        int n = 0;
        // Both level and whole text must match; consoleHas accepts a fragment at any level.
        for (auto& [l, t] : console_) n += l == level && t == text;
        return n;
    }
    bool consoleHas(const std::string& fragment) const {
        for (auto& [l, t] : console_)
            if (t.find(fragment) != std::string::npos) return true;
        return false;
    }

    engine::ManualClock clock_;
    std::vector<std::pair<engine::log::Level, std::string>> console_;

private:
    int sink_ = 0;
};
