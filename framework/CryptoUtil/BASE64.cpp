/*
 * Turns bytes or text into Base64 and back through libcrypto's block functions. The text form of
 * encrypt first passes through EncodeText and then hands the bytes to the byte form. decrypt
 * strips blanks, checks length and padding itself, and fills its output only once the decode has
 * succeeded. No state is kept between calls.
 */
#include "framework/CryptoUtil/BASE64.h"

#include <openssl/evp.h>

#include <cctype>

#include "framework/Debug.h"
#include "framework/text_encoding.h"

namespace CryptoUtil {

std::vector<uint8_t> EncodeText(const std::string& text, const std::string& encoding) {
    // The name is matched in lower case, so "UTF-16LE" and "utf-16le" choose the same branch.
    std::string name;
    for (char c : encoding) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "utf-16" || name == "utf-16le" || name == "unicode")
        return textencoding::EncodeUtf16(text, false);
    if (name == "utf-16be") return textencoding::EncodeUtf16(text, true);
    return std::vector<uint8_t>(text.begin(), text.end());
}

int BASE64::encrypt(const std::string& text, std::string& data, const std::string& encoding) {
    return encrypt(EncodeText(text, encoding), data);
}

int BASE64::encrypt(const std::vector<uint8_t>& bytes, std::string& data) {
    // Every started group of 3 bytes gives 4 characters, and the extra one takes the terminating
    // zero that EVP_EncodeBlock writes: 5 bytes reserve 9, and the resize below leaves 8.
    data.assign(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = bytes.empty() ? 0
                                : EVP_EncodeBlock(reinterpret_cast<unsigned char*>(data.data()), bytes.data(),
                                                  static_cast<int>(bytes.size()));
    data.resize(static_cast<size_t>(n));
    return n;
}

int BASE64::decrypt(const std::string& text, std::vector<uint8_t>& data) {
    data.clear();
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.empty()) return 0;
    size_t padding = 0;
    while (padding < clean.size() && padding < 2 && clean[clean.size() - 1 - padding] == '=') ++padding;
    // With no '=' at all, find gives npos, which is never below the length, so the test stays
    // false.
    const bool padInside = clean.find('=') < clean.size() - padding;
    if (clean.size() % 4 != 0 || padInside) {
        Debug::LogError("[BASE64] decrypt error : the text is not Base64");
        return 0;
    }
    std::vector<uint8_t> out(clean.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) {
        Debug::LogError("[BASE64] decrypt error : the text is not Base64");
        return 0;
    }
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives n = 3, and taking off 2 leaves
    // the single real byte.
    out.resize(static_cast<size_t>(n) - padding);
    data = std::move(out);
    return static_cast<int>(data.size());
}

}  // namespace CryptoUtil
