/*
 * Keeps the lists of registered animators and clip players and advances them from one hook in the
 * world's Animate phase. The hooks are installed when the first of them registers, and the
 * Shutdown hook empties everything so that a later registration can start over. The event
 * dispatcher at the end works out which clip events a time step crossed and sends them in time
 * order.
 */
#include "engine/anim/anim_system.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine::anim_detail {
namespace {

// The lists hold plain pointers without owning them, so a component must remove itself before it
// is destroyed.
struct State {
    std::vector<Animator*> animators;
    std::vector<Animation*> players;
    std::vector<int> hooks;
};

State& state() {
    static State s;
    return s;
}

template <class T>
void eraseOne(std::vector<T*>& v, T* p) {
    // A pointer that is not in the list is ignored, so removing twice does no harm.
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

// A frame's work on a copy of the list, as events may add or remove players.
template <class T, class F>
void forEachLive(const std::vector<T*>& list, F&& f) {
    // Each entry is checked again just before its turn, since an earlier one may have destroyed it
    // or switched it off.
    std::vector<Ref<T>> snapshot(list.begin(), list.end());
    for (auto& r : snapshot)
        if (T* p = r.get(); p && p->isLive()) f(p);
}

void animatePhase() {
    auto& s = state();
    forEachLive(s.animators, [](Animator* a) {
        a->advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                       : Time::deltaTime());
    });
    forEachLive(s.players, [](Animation* a) { a->advance(Time::deltaTime()); });
    advanceTweens();
}

}  // namespace

void addAnimator(Animator* a) {
    ensureHooks();
    auto& v = state().animators;
    // Registering twice must not advance an animator twice in a frame.
    if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}

void removeAnimator(Animator* a) {
    eraseOne(state().animators, a);
}

void addPlayer(Animation* a) {
    ensureHooks();
    auto& v = state().players;
    if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}

void removePlayer(Animation* a) {
    eraseOne(state().players, a);
}

void ensureHooks() {
    auto& s = state();
    // The stored hook ids also serve as the sign that the module has joined the loop, which is why
    // shutdown clears them.
    if (!s.hooks.empty()) return;
    World& w = World::Get();
    s.hooks.push_back(w.AddHook(Phase::Animate, [] { animatePhase(); }));
    s.hooks.push_back(w.AddHook(Phase::Shutdown, [] {
        auto& st = state();
        for (int id : st.hooks) World::Get().RemoveHook(id);
        st.hooks.clear();
        st.animators.clear();
        st.players.clear();
        clearTweens();
    }));
}

void fireEvents(GameObject* go, const AnimationClip& clip, double from, double to, bool includeFrom,
                bool loop, const std::function<bool()>& stillValid) {
    const auto& events = clip.events();
    // A head that moves backwards fires no events.
    if (events.empty() || !go || to < from) return;
    // The minimum keeps the division and the loop step below above zero for an empty clip.
    const double len = std::max(static_cast<double>(clip.length()), 1e-3);
    struct Hit {
        double at;
        size_t index;
    };
    constexpr size_t kMaxHits = 1000;  // a tiny looping clip under a huge step
    std::vector<Hit> hits;
    auto passed = [&](double at) { return at > from || (includeFrom && at == from); };
    for (size_t i = 0; i < events.size() && hits.size() < kMaxHits; ++i) {
        double et = events[i].time;
        if (!loop) {
            if (passed(et) && et <= to) hits.push_back({et, i});
            continue;
        }
        if (et > len) continue;
        // The first repeat that is not before the start. With length 2, an event at 0.5 and a step
        // from 1.8 to 4.6, k is ceil(0.65) = 1, so it fires at 2.5 and 4.5.
        double k = std::max(0.0, std::ceil((from - et) / len));
        for (double at = et + k * len; at <= to && hits.size() < kMaxHits; at += len)
            if (passed(at)) hits.push_back({at, i});
    }
    // Hits were gathered event by event, so repeats of a loop are out of time order. The stable
    // sort keeps events of equal time in clip order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
    Ref<GameObject> target(go);
    for (const Hit& h : hits) {
        // Asked before each event, because the previous receiver may have destroyed the object or
        // restarted the player.
        if (!target.get() || !stillValid()) return;
        AnimationEvent e = events[h.index];  // a copy: the receiver may edit the clip
        // A receiver that throws is logged and must not keep the remaining events from being sent.
        try {
            target->SendMessage(e.functionName, e.parameter);
        } catch (const std::exception& ex) {
            log::error("exception in animation event " + e.functionName + ": " + ex.what());
        } catch (...) {
            log::error("unknown exception in animation event " + e.functionName);
        }
    }
}

}  // namespace engine::anim_detail
