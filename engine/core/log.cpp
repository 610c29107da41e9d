#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine::log {
namespace {
struct State {
    std::map<int, Sink> sinks;
    int next = 1;
    bool quiet = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void write(Level level, std::string_view text) {
    State& s = state();
    if (!s.quiet) {
        FILE* out = level == Level::Info ? stdout : stderr;
        const char* tag = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
        std::fprintf(out, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
        if (level != Level::Info) std::fflush(out);
    }
    if (s.sinks.empty()) return;
    // Copy so a sink may remove itself.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

int addSink(Sink sink) {
    State& s = state();
    int id = s.next++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void removeSink(int id) { state().sinks.erase(id); }

void setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace engine::log
