#include "data/LocalizedText.h"

#include "data/LanguageManager.h"
#include "data/text_case.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"

void LocalizedText::UpdateText() {
    LanguageManager* manager = LanguageManager::LiveSingleton();
    if (!manager) return;
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    LanguageManager::change2FontCN(label);
    std::string shown = manager->GetString(textID);
    if (randomColor) label->setColor(colorRange.Evaluate(engine::Random::value()));
    if (!XXX.empty())
        for (size_t at = shown.find("XXX"); at != std::string::npos; at = shown.find("XXX", at + XXX.size()))
            shown.replace(at, 3, XXX);
    // Only the text turns upper case: the colour tags must stay readable.
    if (capitalized) shown = textcase::ToUpperOutsideColorTags(shown);
    label->setText(std::move(shown));
}
