/*
 * Writes tagged lines to the engine's info log; printStack follows its text with one numbered line
 * for each stack frame.
 */
#include "framework/qzutil/DebugUtil.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/stack_listing.h"

namespace qzutil {

void DebugUtil::print(std::string_view text) {
    engine::log::info("[" + engine::Application::productName() + "]" + std::string(text));
}

void DebugUtil::printStack(std::string_view text) {
    engine::log::info("[" + std::string(installerName()) + "]" + std::string(text));
    engine::log::info("-------------------- stack list start ------------------");
    int number = 0;
    // No extra frames are skipped, so the listing starts at printStack itself. The line prints as
    // 0, since CurrentStack never fills it in.
    for (const StackFrame& frame : CurrentStack()) {
        engine::log::info("   [" + std::to_string(number++) + "] <" + frame.method + "> File:" + frame.file +
                          " (line:" + std::to_string(frame.line) + ")");
    }
    engine::log::info("-------------------- stack list end  ------------------");
}

}  // namespace qzutil
