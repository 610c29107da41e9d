/*
 * Keeps click callbacks in a persistent and a run-time list, and calls them from a copy so that a
 * listener may change either list. A live Button records itself in its object's RectTransform and
 * withdraws when it stops being live.
 */
#include "engine/ui/button.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_internal.h"

namespace engine {

int UIEvent::AddListener(Listener fn) {
    int id = nextId_++;
    runtime_.push_back({id, std::move(fn), nullptr, false});
    return id;
}

void UIEvent::RemoveListener(int id) {
    // Both lists draw ids from one counter, so a persistent entry's id matches nothing here.
    std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
}

void UIEvent::RemoveAllListeners() {
    runtime_.clear();
}

void UIEvent::AddPersistentListener(Listener fn) {
    persistent_.push_back({nextId_++, std::move(fn), nullptr, false});
}

void UIEvent::AddPersistentListener(Object* target, Listener fn) {
    persistent_.push_back({nextId_++, std::move(fn), target ? target->lifeToken() : nullptr, true});
}

void UIEvent::Invoke() {
    // A snapshot: listeners added or removed by a listener count from the next click.
    std::vector<Entry> calls;
    calls.reserve(persistent_.size() + runtime_.size());
    calls.insert(calls.end(), persistent_.begin(), persistent_.end());
    calls.insert(calls.end(), runtime_.begin(), runtime_.end());
    for (const Entry& e : calls) {
        if (!e.fn) continue;
        // Binding a null target leaves hasTarget true with no token, so that entry is never
        // called. Testing before each call also skips a target destroyed by an earlier listener.
        if (e.hasTarget && (!e.target || !e.target->object)) continue;
        try {
            e.fn();
        } catch (const std::exception& ex) {
            log::error(std::string("click listener failed: ") + ex.what());
        } catch (...) {
            log::error("click listener failed");
        }
    }
}

void Button::onLiveChanged(bool live) {
    auto* rt = RectTransform::Of(transform());
    if (!rt) return;
    if (live) {
        // The first live button keeps the slot; a second does not replace it.
        if (!rt->button_) rt->button_ = this;
    } else if (rt->button_ == this) {
        rt->button_ = nullptr;
    }
}

}  // namespace engine
