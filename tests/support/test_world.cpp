#include "tests/support/test_world.h"

#include <cstdlib>
#include <random>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() /
                     ("zandorin-test-" + std::to_string(getpid()) + "-" + std::to_string(rd() % 1000000));
        std::error_code ec;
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

TestWorld::TestWorld() {
    static TempDir* dir = nullptr;  // one per process: each test runs in its own process
    if (!dir) dir = new TempDir();
    dataDir_ = dir->path() / "data";
    fs::create_directories(dataDir_);
    engine::paths::setDataDir(dataDir_);
    engine::setClock(&clock_);
    engine::World::Get().Shutdown();
    engine::Random::InitState(1);
}

TestWorld::~TestWorld() {
    engine::World::Get().Shutdown();
    engine::setClock(nullptr);
}

void TestWorld::step(int frames) { engine::World::Get().Step(frames); }

void TestWorld::load(const std::string& scene) { engine::World::Get().LoadSceneNow(scene); }

LogCapture::LogCapture() {
    sink_ = engine::log::addSink([this](engine::log::Level, std::string_view t) { lines_.emplace_back(t); });
}
LogCapture::~LogCapture() { engine::log::removeSink(sink_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_) n += l.find(text) != std::string::npos;
    return n;
}

}  // namespace testsupport
