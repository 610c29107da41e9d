#pragma once
// Splitting at one separator the way the tables and stored lists were written:
// every separator starts a new part, so "a,,b," is four parts and "" is one.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}
