/*
 * Writes console lines to standard error and passes them on to the registered sinks. The quiet
 * flag and console level hold back only the printing. All state sits in one KeptState struct, so
 * launch::Restore also drops the sinks and starts ids at 1 again.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

#include "engine/core/launch_state.h"

namespace engine::log {
namespace {
struct State {
    std::map<int, Sink> sinks;
    int next = 1;
    bool quiet = false;
    Level console = Level::Info;
};
State& state() {
    return launch::KeptState<State>();
}
}  // namespace

void write(Level level, std::string_view text) {
    State& s = state();
    if (!s.quiet && level >= s.console) {
        const char* tag = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (s.sinks.empty()) return;
    // Copy so a sink may remove itself.
    auto sinks = s.sinks;
    // Works on the copy, so a sink removed during this loop still gets the current line.
    for (auto& [id, sink] : sinks) sink(level, text);
}

int addSink(Sink sink) {
    State& s = state();
    int id = s.next++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    state().sinks.erase(id);
}

void setQuiet(bool quiet) {
    state().quiet = quiet;
}

void setConsoleLevel(Level level) {
    state().console = level;
}

}  // namespace engine::log
