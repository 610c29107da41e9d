/*
 * Maps single code points to upper case by range arithmetic, with special cases for letters whose
 * partner lies elsewhere. The string version decodes UTF-8, maps each code point and encodes
 * again, and the tag-aware version calls it on the stretches between colour tags. The mapping is
 * one to one, so the number of characters stays the same.
 */
#include "data/text_case.h"

#include "framework/text_encoding.h"

namespace textcase {

char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c == 0xB5) return 0x39C;  // micro sign
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        // 0x149 is odd, so the pair rule below would wrongly turn it into 0x148.
        if (c == 0x138 || c == 0x149) return c;
        // Pairs start on an even code point except in 0x139-0x148 and 0x179-0x17E.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // For example 0x101 is odd and becomes 0x100, while 0x17A lies in an odd-pair range, is
        // even and becomes 0x179.
        const bool lower = oddPairs ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    if (c >= 0x180 && c <= 0x24F) {
        // Latin Extended-B letters used in Romanian and similar: pairs on even code points.
        if ((c >= 0x218 && c <= 0x21F) || (c >= 0x222 && c <= 0x233) || (c >= 0x246 && c <= 0x24F))
            return c % 2 == 1 ? c - 1 : c;
        return c;
    }
    // Final sigma shares the capital of the ordinary sigma; subtracting 0x20 would give 0x3A2,
    // which is no letter.
    if (c >= 0x3B1 && c <= 0x3CB) return c == 0x3C2 ? 0x3A3 : c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return c % 2 == 1 ? c - 1 : c;
    // Capitals are odd here, so 0x4C2 becomes 0x4C1.
    if (c >= 0x4C1 && c <= 0x4CE) return c % 2 == 0 ? c - 1 : c;
    if (c == 0x4CF) return 0x4C0;
    if (c >= 0x1E00 && c <= 0x1EFF) {
        if (c >= 0x1E96 && c <= 0x1E9F) return c;
        return c % 2 == 1 ? c - 1 : c;
    }
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;  // full-width Latin
    return c;
}

std::string ToUpper(const std::string& utf8) {
    std::u32string text = textencoding::ToCodePoints(utf8);
    for (char32_t& c : text) c = ToUpper(c);
    return textencoding::FromCodePoints(text);
}

// Alternates between upper-casing plain text and copying a tag byte for byte. "a<color=#ff>b"
// gives "A", then the tag untouched, then "B".
std::string ToUpperOutsideColorTags(const std::string& utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t tag = utf8.find('<', i);
        size_t next = tag;
        size_t tagEnd = std::string::npos;
        while (next != std::string::npos) {
            const bool opening = utf8.compare(next, 7, "<color=") == 0;
            const bool closing = utf8.compare(next, 8, "</color>") == 0;
            if (opening || closing) {
                tagEnd = utf8.find('>', next);
                if (tagEnd != std::string::npos) break;
            }
            // Any other '<', or a colour tag with no '>', counts as plain text and the search goes
            // on behind it.
            next = utf8.find('<', next + 1);
        }
        if (next == std::string::npos || tagEnd == std::string::npos) {
            out += ToUpper(utf8.substr(i));
            break;
        }
        out += ToUpper(utf8.substr(i, next - i));
        out.append(utf8, next, tagEnd + 1 - next);
        i = tagEnd + 1;
    }
    return out;
}

}  // namespace textcase
