#pragma once
// The current call stack, for diagnostic listings.
#include <string>
#include <vector>

namespace qzutil {

struct StackFrame {
    std::string method;
    std::string file;  // the module the code lives in
    int line = 0;      // 0: not known (no debug line tables are read)
};

// Frames from the caller of CurrentStack outward; `skip` drops that many more.
std::vector<StackFrame> CurrentStack(int skip = 0);

}  // namespace qzutil
