#include "framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qzutil {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces of the outer name only; template arguments keep theirs.
    size_t cut = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace qzutil
