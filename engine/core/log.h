#pragma once
// The engine console, on standard error, so that a program's own output on
// standard output stays clean; lines below the console level are not
// printed. Tests can attach a sink to read what was written, whatever the level.
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);
inline void info(std::string_view text) {
    write(Level::Info, text);
}
inline void warning(std::string_view text) {
    write(Level::Warning, text);
}
inline void error(std::string_view text) {
    write(Level::Error, text);
}

// A sink sees every line after it is printed. Returns an id for removeSink.
using Sink = std::function<void(Level, std::string_view)>;
int addSink(Sink sink);
void removeSink(int id);

// Silences the console (sinks still run); benchmarks and noisy tests use it.
void setQuiet(bool quiet);

// The lowest level printed; Info by default.
void setConsoleLevel(Level level);

}  // namespace engine::log
