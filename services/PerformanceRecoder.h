#pragma once
// Timed code sections: each caller measures its own section and reports the
// milliseconds under a key; reopening a key logs the slow sections (50 ms or
// more) to the game's log and starts a fresh table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class PerformanceRecoder {
public:
    static constexpr int64_t kSlowMillis = 50;

    static void SetStart(const std::string& strSourceCode);
    static void SetEnd(const std::string& strSourceCode, int64_t mills);
    static void reportToLog();
    // Empties the table.
    static void Clear();

    // Key and milliseconds, in the order the keys were added.
    static const std::vector<std::pair<std::string, int64_t>>& datas() { return _datas; }

private:
    static std::vector<std::pair<std::string, int64_t>>::iterator find(const std::string& key);
    static std::vector<std::pair<std::string, int64_t>> _datas;
    static const bool _launchValuesKept;
};
