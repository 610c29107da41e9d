#pragma once
// MD5 (RFC 1321) on the system's libcrypto. Every update extends the input
// since initialize; finalize makes the digest and starts a new input.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/CryptoUtil/Hash.h"

struct evp_md_ctx_st;

namespace CryptoUtil {

class MD5 : public Hash {
public:
    MD5();
    ~MD5() override;
    MD5(const MD5&) = delete;
    MD5& operator=(const MD5&) = delete;

    void initialize();
    void update(const std::string& text, const std::string& encoding);
    void update(const std::vector<uint8_t>& bytes);
    void finalize();

    const std::vector<uint8_t>& digest() const { return _digest; }

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* ctx) const;
    };
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> _md5;
    std::vector<uint8_t> _digest;
};

}  // namespace CryptoUtil
