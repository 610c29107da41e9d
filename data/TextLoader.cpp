/*
 * Picks a decoder from the leading bytes, or else from the default encoding, and stores the
 * decoded text for data().
 */
#include "data/TextLoader.h"

#include <exception>

#include "framework/Debug.h"
#include "framework/text_encoding.h"

bool TextLoader::loadData(const std::vector<uint8_t>& bytes) {
    try {
        // The size tests come before each byte is read, so empty or one-byte input goes straight
        // to the default encoding.
        const size_t n = bytes.size();
        std::string text;
        if (n >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
            text = textencoding::DecodeUtf16(bytes, 2, true);
        else if (n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
            text = textencoding::DecodeUtf16(bytes, 2, false);
        else if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
            text = textencoding::DecodeUtf8(bytes, 3);
        else if (_defaultEncoding == kUtf16LittleEndian)
            text = textencoding::DecodeUtf16(bytes, 0, false);
        else
            text = textencoding::DecodeUtf8(bytes, 0);  // UTF-8, which is also the platform default
        // Assigned only once decoding has succeeded; after an exception the previous text stays.
        _data = std::move(text);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[TextLoader] load data error : ") + e.what());
        return false;
    }
}
