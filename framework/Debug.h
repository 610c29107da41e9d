#pragma once
// The game's logger. It keeps the last 11 lines for the on-screen log object
// "LogUI" (looked up again on every line, so a new scene's object shows the
// kept lines as soon as the next line arrives). Every line also reaches the
// engine console, errors and warnings at their own level.
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/component.h"

class Debug : public engine::Behaviour {
public:
    static constexpr size_t kMaxLines = 11;

    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogWarning(std::string_view text);

    // The kept lines, oldest first; they live for the whole process.
    static const std::deque<std::string>& logList();

private:
    static void addLine(std::string line);
};
