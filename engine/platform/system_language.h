#pragma once
// The languages the game knows, read from a POSIX locale name
// ("fr_FR.UTF-8", "pt_BR", "zh_Hans_CN", "de-AT", "C"). Chinese counts as
// Simplified only when the locale says so (zh_CN, zh_SG, zh_Hans); zh_TW,
// zh_HK, zh_MO and zh_Hant are Traditional, and a bare zh is plain Chinese.
#include <string_view>

namespace engine {

enum class SystemLanguage {
    English,
    German,
    Italian,
    Spanish,
    Portuguese,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,
    French,
    Russian,
    Unknown,
};

// "C", "POSIX" and an empty name are English; a language the game does not
// know is Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);
const char* LanguageName(SystemLanguage language);

}  // namespace engine
