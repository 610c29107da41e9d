#pragma once
// Texts by key in the player's language. The "Localization" table has one row
// per key and one column per language; the language follows the phone's
// system language and is chosen when the table loads, at the first text
// lookup of each manager (until then the index reads 0).
//
// Made from the template "LanguageManager" anew on every scene load. Until the
// next scene's manager exists, Singleton() answers from a detached copy of the
// last manager's table and language index.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/system_language.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "framework/qzutil/SingletonDynamicManager.h"

class LanguageManager : public qzutil::SingletonDynamicManager<LanguageManager> {
public:
    static constexpr const char* kNotFound = "String not found!";
    static constexpr const char* kHighlightOpen = "<color=#ffffffff>";
    static constexpr const char* kHighlightClose = "</color>";
    static constexpr int kSimplifiedChinese = 6;

    LanguageManager() = default;

    // "<<" and ">>" become the highlight colour tags.
    std::string GetString(const std::string& key);
    // Every "XXX" (then every "YYY") replaced; no colour tags.
    std::string GetString(const std::string& key, const std::string& XXX);
    std::string GetString(const std::string& key, const std::string& XXX, const std::string& YYY);
    // GetString(key) with every "XXX" replaced: unlike GetString(key, XXX),
    // the colour tags stay.
    std::string GetStringTagged(const std::string& key, const std::string& XXX);
    // Every mark in text replaced by value, left to right; what a value
    // brings in is not replaced again.
    static void ReplaceAll(std::string& text, const std::string& mark, const std::string& value);
    int GetCurrentLanguage() const { return currentLanguage; }
    // The language of the manager Singleton() answers with; 0 before there
    // is one.
    static int CurrentLanguageIndex() {
        const LanguageManager* lm = Singleton();
        return lm ? lm->currentLanguage : 0;
    }
    void LoadLocalization();

    // Gives `text` the Simplified Chinese font when the manager that Singleton()
    // answers with has Simplified Chinese (index 6) as its language.
    static void change2FontCN(engine::Text* text);
    // The screen controller hands over its Chinese font; until then the
    // engine's Simplified Chinese face serves.
    static void setChineseFont(std::shared_ptr<engine::Font> font);
    static std::shared_ptr<engine::Font> chineseFont();

    // The cells of one table line: a quoted cell may hold commas (its doubled
    // quotes stay doubled); a trailing comma adds no cell.
    static std::vector<std::string> SplitCells(const std::string& line);
    // The table column less one for a system language; English for every
    // language the table lacks, Traditional and plain Chinese among them.
    static int LanguageIndexFor(engine::SystemLanguage language);

    // Key to text in the current language; none until the table is loaded.
    std::optional<std::map<std::string, std::string>> localization;
    int currentLanguage = 0;

protected:
    std::unique_ptr<LanguageManager> MakeLastStateCopy() const override;

private:
    using SingletonDynamicManager::SingletonDynamicManager;
    const std::string* find(const std::string& key);
};
