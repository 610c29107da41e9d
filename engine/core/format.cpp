/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale. ParseInt narrows what ParseLong reads, and the parsers share one pattern: trim, drop a
 * plus sign, then demand that the whole rest is used up.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::fmt {
namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::string Int(long long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string D(long long value, int digits) {
    bool neg = value < 0;
    // Negating as unsigned also works for the lowest long long, whose positive counterpart does
    // not fit the signed type.
    unsigned long long mag = neg ? 0ULL - static_cast<unsigned long long>(value) : value;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, mag);
    std::string s(buf, r.ptr);
    // The sign is not counted as a digit, so D(-5, 3) is "-005". Longer numbers are never cut.
    if (static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
    return neg ? "-" + s : s;
}

std::string F(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // Reached when the text does not fit buf, which takes a very large number of decimals.
    if (r.ec != std::errc()) return "0";
    std::string s(buf, r.ptr);
    // "-0.00" reads as "0.00", as the game expects.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string G7(float value) {
    // Handled first because to_chars would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string s(buf, r.ptr);
    // 1e10 comes out of to_chars as "1e+10" and is returned as "1E+10".
    for (char& c : s)
        if (c == 'e') c = 'E';
    if (s == "-0") return "0";
    return s;
}

std::optional<long long> ParseLong(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The pointer test refuses trailing text such as "12x"; a number too large for the type sets
    // ec.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<int> ParseInt(std::string_view text) {
    auto v = ParseLong(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace engine::fmt
