/*
 * Answers for a platform without sign-in or leaderboards: both queries return false, and both
 * requests write a log line.
 */
#include "engine/platform/social.h"

#include "engine/core/log.h"
#include "engine/platform/callbacks.h"

namespace engine {

bool Social::localUserAuthenticated() {
    return false;
}

void Social::Authenticate(std::function<void(bool)> callback) {
    log::info("[Social] sign-in is not available on this platform");
    if (!callback) return;
    // Deferred so that the callback never runs inside the caller's own call.
    platform_detail::RunNextFrame([cb = std::move(callback)] { cb(false); });
}

bool Social::leaderboardsAvailable() {
    return false;
}

void Social::ShowLeaderboardUI() {
    log::info("[Social] leaderboards are not available on this platform");
}

}  // namespace engine
