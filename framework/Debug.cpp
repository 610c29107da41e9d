/*
 * Formats log lines, sends each to the engine console and then to addLine, which keeps a bounded
 * history and redraws the on-screen text from it.
 */
#include "framework/Debug.h"

#include "engine/core/game_object.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace {
std::deque<std::string>& lines() {
    static std::deque<std::string> list;
    // A static initialiser, so Keep runs once, on the first call.
    [[maybe_unused]] static const bool kept = engine::launch::Keep(list);
    return list;
}
}  // namespace

const std::deque<std::string>& Debug::logList() {
    return lines();
}

void Debug::Log(std::string_view text) {
    engine::log::info(text);
    addLine(std::string(text));
}

void Debug::LogError(std::string_view text) {
    std::string line = "[Error] " + std::string(text);
    engine::log::error(line);
    addLine(std::move(line));
}

void Debug::LogWarning(std::string_view text) {
    std::string line = "[Warning] " + std::string(text);
    engine::log::warning(line);
    addLine(std::move(line));
}

void Debug::addLine(std::string line) {
    // Old lines leave before the new one enters, so the list never exceeds kMaxLines.
    auto& list = lines();
    while (list.size() >= kMaxLines) list.pop_front();
    list.push_back(std::move(line));

    // The line is already stored here, so a missing object or text component only skips the
    // drawing.
    engine::GameObject* logUI = engine::GameObject::Find("LogUI");
    if (!logUI) return;
    auto* text = logUI->GetComponent<engine::Text>();
    if (!text) return;
    std::string shown;
    for (const auto& l : list) {
        shown += l;
        shown += '\n';
    }
    text->setText(std::move(shown));
}
