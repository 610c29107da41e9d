#pragma once
// Number text in the forms the game writes, always with '.' as the decimal
// point, and parsing that never throws and never looks at the locale.
#include <optional>
#include <string>
#include <string_view>

namespace engine::fmt {

std::string D(long long value, int digits);  // "D3": zero padded to at least `digits`
std::string F(double value, int decimals);   // "F2": fixed decimals, rounded to nearest
std::string G7(float value);                 // a float's default text: 7 significant digits
std::string Int(long long value);

// Blanks before and after and a leading sign are accepted; nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
// Decimal or exponent notation, blanks around; '.' only.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine::fmt
