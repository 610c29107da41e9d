// Preference store: a set is one committed SQLite write, a get is a lookup in
// the in-memory mirror. Goals: set <= 50 us median, get <= 2 us.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

// A store in a temp folder, filled like a player's store after some play.
class TempStore {
  public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        engine::log::setQuiet(true);
        PlayerPrefs::Open(dir_ / PlayerPrefs::kFileName);
        for (int i = 0; i < 100; ++i) {
            keys.push_back("playerStateKey" + std::to_string(i));
            if (i % 3 == 0) PlayerPrefs::SetInt(keys.back(), i);
            if (i % 3 == 1) PlayerPrefs::SetFloat(keys.back(), i * 0.5f);
            if (i % 3 == 2) PlayerPrefs::SetString(keys.back(), std::string(40, '0'));
        }
    }
    ~TempStore() {
        PlayerPrefs::Close();
        fs::remove_all(dir_);
    }
    std::vector<std::string> keys;

  private:
    fs::path dir_;
};

// Times each call on its own: the median is the figure that matters, since a
// rare call pays for SQLite's periodic checkpoint and would skew the mean.
template <class Call>
void timeEachCall(benchmark::State& state, Call call) {
    std::vector<double> us;
    int i = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        call(i++);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
}

void BM_SetInt(benchmark::State& state) {
    TempStore store;
    timeEachCall(state, [&](int i) { PlayerPrefs::SetInt("currentCoin", i); });
}
BENCHMARK(BM_SetInt);

void BM_SetString(benchmark::State& state) {
    TempStore store;
    std::string flags(50, '0');
    timeEachCall(state, [&](int i) {
        flags[static_cast<size_t>(i) % flags.size()] ^= 1;
        PlayerPrefs::SetString("strLevelRewards", flags);
    });
}
BENCHMARK(BM_SetString);

void BM_GetInt(benchmark::State& state) {
    TempStore store;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(store.keys[i]));
        i = (i + 3) % 99;
    }
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    TempStore store;
    size_t i = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetString(store.keys[i]));
        i = (i + 3) % 99;
    }
}
BENCHMARK(BM_GetString);

void BM_GetMissing(benchmark::State& state) {
    TempStore store;
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("neverSet", 7));
}
BENCHMARK(BM_GetMissing);

}  // namespace
