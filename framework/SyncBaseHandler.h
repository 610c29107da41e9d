#pragma once
#include <any>
#include <functional>

#include "framework/SyncEventArgs.h"

// A callback waiting in a component's main-thread call queue.
class SyncBaseHandler {
public:
    using Callback = std::function<void(const std::any& sender, const SyncEventArgs& args)>;

    virtual ~SyncBaseHandler() = default;
    virtual const SyncEventArgs& args() const = 0;
    virtual const Callback& handler() const = 0;
};
