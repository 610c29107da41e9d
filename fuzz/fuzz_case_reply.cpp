// The difficulty-case reply, as the routine applies it once it arrived: any
// text must settle the case with values that play.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/storage/player_prefs.h"
#include "fuzz/fuzz_support.h"
#include "gameplay/BaseManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::setUp(), true);
    (void)ready;
    engine::PlayerPrefs::DeleteAll();
    BaseManager::updated = 0;
    BaseManager::ApplyCaseReply(std::string(reinterpret_cast<const char*>(data), size));
    if (BaseManager::updated != 1 || engine::PlayerPrefs::GetInt("updated") != 1) __builtin_trap();
    if (!caserange::kGravity.holds(BaseManager::gravity) ||
        !caserange::kCaseValue.holds(BaseManager::casevalue) ||
        !caserange::kAddValue.holds(BaseManager::addvalue) ||
        !caserange::kFirstLevel.holds(BaseManager::slevel))
        __builtin_trap();
    // What the next load reads back is what plays, too.
    if (!caserange::kGravity.holds(BaseManager::LoadCaseFloat("gravity", 0.f, caserange::kGravity)))
        __builtin_trap();
    return 0;
}
