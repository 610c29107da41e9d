#pragma once
// The small steps the game's interface code takes everywhere: a text in the
// player's language, and showing, finding and labelling objects that a scene
// may lack.
#include <string>
#include <string_view>

#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace uihelpers {

// The text of key (colour tags made of "<<" and ">>"); the key itself while
// no localisation manager exists.
inline std::string localized(const std::string& key) {
    LanguageManager* lm = LanguageManager::Singleton();
    return lm ? lm->GetString(key) : key;
}

// The text of key with every "XXX" replaced by xxx (no colour tags).
inline std::string localized(const std::string& key, const std::string& xxx) {
    LanguageManager* lm = LanguageManager::Singleton();
    return lm ? lm->GetString(key, xxx) : key;
}

inline std::string localized(const std::string& key, int xxx) {
    return localized(key, std::to_string(xxx));
}

// The text of key (colour tags made of "<<" and ">>") with every "XXX"
// replaced by xxx.
inline std::string localizedTagged(const std::string& key, const std::string& xxx) {
    LanguageManager* lm = LanguageManager::Singleton();
    return lm ? lm->GetStringTagged(key, xxx) : key;
}

// Shows or hides go; a missing object is left alone.
inline void setActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The first text on go or below it, hidden ones too.
inline engine::Text* textOf(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}

inline void setText(engine::GameObject* go, const std::string& text) {
    if (engine::Text* t = textOf(go)) t->setText(text);
}

// The object at path below parent, or null.
inline engine::GameObject* child(engine::Transform* parent, std::string_view path) {
    engine::Transform* found = parent ? parent->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace uihelpers
