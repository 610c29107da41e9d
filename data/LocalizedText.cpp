/*
 * Fetches the text for textID from the live language manager and shows it on the Text of the same
 * object, doing nothing when either is absent.
 */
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
    // The font is set first, so the new text appears in it.
    LanguageManager::change2FontCN(label);
    std::string shown = XXX.empty() ? manager->GetString(textID) : manager->GetStringTagged(textID, XXX);
    if (randomColor) label->setColor(colorRange.Evaluate(engine::Random::value()));
    // Only the text turns upper case: the colour tags must stay readable.
    if (capitalized) shown = textcase::ToUpperOutsideColorTags(shown);
    label->setText(std::move(shown));
}
