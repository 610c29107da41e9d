#pragma once
// Turns loaded bytes into text. A byte-order mark decides the encoding
// (FE FF big-endian UTF-16, FF FE little-endian UTF-16, EF BB BF UTF-8; the
// mark is dropped); without one the default encoding applies.
#include <string>

#include "data/BaseLoader.h"

class TextLoader : public BaseLoader {
public:
    static constexpr const char* kUtf8 = "utf-8";
    static constexpr const char* kUtf16LittleEndian = "utf-16";
    // The platform's default text encoding.
    static constexpr const char* kPlatformDefault = kUtf8;

    // An empty name means the platform's default encoding.
    explicit TextLoader(std::string encoding)
        : BaseLoader(std::string()),
          _defaultEncoding(encoding.empty() ? kPlatformDefault : std::move(encoding)) {}

    const std::string& data() const { return _data; }
    const std::string& defaultEncoding() const { return _defaultEncoding; }

    bool loadData(const std::vector<uint8_t>& bytes) override;

protected:
    std::string _defaultEncoding;
    std::string _data;
};
