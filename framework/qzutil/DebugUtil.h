#pragma once
// Tagged console lines and call-stack listings for the maker's libraries.
#include <string_view>

namespace qzutil {

class DebugUtil {
public:
    // "[" + product name + "]" + text.
    static void print(std::string_view text);
    // "[" + installer name + "]" + text, then the current call stack.
    static void printStack(std::string_view text);
    // The installer's name as printStack shows it (a desktop build has none).
    static const char* installerName() { return ""; }
};

}  // namespace qzutil
