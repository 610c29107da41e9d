/*
 * Holds callbacks back until a later frame: RunNextFrame() stamps each with the current frame, and
 * the Input hook deliver() runs those with an older stamp through Guarded().
 */
#include "engine/platform/callbacks.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine::platform_detail {

namespace {
struct Pending {
    int frame;  // the frame it was queued in
    std::function<void()> fn;
};

struct Queue {
    std::vector<Pending> pending;
};

void deliver();

Queue& queue() {
    // The first use makes the queue and registers both hooks, so they are added once. The queue is
    // never deleted, because the hooks go on using it.
    static Queue* q = [] {
        auto* made = new Queue();
        World::Get().AddHook(Phase::Input, deliver);
        World::Get().AddHook(Phase::Shutdown, [made] { made->pending.clear(); });
        return made;
    }();
    return *q;
}

void deliver() {
    Queue& q = queue();
    if (q.pending.empty()) return;
    const int now = Time::frameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    // The due callbacks move out before any runs, so one that calls RunNextFrame() adds to
    // q.pending and not to the list being walked. Something queued in frame 10 runs in frame 11 at
    // the earliest.
    for (auto& p : q.pending) (p.frame < now ? due : later).push_back(std::move(p));
    q.pending = std::move(later);
    for (auto& p : due) Guarded("a platform callback", p.fn);
}
}  // namespace

void RunNextFrame(std::function<void()> fn) {
    queue().pending.push_back({Time::frameCount(), std::move(fn)});
}

void Guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error(std::string("exception in ") + what + ": " + e.what());
    } catch (...) {
        log::error(std::string("unknown exception in ") + what);
    }
}

}  // namespace engine::platform_detail
