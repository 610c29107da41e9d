#pragma once
// Reads a JSON-lines file (the platform stand-ins' logs) back for a test.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<nlohmann::json> readJsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The lines whose field `key` equals `value`.
inline std::vector<nlohmann::json> linesWhere(const std::vector<nlohmann::json>& lines,
                                              const std::string& key, const std::string& value) {
    std::vector<nlohmann::json> out;
    for (const auto& l : lines)
        if (l.contains(key) && l[key].is_string() && l[key] == value) out.push_back(l);
    return out;
}

}  // namespace testsupport
