#pragma once
// Upper-casing of shown texts (UTF-8), independent of the process locale.
#include <string>

namespace textcase {

// Latin (with the accented letters of the game's languages), Greek and
// Cyrillic; other characters stay as they are.
char32_t ToUpper(char32_t cp);
std::string ToUpper(const std::string& utf8);
// Upper-cases the text but leaves colour tags ("<color=...>", "</color>")
// as they are, so the tags keep working.
std::string ToUpperOutsideColorTags(const std::string& utf8);

}  // namespace textcase
