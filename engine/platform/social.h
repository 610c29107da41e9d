#pragma once
// The platform's sign-in and leaderboard service. The desktop has none: the
// local user is never signed in, Authenticate answers false on the next
// frame, and the leaderboard view is a log line.
#include <functional>

namespace engine {

class Social {
public:
    static bool localUserAuthenticated();
    // The callback runs on the main thread in a later frame. Capture Ref<>
    // handles, not raw pointers: a scene may reload before it runs.
    static void Authenticate(std::function<void(bool success)> callback);
    static void ShowLeaderboardUI();
    // Whether a leaderboard view can be shown at all; a scene hides its
    // leaderboard button where none can.
    static bool leaderboardsAvailable();
};

}  // namespace engine
