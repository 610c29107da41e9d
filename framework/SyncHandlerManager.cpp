/*
 * Keeps callbacks in a list sorted by priority and runs them one step at a time. SyncCallHandler
 * inserts an entry under the lock and, on the main thread, takes one step at once; other threads
 * leave it to the owner's onUpdate. A step either removes a completed front entry or runs the
 * front one and marks it completed.
 */
#include "framework/SyncHandlerManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "framework/stack_listing.h"

namespace {
std::string stackLine() {
    std::string line = "   at";
    bool first = true;
    for (const auto& frame : qzutil::CurrentStack(1)) {
        line += first ? " " : " <- ";
        line += frame.method;
        first = false;
    }
    return line;
}
}  // namespace

SyncHandlerManager::SyncHandlerManager(std::any owner)
    : owner_(std::move(owner)), _threadId(CurrentThreadId()) {}

int SyncHandlerManager::CurrentThreadId() {
    static std::atomic<int> next{1};
    // Each thread draws its number on its first call here and keeps it for life; the atomic
    // counter prevents two threads from drawing the same one.
    thread_local const int id = next++;
    return id;
}

int SyncHandlerManager::handlerCount() const {
    std::lock_guard<std::mutex> lock(listLock_);
    return _handlerCount;
}

size_t SyncHandlerManager::queued() const {
    std::lock_guard<std::mutex> lock(listLock_);
    return _handlerList.size();
}

bool SyncHandlerManager::SyncCallHandler(std::shared_ptr<SyncHandler> entry) {
    if (!entry) return false;
    const int current = CurrentThreadId();
    const int main = _threadId;
    engine::log::info("[Thread Sync Call] : main thread " + std::to_string(main) + ", current " +
                      std::to_string(current));
    add(std::move(entry));
    // This step serves whatever is at the front, so the new entry may still be waiting when the
    // call returns.
    if (current == main) onUpdate();
    return true;
}

void SyncHandlerManager::add(std::shared_ptr<SyncHandler> entry) {
    std::lock_guard<std::mutex> lock(listLock_);
    engine::log::info("[Thread Sync Call] : add handler : " + entry->name);
    // Ascending priority; equal priorities keep their arrival order.
    auto at = std::find_if(
        _handlerList.begin(), _handlerList.end(),
        [&](const std::shared_ptr<SyncHandler>& e) { return e->priority() > entry->priority(); });
    // With priorities 1, 5, 5 queued, a new 3 goes in after the 1, and a new 5 goes last.
    _handlerList.insert(at, std::move(entry));
    ++_handlerCount;
    for (size_t i = 0; i < _handlerList.size(); ++i)
        engine::log::info("[Thread Sync Queue] :(" + std::to_string(i) + ") call: " + _handlerList[i]->name +
                          ", priority : " + std::to_string(_handlerList[i]->priority()));
}

void SyncHandlerManager::onUpdate() {
    // A call queued from inside a running callback waits for the next step
    // instead of running the callback in progress a second time.
    if (running_) return;
    // The shared pointer keeps the entry alive once the lock is released, even if the list changes
    // meanwhile.
    std::shared_ptr<SyncHandler> front;
    {
        std::lock_guard<std::mutex> lock(listLock_);
        if (_handlerList.empty()) return;
        front = _handlerList.front();
        // The completed flag belongs to the entry, not to the position. If a priority 5 call has
        // run and a priority 1 call then arrives ahead of it, the next step runs the 1, and the 5
        // is removed later without running again.
        if (!front || front->completed) {
            _handlerList.erase(_handlerList.begin());
            --_handlerCount;
            return;
        }
    }
    // Run outside the lock: the callback may queue further calls.
    engine::log::info("[Thread Sync Call] :(0) call: " + front->name +
                      ", priority : " + std::to_string(front->priority()));
    running_ = true;
    // Nothing may escape from here: running_ would stay true and every later step would return at
    // once.
    try {
        front->exe(owner_);
    } catch (const std::exception& e) {
        engine::log::info("[Thread Sync Call] :(0) call: " + front->name +
                          " Exception, message : " + e.what());
        engine::log::info(stackLine());
    } catch (...) {
        engine::log::info("[Thread Sync Call] :(0) call: " + front->name + " Exception, message : unknown");
        engine::log::info(stackLine());
    }
    running_ = false;
    // Set after a failure too, so a throwing callback is not retried.
    front->completed = true;
}
