#pragma once
// A component's main-thread call queue. Any thread may queue a call through
// SyncCallHandler; the owner runs one step of the queue per frame on the
// main thread, so every call takes two steps: one to run, one to leave.
#include <any>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/SyncHandler.h"

class SyncHandlerManager {
public:
    // `owner` is the sender every queued call receives.
    explicit SyncHandlerManager(std::any owner);

    bool SyncCallHandler(std::shared_ptr<SyncHandler> entry);
    // One step of the queue (the owner calls it each frame).
    void onUpdate();

    // The main thread's id: the constructing thread, and again the thread
    // on which the owner starts.
    void setThreadId(int id) { _threadId = id; }
    int threadId() const { return _threadId; }
    int handlerCount() const;
    size_t queued() const;

    // A small process-unique number for the calling thread.
    static int CurrentThreadId();

private:
    void add(std::shared_ptr<SyncHandler> entry);

    std::any owner_;
    std::atomic<int> _threadId;
    int _handlerCount = 0;
    bool running_ = false;  // main thread only
    std::vector<std::shared_ptr<SyncHandler>> _handlerList;
    mutable std::mutex listLock_;
};
