#pragma once
// The HUD's feed of short floating lines (coins credited, combo bonuses); at
// most 11 lines live at once, the oldest going first.
#include <string>
#include <vector>

#include "engine/core/engine.h"

class NewAddCoreText : public engine::Behaviour {
public:
    static constexpr size_t kMaxLines = 11;

    // The line template: an object with a text and its own float-away animation.
    std::string _template;
    std::vector<engine::Ref<engine::GameObject>> _ListAddScore;

    void AddText(const std::string& text, const engine::Color& color);
};
