/*
 * Looks up display text by key in the column of the "Localization" table that fits the system
 * language. The first lookup loads the table and keeps only that column, so a different language
 * needs another load. Each GetString form works on a copy of the stored text and replaces marks
 * there, leaving the table unchanged. A separate part swaps in a Chinese font for text components
 * when that language is active.
 */
#include "data/LanguageManager.h"

#include <set>

#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"

namespace {
// A function-local static is built at first use, so the slot works even when called during static
// initialization. All managers share it.
std::shared_ptr<engine::Font>& chineseFontSlot() {
    static std::shared_ptr<engine::Font> font;
    return font;
}
}  // namespace

void LanguageManager::ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the mark is not
    // expanded again. The mark must not be empty, as it would match everywhere and the loop would
    // not end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

// Splits one line, letting a quoted cell contain commas. The outer quotes are dropped, but doubled
// quotes inside stay doubled. Unlike the CSV splitter, a final comma adds no empty cell: "a,b,"
// gives two cells.
std::vector<std::string> LanguageManager::SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    const size_t n = line.size();
    size_t pos = 0;
    auto skipComma = [&] {
        if (pos < n && line[pos] == ',') ++pos;
    };
    while (pos < n) {
        const char c = line[pos];
        if (c == ',' || c == '\r' || c == '\n') {
            // An empty cell; its comma is consumed (a line-end character is stepped over).
            cells.emplace_back();
            ++pos;
            continue;
        }
        if (c == '"') {
            // Non-quote characters and doubled quotes up to a lone closing quote;
            // with none, the last doubled quote that follows some content closes.
            size_t i = pos + 1;
            size_t units = 0;
            size_t close = std::string::npos;
            size_t lastPair = std::string::npos;
            while (i < n) {
                if (line[i] != '"') {
                    ++units, ++i;
                } else if (i + 1 < n && line[i + 1] == '"') {
                    if (units > 0) lastPair = i;
                    ++units, i += 2;
                } else {
                    // A lone quote closes the cell only after some content, so a bare pair of
                    // quotes falls through to the unquoted path and keeps both characters.
                    if (units > 0) close = i;
                    break;
                }
            }
            // For "ab"" the scan reaches the end without a lone quote, so the first quote of the
            // pair closes the cell as ab, and the leftover quote becomes the next cell.
            if (close == std::string::npos && i >= n) close = lastPair;
            if (close != std::string::npos) {
                cells.push_back(line.substr(pos + 1, close - pos - 1));
                pos = close + 1;
                skipComma();
                continue;
            }
        }
        // The stop may be a line-end character, which stays for the next turn and adds an empty
        // cell there.
        const size_t end = line.find_first_of(",\r\n", pos);
        const size_t stop = end == std::string::npos ? n : end;
        cells.push_back(line.substr(pos, stop - pos));
        pos = stop;
        skipComma();
    }
    return cells;
}

// The number is a position in the table's column order, with the key column not counted: German is
// 1 and reads column 2. Languages without a case use 0, the first text column.
int LanguageManager::LanguageIndexFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::French:
            return 7;
        case SystemLanguage::German:
            return 1;
        case SystemLanguage::Italian:
            return 2;
        case SystemLanguage::Japanese:
            return 5;
        case SystemLanguage::Portuguese:
            return 4;
        case SystemLanguage::Russian:
            return 8;
        case SystemLanguage::Spanish:
            return 3;
        case SystemLanguage::ChineseSimplified:
            return 6;
        default:
            return 0;
    }
}

void LanguageManager::LoadLocalization() {
    auto asset = engine::Resources::LoadText("Localization");
    if (!asset) Debug::LogWarning("[LanguageManager] load asset error: Localization");
    const std::string all = asset ? asset->text() : std::string();

    // Creates the empty map even when the asset is missing, so later lookups find nothing instead
    // of loading again.
    localization.emplace();
    currentLanguage = LanguageIndexFor(engine::Application::systemLanguage());
    engine::PlayerPrefs::SetInt("currentLanguage", currentLanguage);

    // Kept apart from the map because a key whose first row lacks the needed column is never
    // stored, yet must still block its later rows.
    std::set<std::string> seen;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(start, end - start);
        start = end + 1;
        // Removes the CR of a CR LF line end, which would otherwise add an empty cell or stick to
        // a key.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells = SplitCells(line);
        // A non-empty line gives at least one cell, so the first one exists.
        const std::string& key = cells[0];
        // The first row of a key decides, as the table is meant to hold each key once.
        if (!seen.insert(key).second) {
            Debug::LogWarning("[LanguageManager] key (" + key + ") is given twice; the first row is kept");
            continue;
        }
        const size_t column = static_cast<size_t>(currentLanguage) + 1;
        if (cells.size() <= column) {
            Debug::LogWarning("[LanguageManager] key (" + key + ") has no text in column " +
                              std::to_string(column));
            continue;
        }
        localization->emplace(key, cells[column]);
    }
}

// The pointer goes into the map and holds only until the table is loaded again, so callers copy
// the text.
const std::string* LanguageManager::find(const std::string& key) {
    if (!localization) LoadLocalization();
    auto it = localization->find(key);
    return it == localization->end() ? nullptr : &it->second;
}

std::string LanguageManager::GetString(const std::string& key) {
    const std::string* found = find(key);
    if (!found) return kNotFound;
    std::string text = *found;
    // Only this form turns << and >> into highlight tags; the overloads with values leave them as
    // written.
    ReplaceAll(text, "<<", kHighlightOpen);
    ReplaceAll(text, ">>", kHighlightClose);
    return text;
}

std::string LanguageManager::GetString(const std::string& key, const std::string& XXX) {
    const std::string* found = find(key);
    if (!found) return kNotFound;
    std::string text = *found;
    ReplaceAll(text, "XXX", XXX);
    return text;
}

// Tags are replaced before the value goes in, so << or >> inside the value stays plain.
std::string LanguageManager::GetStringTagged(const std::string& key, const std::string& XXX) {
    std::string text = GetString(key);
    ReplaceAll(text, "XXX", XXX);
    return text;
}

std::string LanguageManager::GetString(const std::string& key, const std::string& XXX,
                                       const std::string& YYY) {
    const std::string* found = find(key);
    if (!found) return kNotFound;
    std::string text = *found;
    // The order matters: a "YYY" inside the first value is replaced by the second.
    ReplaceAll(text, "XXX", XXX);
    ReplaceAll(text, "YYY", YYY);
    return text;
}

// Passing null clears the override, and chineseFont goes back to looking the font up by name.
void LanguageManager::setChineseFont(std::shared_ptr<engine::Font> font) {
    chineseFontSlot() = std::move(font);
}

std::shared_ptr<engine::Font> LanguageManager::chineseFont() {
    if (chineseFontSlot()) return chineseFontSlot();
    return engine::Font::Find(engine::Font::kSimplifiedChineseName);
}

void LanguageManager::change2FontCN(engine::Text* text) {
    if (!text) return;
    if (CurrentLanguageIndex() != kSimplifiedChinese) return;
    std::shared_ptr<engine::Font> font = chineseFont();
    // Leaves the text alone when no font was found or it already has this one, avoiding a needless
    // setFont.
    if (font && text->font() != font) text->setFont(font);
}

std::unique_ptr<LanguageManager> LanguageManager::MakeLastStateCopy() const {
    std::unique_ptr<LanguageManager> copy(new LanguageManager(DetachedCopyOf{*this}));
    // Copies the table as it stands. If it was not loaded yet, the copy loads its own at its first
    // lookup.
    copy->localization = localization;
    copy->currentLanguage = currentLanguage;
    return copy;
}
