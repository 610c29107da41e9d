/*
 * Adds a coloured line under this object, keeping the list in age order with the oldest in front.
 * Room is made first: at 11 lines the front one goes and the new one becomes the eleventh.
 */
#include "ui/NewAddCoreText.h"

#include "engine/ui/text.h"

void NewAddCoreText::AddText(const std::string& text, const engine::Color& color) {
    if (_ListAddScore.size() >= kMaxLines) {
        if (engine::GameObject* oldest = _ListAddScore.front().get()) {
            oldest->SetActive(false);
            engine::Destroy(oldest);
        }
        _ListAddScore.erase(_ListAddScore.begin());
    }
    engine::GameObject* line = engine::Instantiate(_template, transform());
    if (!line) return;
    if (auto* label = line->GetComponentInChildren<engine::Text>(true)) {
        label->setText(text);
        label->setColor(color);
    }
    _ListAddScore.emplace_back(line);
}
