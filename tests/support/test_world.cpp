/*
 * Gives each test a launch of its own: the world is emptied, static state restored, and the engine
 * pointed at a new temp folder that is removed at the end. Within a launch, TestWorld lends the
 * engine its manual clock and steps frames, while LogCapture collects console lines through a
 * sink. The current launch sits in one function-local static, so there is one at a time.
 */
#include "tests/support/test_world.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "engine/core/launch_state.h"

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() /
                     ("zandorin-test-" + std::to_string(getpid()) + "-" + std::to_string(rd() % 1000000));
        std::error_code ec;
        // Returns false for a folder that already exists, so a taken name leads to another try and
        // only a folder made here is ever adopted and later deleted.
        if (fs::create_directories(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot make a temp folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

namespace {
struct Launch {
    std::unique_ptr<TempDir> folder;
    fs::path dataDir;
};
Launch& launch() {
    static Launch l;
    return l;
}
}  // namespace

void StartFreshLaunch() {
    // Objects die first: they may still write statics or the store as they go.
    engine::World::Get().Shutdown();
    engine::launch::Restore();
    Launch& l = launch();
    l.folder = std::make_unique<TempDir>();
    l.dataDir = l.folder->path() / "data";
    fs::create_directories(l.dataDir);
    engine::paths::setDataDir(l.dataDir);
    engine::Random::InitState(1);
}

void EndLaunch() {
    engine::World::Get().Shutdown();
    // The store closes before its folder goes. The folder stays the data
    // folder, so that nothing written later lands in the player's own.
    engine::launch::Restore();
    Launch& l = launch();
    engine::paths::setDataDir(l.dataDir);
    l.folder.reset();
}

const fs::path& LaunchDataDir() {
    return launch().dataDir;
}

TestWorld::TestWorld() {
    engine::setClock(&clock_);
}

TestWorld::~TestWorld() {
    // Objects go while the clock is still set, and the engine's pointer is cleared before the
    // clock member dies.
    engine::World::Get().Shutdown();
    engine::setClock(nullptr);
}

void TestWorld::step(int frames) {
    engine::World::Get().Step(frames);
}

void TestWorld::load(const std::string& scene) {
    engine::World::Get().LoadSceneNow(scene);
}

LogCapture::LogCapture() {
    sink_ = engine::log::addSink([this](engine::log::Level, std::string_view t) { lines_.emplace_back(t); });
}
LogCapture::~LogCapture() {
    engine::log::removeSink(sink_);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

int LogCapture::count(std::string_view text) const {
    int n = 0;
    // Counts lines, not hits: a line holding the text twice adds one.
    for (auto& l : lines_) n += l.find(text) != std::string::npos;
    return n;
}

}  // namespace testsupport
