/*
 * Maps a locale name to a SystemLanguage, and a SystemLanguage to its English name. The locale is
 * cut into lower-case parts, of which the first picks the language; the later ones matter for
 * Chinese alone, where they tell the script.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace engine {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    // Goes through unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "zh_Hans_CN.UTF-8@x" -> {"zh", "hans", "cn"}
std::vector<std::string> parts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> out;
    size_t start = 0;
    // The "<=" lets an empty locale still yield one empty part, so the caller may take front()
    // unchecked.
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        out.push_back(lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

// The first telling part after the language wins, so "zh_Hant_CN" is Traditional although "cn"
// alone means Simplified. Without such a part the script stays open.
SystemLanguage chinese(const std::vector<std::string>& p) {
    for (size_t i = 1; i < p.size(); ++i) {
        const std::string& tag = p[i];
        if (tag == "hans" || tag == "cn" || tag == "sg") return SystemLanguage::ChineseSimplified;
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo")
            return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}
}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    std::vector<std::string> p = parts(locale);
    const std::string& lang = p.front();
    // "C.UTF-8" arrives here as "c": a locale that names no language counts as English, not as
    // Unknown.
    if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::English;
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Entry kCodes[] = {
        {"en", SystemLanguage::English}, {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},
        {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::Portuguese}, {"ja", SystemLanguage::Japanese},
        {"fr", SystemLanguage::French},  {"ru", SystemLanguage::Russian},
    };
    if (lang == "zh") return chinese(p);
    // The whole code must match and the region is ignored: "pt_BR" is Portuguese, while "eng" is
    // Unknown.
    for (const Entry& e : kCodes)
        if (lang == e.code) return e.language;
    return SystemLanguage::Unknown;
}

// The result is a string literal and never null; a value outside the enumeration also gives
// "Unknown".
const char* LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace engine
