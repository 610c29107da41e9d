#pragma once
// A clickable object. A click is a press and a release over the same button
// (the topmost raycast target under the pointer, or its nearest ancestor with
// a live Button); a drag that a scroll view takes over cancels it. A button
// that is not interactable still blocks the pointer but does nothing; a
// disabled Button component is skipped and the click goes to a Button above.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

// A list of callbacks. Bindings made by the scene builder are persistent:
// RemoveAllListeners leaves them, as it only removes the listeners added at
// run time. Invoke calls the persistent ones first, then the run-time ones,
// each in the order added; changes made during an Invoke apply from the next
// one. A listener that throws is logged and the others still run.
class UIEvent {
public:
    using Listener = std::function<void()>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn);
    void RemoveListener(int id);
    void RemoveAllListeners();
    // The scene builder's binding. With a target, the call is skipped once
    // the target is destroyed, as a binding to a missing object is.
    void AddPersistentListener(Listener fn);
    void AddPersistentListener(Object* target, Listener fn);
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

    void Invoke();

private:
    struct Entry {
        int id = 0;
        Listener fn;
        std::shared_ptr<detail::Life> target;
        bool hasTarget = false;
    };
    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    int nextId_ = 1;
};

class Button : public Behaviour {
public:
    Button() : Behaviour(false) {}

    UIEvent& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    // Live and interactable: a click now would reach the listeners.
    bool IsInteractable() const { return interactable_ && isLive(); }

protected:
    void onLiveChanged(bool live) override;

private:
    UIEvent onClick_;
    bool interactable_ = true;
};

}  // namespace engine
