/*
 * Buffers pointer events and turns them into per-frame button, touch and position state that the
 * game polls. Device events and scripted calls append to one queue in a single shared state, and
 * the input phase hook drains it once per frame, updating what the getters return. A timed script
 * is copied into that same queue step by step as its frames come up. The hooks are added when the
 * first event or script arrives, and Reset removes them along with all state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr int kButtons = 3;

// An empty hooks list doubles as the sign that nothing is registered with the World yet.
// scriptNext indexes the next unsent step, while scriptFrame counts input phases since the script
// was set.
struct InputState {
    PointerSource source = PointerSource::Script;
    std::vector<PointerEvent> queue;
    Vector2 position{0, 0};
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    std::map<int, Vector2> touches;
    PointerScript script;
    size_t scriptNext = 0;
    int scriptFrame = 0;
    bool scriptActive = false;
    bool warnedSource = false;
    std::vector<int> hooks;
};

InputState& state() {
    // Allocated once and not deleted, so the reference stays valid even for code that runs during
    // static destruction.
    static auto* s = new InputState();
    // The world's end resets it only once a hook is in; the source may be set before.
    [[maybe_unused]] static const bool kept = launch::OnRestore([] { Input::Reset(); });
    return *s;
}

// Guards each index into the three-element button arrays, so an out-of-range button reads as not
// pressed and its press or release changes no button.
bool validButton(int b) {
    return b >= 0 && b < kButtons;
}

// A press of a button already held is ignored, so down is set only on a real change. A press and
// release applied in the same frame leave down and up both true and held false.
void pressButton(InputState& s, int b) {
    if (!validButton(b) || s.held[b]) return;
    s.held[b] = true;
    s.down[b] = true;
}

void releaseButton(InputState& s, int b) {
    if (!validButton(b) || !s.held[b]) return;
    s.held[b] = false;
    s.up[b] = true;
}

void apply(InputState& s, const PointerEvent& e) {
    s.position = e.position;
    bool touch = e.finger >= 0;
    switch (e.type) {
        case PointerEvent::Type::Press:
            if (touch) {
                // Button 0 follows the touches as a group. If fingers 3 and 5 land in turn, 3
                // presses the button; lifting 3 leaves 5 in the map, so the button stays held
                // until 5 lifts too.
                bool first = s.touches.empty();
                s.touches[e.finger] = e.position;
                if (first) pressButton(s, 0);
            } else {
                pressButton(s, e.button);
            }
            break;
        case PointerEvent::Type::Move:
            if (touch) {
                if (auto it = s.touches.find(e.finger); it != s.touches.end()) it->second = e.position;
            }
            break;
        case PointerEvent::Type::Release:
            if (touch) {
                s.touches.erase(e.finger);
                if (s.touches.empty()) releaseButton(s, 0);
            } else {
                releaseButton(s, e.button);
            }
            break;
    }
}

void inputPhase() {
    auto& s = state();
    // The edges from the previous frame are cleared before new events are applied, which limits
    // them to one frame.
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    if (s.scriptActive) {
        // Due steps go behind events already queued by direct calls. The counter rises after the
        // check, so steps at frame 0 go out in the first input phase after setScript.
        const auto& steps = s.script.steps();
        while (s.scriptNext < steps.size() && steps[s.scriptNext].frame <= s.scriptFrame)
            s.queue.push_back(steps[s.scriptNext++].event);
        ++s.scriptFrame;
        // Turns false in the phase that queues the last step, so scriptRunning already returns
        // false during the frame in which that step takes effect.
        if (s.scriptNext >= steps.size()) s.scriptActive = false;
    }
    std::vector<PointerEvent> events;
    events.swap(s.queue);
    for (const PointerEvent& e : events) apply(s, e);
}

void ensureHooks() {
    auto& s = state();
    if (!s.hooks.empty()) return;
    World& w = World::Get();
    s.hooks.push_back(w.AddHook(Phase::Input, [] { inputPhase(); }));
    s.hooks.push_back(w.AddHook(Phase::Shutdown, [] { Input::Reset(); }));
}

// Logs only the first rejected call; setSource re-arms the warning when the source changes.
bool scriptAccepted(const char* what) {
    auto& s = state();
    if (s.source == PointerSource::Script) return true;
    if (!s.warnedSource) {
        log::warning(std::string("Input.") + what + " ignored: the pointer comes from the device");
        s.warnedSource = true;
    }
    return false;
}

void queueScripted(PointerEvent e) {
    ensureHooks();
    state().queue.push_back(e);
}

}  // namespace

PointerScript& PointerScript::add(int frame, PointerEvent e) {
    // Negative frames are clamped to 0.
    Step step{std::max(0, frame), e};
    // Kept sorted by frame; steps of one frame stay in the order given.
    auto it = std::upper_bound(steps_.begin(), steps_.end(), step.frame,
                               [](int f, const Step& s) { return f < s.frame; });
    steps_.insert(it, step);
    return *this;
}

PointerScript& PointerScript::press(int frame, float x, float y, int button) {
    return add(frame, {PointerEvent::Type::Press, {x, y}, button, -1});
}

PointerScript& PointerScript::move(int frame, float x, float y) {
    return add(frame, {PointerEvent::Type::Move, {x, y}, 0, -1});
}

PointerScript& PointerScript::release(int frame, float x, float y, int button) {
    return add(frame, {PointerEvent::Type::Release, {x, y}, button, -1});
}

// Uses button 0. With frame 10, frames 4, from (0,0) and to (8,0), it presses at 10, moves to x =
// 2, 4 and 6 at frames 11 to 13, then moves to 8 and releases at 14.
PointerScript& PointerScript::drag(int frame, const Vector2& from, const Vector2& to, int frames) {
    frames = std::max(1, frames);
    press(frame, from.x, from.y);
    for (int i = 1; i < frames; ++i) {
        Vector2 p = Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
        move(frame + i, p.x, p.y);
    }
    // The last move and the release share a frame, so the release lands on `to`.
    move(frame + frames, to.x, to.y);
    return release(frame + frames, to.x, to.y);
}

int PointerScript::lastFrame() const {
    // Relies on add keeping the steps sorted, so the last one has the highest frame.
    return steps_.empty() ? -1 : steps_.back().frame;
}

Vector3 Input::mousePosition() {
    return {state().position, 0.f};
}

bool Input::GetMouseButton(int button) {
    return validButton(button) && state().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return validButton(button) && state().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return validButton(button) && state().up[button];
}
int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

PointerSource Input::source() {
    return state().source;
}

void Input::setSource(PointerSource source) {
    auto& s = state();
    // Setting the source already in force must not discard its queued events or stop a running
    // script.
    if (s.source == source) return;
    s.source = source;
    s.queue.clear();
    s.scriptActive = false;
    s.warnedSource = false;
}

void Input::feedPointer(const PointerEvent& e) {
    if (state().source != PointerSource::Device) return;
    ensureHooks();
    state().queue.push_back(e);
}

void Input::press(float x, float y, int button) {
    if (scriptAccepted("press")) queueScripted({PointerEvent::Type::Press, {x, y}, button, -1});
}

void Input::move(float x, float y) {
    if (scriptAccepted("move")) queueScripted({PointerEvent::Type::Move, {x, y}, 0, -1});
}

void Input::release(float x, float y, int button) {
    if (scriptAccepted("release")) queueScripted({PointerEvent::Type::Release, {x, y}, button, -1});
}

void Input::release(int button) {
    auto& s = state();
    // Where the pointer will be once the queue is applied.
    Vector2 at = s.queue.empty() ? s.position : s.queue.back().position;
    release(at.x, at.y, button);
}

// Replaces any running script and restarts its frame count; an empty script simply stops playback.
// Events already in the queue are kept.
void Input::setScript(PointerScript script) {
    if (!scriptAccepted("setScript")) return;
    ensureHooks();
    auto& s = state();
    s.script = std::move(script);
    s.scriptNext = 0;
    s.scriptFrame = 0;
    s.scriptActive = !s.script.steps().empty();
}

bool Input::scriptRunning() {
    return state().scriptActive;
}

void Input::Reset() {
    auto& s = state();
    // The ids live in the state, so the hooks must be removed before it is overwritten. The fresh
    // state has Script as its source, so a device source has to be chosen again after a reset.
    for (int id : s.hooks) World::Get().RemoveHook(id);
    s = InputState();
}

}  // namespace engine
