#pragma once
// Append-only JSON-lines logs in the data folder (the store SDK's calls, the
// statistics events). One object a line, flushed at once. A log over 4 MB
// moves to "<name>.old" (replacing the previous one) so long runs cannot
// fill the disk.
#include <nlohmann/json.hpp>
#include <string>

namespace engine::platform_detail {

void AppendJsonLine(const std::string& fileName, const nlohmann::json& line);

}  // namespace engine::platform_detail
