#pragma once
// The command line of zandorin.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool hell = false;  // with --autoplay: play every hell stage once
    bool offline = false;
    bool verbose = false;  // print the log's info lines too
    std::optional<int> frames;
    std::optional<int> levels;
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string lang;
    std::string screenshot;
    std::vector<std::pair<std::string, std::string>> settings;  // --set key=value
};

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string UsageText();

}  // namespace app
