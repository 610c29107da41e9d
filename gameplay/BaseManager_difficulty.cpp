// Adaptive difficulty (the level row closest to a target worked out from the
// difficulty case and the recorded times) and the fail blessing. All
// arithmetic on the target and the remainder is single precision, as tuned.
#include <algorithm>
#include <cmath>

#include "data/CSV.h"
#include "data/Config.h"
#include "engine/core/format.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"

int BaseManager::GetPlayTimes() const {
    int sum = 0;
    for (int i = 0; i < 10; ++i) sum += std::min(100, PlayTimes[static_cast<size_t>(i)]);
    return sum;
}

int BaseManager::GetDieTimes() const {
    int sum = 10;
    for (int i = 0; i < 10; ++i) sum += std::min(10, DieTimes[static_cast<size_t>(i)]);
    return sum;
}

BaseManager::Adaptation BaseManager::adaptRow(int level) {
    const int L = level;
    float m = casevalue * BNBCurve.Evaluate(static_cast<float>(std::min(100, L + 1)) / 10.f) + addvalue;
    if (useai == 1) {
        if (L < 10) {
            m = 1.f + 0.065f * static_cast<float>(L + 1);
        } else {
            const float p = static_cast<float>(GetPlayTimes());
            const float d = static_cast<float>(GetDieTimes());
            m = m + (p / 10.f - 44.2f) / -44.f - (d / 10.f - 1.1f);
        }
    }
    int chosen = -1;
    float remainder = 0;
    float best = 1000.f;
    float lastTarget = 0;
    for (int n = 6; n <= 99; ++n) {
        const float t = 0.05f * static_cast<float>(n) + currentdata->getFloat(n, "playcount");
        const float d = m - t;
        if (std::fabs(d) < best) {
            best = std::fabs(d);
            chosen = n;
            remainder = d;
        }
        lastTarget = t;
    }
    Debug::Log("[GRADELEARNNING] GRADE[" + std::to_string(chosen) + "],BEFORE[" + std::to_string(L) +
               "],AFTER[" + engine::fmt::G7(lastTarget) + "],DVALUE[" + engine::fmt::G7(m) + "]");
    if (chosen < 0) {
        // Nothing within reach of the target: the level keeps its own row.
        Debug::LogWarning("[BaseManager] no level row is near the difficulty target; level " +
                          std::to_string(L) + " keeps its own row");
        return {L % 300 + 1, 0.f};
    }
    return {chosen, remainder};
}

void BaseManager::remainderShift(float remainder) {
    float o = std::fabs(remainder);
    for (int i = 6; i >= 3; --i) {
        auto& count = GradeCount[static_cast<size_t>(i)];
        if (count <= 0) continue;
        const float share = gradevale[static_cast<size_t>(i)];
        while (o >= share) {
            if (remainder < 0) {
                // Tested once per grade: the count may go below zero, and then
                // places nothing, while the grade below still gains.
                --count;
                ++GradeCount[static_cast<size_t>(i - 1)];
            } else {
                ++count;
            }
            o -= share;
        }
    }
}

void BaseManager::failBlessing(int level) {
    const int f = engine::PlayerPrefs::GetInt("FailCount", 0);
    const int b = Config::Instance()->vardata()->getInt(Config::FailBlessCount, "NULL");
    if (level >= 50 || f <= b) return;
    const int passes = engine::SatSub(f, engine::SatMul(2, b));
    for (int pass = 0; pass < passes; ++pass) {
        bool moved = false;
        for (int j = 10; j >= 3; --j) {
            auto& count = GradeCount[static_cast<size_t>(j)];
            if (count > 0) {
                --count;
                ++GradeCount[static_cast<size_t>(j - 1)];
                moved = true;
            }
        }
        // Once grades 3 to 10 are empty every further pass is a no-op.
        if (!moved) break;
    }
}
