/*
 * Keeps section timings in one static vector that is searched linearly, which preserves the order
 * of entry and keeps keys unique. SetStart() enters a key with 0 and SetEnd() fills in its time.
 */
#include "services/PerformanceRecoder.h"

#include <algorithm>

#include "engine/core/launch_state.h"
#include "framework/Debug.h"

std::vector<std::pair<std::string, int64_t>> PerformanceRecoder::_datas;
const bool PerformanceRecoder::_launchValuesKept = engine::launch::Keep(_datas);

std::vector<std::pair<std::string, int64_t>>::iterator PerformanceRecoder::find(const std::string& key) {
    return std::find_if(_datas.begin(), _datas.end(), [&](const auto& e) { return e.first == key; });
}

void PerformanceRecoder::SetStart(const std::string& strSourceCode) {
    // A known key means a new round: the old figures must be logged before the table is emptied.
    if (find(strSourceCode) != _datas.end()) {
        reportToLog();
        _datas.clear();
        return;
    }
    _datas.emplace_back(strSourceCode, 0);
}

// Appends the key when it is absent, as after a clear between start and end.
void PerformanceRecoder::SetEnd(const std::string& strSourceCode, int64_t mills) {
    auto it = find(strSourceCode);
    if (it != _datas.end())
        it->second = mills;
    else
        _datas.emplace_back(strSourceCode, mills);
}

void PerformanceRecoder::reportToLog() {
    // 50 ms is logged and 49 is not; a section that was opened but not ended still holds 0 and
    // stays out.
    for (const auto& [key, mills] : _datas)
        if (mills >= kSlowMillis) Debug::Log("<" + key + "> : " + std::to_string(mills) + " ms");
}

void PerformanceRecoder::Clear() {
    _datas.clear();
}
