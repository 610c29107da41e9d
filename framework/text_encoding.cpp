/*
 * Converts between UTF-8, UTF-16 bytes and code points, with AppendUtf8 as the single place that
 * writes UTF-8. Both decoders replace malformed input and carry on, so their output is well-formed
 * UTF-8. ToCodePoints repairs its input through DecodeUtf8, and EncodeUtf16 builds on
 * ToCodePoints.
 */
#include "framework/text_encoding.h"

namespace textencoding {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

// Does not check the code point; the decoders filter out surrogates and values above U+10FFFF
// before calling. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeUtf8(const std::vector<uint8_t>& bytes, size_t from) {
    std::string out;
    // The test keeps the unsigned subtraction from wrapping when `from` lies past the end; the
    // result is then empty.
    out.reserve(bytes.size() > from ? bytes.size() - from : 0);
    const size_t n = bytes.size();
    size_t i = from;
    while (i < n) {
        const uint8_t b = bytes[i];
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        // C0 and C1 could only begin overlong forms, so they fall to the last branch with stray
        // continuation bytes and leads above F4.
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            AppendUtf8(out, kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (bytes[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (bytes[j] & 0x3F);
        }
        // Refuses overlong forms, such as E0 80 80, which decodes to 0 and is below min 0x800, and
        // encoded surrogates, such as ED A0 80 for U+D800.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            // One replacement for the bad lead byte; what follows is read afresh.
            AppendUtf8(out, kReplacement);
            // Only one byte is skipped, so valid text after a cut sequence survives: E2 82 41
            // gives two replacements and then "A".
            ++i;
            continue;
        }
        AppendUtf8(out, cp);
        i = j;
    }
    return out;
}

std::string DecodeUtf16(const std::vector<uint8_t>& bytes, size_t from, bool bigEndian) {
    std::string out;
    const size_t n = bytes.size();
    // Reads bytes i and i + 1, so callers first check that i + 1 is below n.
    auto unitAt = [&](size_t i) -> char32_t {
        return bigEndian ? (char32_t(bytes[i]) << 8) | bytes[i + 1]
                         : (char32_t(bytes[i + 1]) << 8) | bytes[i];
    };
    size_t i = from;
    while (i + 1 < n) {
        char32_t u = unitAt(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < n) {
                char32_t low = unitAt(i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    i += 2;
                    // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    continue;
                }
            }
            // A high surrogate without its partner: only that unit has been consumed, so the
            // following one is read in its own right.
            AppendUtf8(out, kReplacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < n) AppendUtf8(out, kReplacement);  // an odd trailing byte
    return out;
}

std::u32string ToCodePoints(const std::string& utf8) {
    // After this repair each lead byte has all its continuation bytes, which lets the loop take
    // the length from the lead and index ahead without bounds checks.
    const std::string checked = DecodeUtf8(std::vector<uint8_t>(utf8.begin(), utf8.end()));
    std::u32string out;
    for (size_t i = 0; i < checked.size();) {
        const auto b = static_cast<uint8_t>(checked[i]);
        const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<uint8_t>(checked[i + k]) & 0x3F);
        out += cp;
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string FromCodePoints(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

std::vector<uint8_t> EncodeUtf16(const std::string& utf8, bool bigEndian) {
    std::vector<uint8_t> out;
    auto put = [&](char32_t unit) {
        const auto hi = static_cast<uint8_t>(unit >> 8), lo = static_cast<uint8_t>(unit & 0xFF);
        out.push_back(bigEndian ? hi : lo);
        out.push_back(bigEndian ? lo : hi);
    };
    // ToCodePoints yields no surrogates, so the ones written below always come in pairs.
    for (char32_t cp : ToCodePoints(utf8)) {
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose top bits 0x3D give D83D and low ten bits 0x200 give
            // DE00.
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

}  // namespace textencoding
