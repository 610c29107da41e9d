// The stored values the game loads at start: flag strings, int lists, date
// stamps and numbers, read by the game manager and the ball controller of
// the shipped scene, then a few frames of the menu.
//
// Input: one entry a line, "i:key=123", "f:key=1.5" or "s:key=text"; an
// entry of another type than the game writes is part of what is fuzzed.
#include <cmath>
#include <cstdint>
#include <string>

#include "data/framework_prefabs.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/storage/player_prefs.h"
#include "fuzz/fuzz_support.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"

using engine::PlayerPrefs;

namespace {

void store(const std::string& line) {
    if (line.size() < 3 || line[1] != ':') return;
    const size_t eq = line.find('=', 2);
    if (eq == std::string::npos) return;
    const std::string key = line.substr(2, eq - 2);
    const std::string value = line.substr(eq + 1);
    switch (line[0]) {
        case 'i':
            PlayerPrefs::SetInt(key, engine::fmt::ParseInt(value).value_or(0));
            break;
        case 'f': {
            // Any double, NaN and infinities included, as a float file entry could hold.
            const double d = engine::fmt::ParseDouble(value).value_or(0);
            const float f = std::isnan(d) ? NAN : d > 3.4e38 ? INFINITY : d < -3.4e38 ? -INFINITY : float(d);
            PlayerPrefs::SetFloat(key, f);
            break;
        }
        case 's':
            PlayerPrefs::SetString(key, value);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::ManualClock clock;
    static const bool ready = [] {
        fuzzsupport::setUp();
        engine::setClock(&clock);
        RegisterFrameworkPrefabs();
        scene::RegisterGameScene();
        engine::World::Get().LoadSceneNow(scene::kGameSceneName);
        engine::World::Get().Step(2);
        return true;
    }();
    (void)ready;
    PlayerPrefs::DeleteAll();
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        store(text.substr(start, end - start));
        start = end + 1;
    }
    // Settled, so no case request waits on a server.
    if (!PlayerPrefs::HasKey("updated")) PlayerPrefs::SetInt("updated", 1);
    BaseManager* tower = BaseManager::Instance();
    LevelManager* ball = LevelManager::Instance();
    if (!tower || !ball) __builtin_trap();
    tower->GetBaseData();
    ball->Start();
    engine::World::Get().Step(3);
    if (BaseManager::currentLevel < 0 || !caserange::kGravity.holds(BaseManager::gravity) ||
        !caserange::kCaseValue.holds(BaseManager::casevalue) || BaseManager::currentSkin < 0 ||
        BaseManager::currentSkin >= 50)
        __builtin_trap();
    return 0;
}
