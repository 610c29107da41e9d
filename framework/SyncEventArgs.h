#pragma once
// What a queued main-thread call carries: who queued it, its data and two
// free parameters, and an error text when there is one.
#include <any>
#include <string>
#include <utility>

struct SyncEventArgs {
    SyncEventArgs() = default;
    SyncEventArgs(std::any sender, std::any data, std::any paramA, std::any paramB, std::string error = {})
        : ErrorFlag(!error.empty()),
          ErrorMessage(std::move(error)),
          Sender(std::move(sender)),
          Data(std::move(data)),
          ParamA(std::move(paramA)),
          ParamB(std::move(paramB)) {}

    bool ErrorFlag = false;
    std::string ErrorMessage;
    std::any Sender;
    std::any Data;
    std::any ParamA;
    std::any ParamB;
};
