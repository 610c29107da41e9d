#pragma once
// Text encodings between bytes and the UTF-8 strings the game holds.
// Malformed input never fails: every byte sequence that is not valid text
// becomes U+FFFD, as the platform's decoders do.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace textencoding {

// UTF-8 from `from` on, checked and repaired.
std::string DecodeUtf8(const std::vector<uint8_t>& bytes, size_t from = 0);
// UTF-16 from `from` on, in either byte order, as UTF-8.
std::string DecodeUtf16(const std::vector<uint8_t>& bytes, size_t from, bool bigEndian);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// The code points of UTF-8 text (malformed bytes read as U+FFFD).
std::u32string ToCodePoints(const std::string& utf8);
std::string FromCodePoints(const std::u32string& text);
// UTF-8 text as UTF-16 bytes in either byte order, without a byte-order mark.
std::vector<uint8_t> EncodeUtf16(const std::string& utf8, bool bigEndian);

}  // namespace textencoding
