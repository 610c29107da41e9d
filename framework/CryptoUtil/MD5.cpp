/*
 * Feeds input piecewise into a libcrypto digest context and publishes the result as raw bytes and,
 * through makeHash, as hexadecimal text. A null context means set-up failed; update and finalize
 * then try initialize once more before going on.
 */
#include "framework/CryptoUtil/MD5.h"

#include <openssl/evp.h>

#include "framework/CryptoUtil/BASE64.h"
#include "framework/Debug.h"

namespace CryptoUtil {

void MD5::ContextDeleter::operator()(evp_md_ctx_st* ctx) const {
    EVP_MD_CTX_free(ctx);
}

MD5::MD5() {
    initialize();
}
MD5::~MD5() = default;

void MD5::initialize() {
    _digest.clear();
    _md5.reset(EVP_MD_CTX_new());
    if (!_md5 || EVP_DigestInit_ex(_md5.get(), EVP_md5(), nullptr) != 1) {
        Debug::LogError("[MD5] initialize error : no MD5 digest engine");
        _md5.reset();
    }
}

void MD5::update(const std::string& text, const std::string& encoding) {
    update(EncodeText(text, encoding));
}

void MD5::update(const std::vector<uint8_t>& bytes) {
    if (!_md5) initialize();
    if (_md5 && !bytes.empty()) EVP_DigestUpdate(_md5.get(), bytes.data(), bytes.size());
}

void MD5::finalize() {
    if (!_md5) initialize();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (_md5 && EVP_DigestFinal_ex(_md5.get(), out, &n) == 1) _digest.assign(out, out + n);
    // An MD5 digest is 16 bytes, so nothing is cut off; an empty one gives empty text.
    makeHash(_digest, 16);
    // A new input starts; the digest stays readable until then.
    std::vector<uint8_t> keep = _digest;
    // initialize clears _digest, hence the copy taken before and put back after.
    initialize();
    _digest = std::move(keep);
}

}  // namespace CryptoUtil
