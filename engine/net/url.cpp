/*
 * Joins a base, a path and escaped pairs into an address, or the pairs alone into a form body;
 * both go through joinPairs, so they escape by one rule.
 */
#include "engine/net/url.h"

namespace engine {

namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string joinPairs(const QueryPairs& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        // Each pair adds at least its '=', so out is empty only before the first one, even when
        // keys are empty.
        if (!out.empty()) out += '&';
        out += PercentEncode(key);
        out += '=';
        out += PercentEncode(value);
    }
    return out;
}
}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Without the unsigned type a byte from 0x80 up could be negative and index outside kHex.
        // 0xE9 splits into 14 and 9, which gives %E9.
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string BuildUrl(std::string_view base, std::string_view path, const QueryPairs& query) {
    if (base.empty()) return {};
    std::string out(base);
    if (!path.empty()) {
        bool baseSlash = out.back() == '/';
        bool pathSlash = path.front() == '/';
        if (baseSlash && pathSlash)
            path.remove_prefix(1);
        else if (!baseSlash && !pathSlash)
            out += '/';
        out += path;
    }
    if (!query.empty()) {
        out += '?';
        out += joinPairs(query);
    }
    return out;
}

std::string FormEncode(const QueryPairs& fields) {
    return joinPairs(fields);
}

}  // namespace engine
