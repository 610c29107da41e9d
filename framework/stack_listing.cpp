/*
 * Walks the calling thread's stack and resolves each address to a module path and, where possible,
 * a readable function name.
 */
#include "framework/stack_listing.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace qzutil {

std::vector<StackFrame> CurrentStack(int skip) {
    void* addresses[64];
    int n = backtrace(addresses, 64);
    std::vector<StackFrame> frames;
    // Entry 0 is CurrentStack itself. Frames beyond the 64 collected are dropped.
    for (int i = 1 + skip; i < n; ++i) {
        StackFrame f;
        Dl_info info{};
        if (dladdr(addresses[i], &info) != 0) {
            if (info.dli_fname) f.file = info.dli_fname;
            if (info.dli_sname) {
                int status = 0;
                // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter.
                std::unique_ptr<char, void (*)(void*)> name(
                    abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), std::free);
                // Plain C symbols do not demangle and keep their raw name.
                f.method = status == 0 && name ? name.get() : info.dli_sname;
            }
        }
        if (f.method.empty()) f.method = "?";
        frames.push_back(std::move(f));
    }
    return frames;
}

}  // namespace qzutil
