#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
#include <cstdint>
#include <string>
#include <vector>

namespace CryptoUtil {

class BASE64 {
public:
    // `text` in `encoding` ("utf-8", or "utf-16" / "utf-16le" / "utf-16be"),
    // then as the byte form. Returns the length of `data`.
    static int encrypt(const std::string& text, std::string& data, const std::string& encoding);
    static int encrypt(const std::vector<uint8_t>& bytes, std::string& data);
    // Returns the number of decoded bytes; text that is not Base64 gives no
    // bytes and an error line. Blanks and line breaks are skipped.
    static int decrypt(const std::string& text, std::vector<uint8_t>& data);
};

// Bytes of UTF-8 text in the named encoding (UTF-8 for any other name).
std::vector<uint8_t> EncodeText(const std::string& text, const std::string& encoding);

}  // namespace CryptoUtil
