#pragma once
// A digest and its upper-case hexadecimal form.
#include <cstdint>
#include <string>
#include <vector>

namespace CryptoUtil {

class Hash {
public:
    virtual ~Hash() = default;
    const std::vector<uint8_t>& hash() const { return _hash; }
    const std::string& hashText() const { return _hashText; }

protected:
    // Keeps the first `length` bytes of `digest`.
    void makeHash(const std::vector<uint8_t>& digest, int length);

    std::vector<uint8_t> _hash;
    std::string _hashText;
};

}  // namespace CryptoUtil
