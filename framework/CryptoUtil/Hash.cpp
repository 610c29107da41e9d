/*
 * Cuts a digest to a wanted length and rebuilds its hexadecimal text in step.
 */
#include "framework/CryptoUtil/Hash.h"

#include <algorithm>

namespace CryptoUtil {

void Hash::makeHash(const std::vector<uint8_t>& digest, int length) {
    // A negative length counts as 0, and a digest shorter than asked is kept whole.
    const size_t n = std::min(digest.size(), static_cast<size_t>(std::max(length, 0)));
    _hash.assign(digest.begin(), digest.begin() + static_cast<long>(n));
    static constexpr char kHex[] = "0123456789ABCDEF";
    _hashText.clear();
    for (uint8_t b : _hash) {
        _hashText += kHex[b >> 4];
        _hashText += kHex[b & 0x0F];
    }
}

}  // namespace CryptoUtil
