// The "Localization" loader and GetString in each of the nine languages.
#include <cstdint>
#include <string>

#include "data/LanguageManager.h"
#include "engine/platform/application.h"
#include "fuzz/fuzz_support.h"

// Picks a locale from the first input byte, installs the remaining bytes as the localization
// table, then looks up fixed keys and keys cut from that table, with zero, one and two extra
// arguments. A language index outside 0 to 8 traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::setUp(), true);
    (void)ready;
    static const char* const kLocales[] = {"en", "de",      "it", "es", "pt",
                                           "ja", "zh-Hans", "fr", "ru", "zh-Hant"};
    // The locale choice reads the first byte, and size - 1 would wrap around at zero.
    if (size == 0) return 0;
    engine::Application::setLanguageOverride(kLocales[data[0] % 10]);
    fuzzsupport::writeResource("Localization.csv", data + 1, size - 1);
    LanguageManager manager;
    // Keys the game asks for, and the input's own first cells.
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> keys = {"CHALLENGE", "PASSED", "", "XXX", "\"", ","};
    size_t start = 0;
    for (int i = 0; i < 16 && start < text.size(); ++i) {
        // A last line without a newline ends at the text's size: for "a\nb" the second pass takes
        // 2 to 3 and start becomes 4, which ends the loop.
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> cells = LanguageManager::SplitCells(text.substr(start, end - start));
        if (!cells.empty()) keys.push_back(cells[0]);
        start = end + 1;
    }
    for (const std::string& key : keys) {
        manager.GetString(key);
        manager.GetString(key, "200");
        manager.GetString(key, "XXX", "YYY");
    }
    if (manager.GetCurrentLanguage() < 0 || manager.GetCurrentLanguage() > 8) __builtin_trap();
    return 0;
}
