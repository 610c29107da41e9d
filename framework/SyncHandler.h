#pragma once
#include <string>

#include "framework/SyncBaseHandler.h"

// One queued call: lower priorities run earlier. The name is only for the
// console lines (a callback carries no method name of its own here).
class SyncHandler : public SyncBaseHandler {
public:
    SyncHandler(Callback handler, SyncEventArgs args, int priority, std::string name = "handler")
        : name(std::move(name)), _args(std::move(args)), _handler(std::move(handler)), _priority(priority) {}

    const SyncEventArgs& args() const override { return _args; }
    const Callback& handler() const override { return _handler; }
    int priority() const { return _priority; }

    void exe(const std::any& sender) {
        if (_handler) _handler(sender, _args);
    }

    std::string name;
    bool completed = false;

private:
    SyncEventArgs _args;
    Callback _handler;
    int _priority;
};
