/*
 * Converts between a count of 100 ns ticks and calendar fields, reads the clock, and writes and
 * parses date text. Calendar dates pass through two opposite integer formulas, daysFromCivil and
 * civilFromDays, while the time of day comes from plain division of the ticks. Parse only splits
 * text and decides the order of its numbers; FromParts then does the range checks. A value holds
 * no time zone, so results of Now and UtcNow look alike and must be kept apart by the caller.
 */
#include "engine/core/datetime.h"

#include <cctype>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/time.h"

namespace engine {
namespace {
constexpr int64_t kTicksPerDay = 86400LL * TimeSpan::TicksPerSecond;
// 719162 days from 0001-01-01 to 1970-01-01, times kTicksPerDay.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t daysFromCivil(int y, int m, int d) {
    // January and February count with the year before, so the leap day ends a year that starts in
    // March and needs no special case.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March. With March as 0, (153 * month + 2) / 5 gives the days before a month:
    // April is 1, and 155 / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // relative to 0000-03-01, shifted below
}
// Works out as 0: 1 January of year 1 is day 306 counted from 1 March of year 0, and the function
// takes 306 off.
const int64_t kDay0 = daysFromCivil(1, 1, 1);

void civilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days + kDay0 + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days passed so far are taken out before dividing by 365. On day 1460, the last of the
    // first four years, this gives 1459 / 365 = 3, where a bare division would already give year
    // 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t yy = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

DateTime fromUnixMicros(int64_t micros) { return DateTime(kUnixEpochTicks + micros * 10); }
}  // namespace

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // No day number fits into 0 days, so a caller testing d against the result refuses a bad month
    // too.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Nothing carries over into the next field: 30 February, hour 24 and second 60 all give nullopt.
std::optional<DateTime> DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int ms) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return std::nullopt;
    int64_t days = daysFromCivil(y, mo, d) - kDay0;
    int64_t ticks = days * kTicksPerDay + (h * 3600LL + mi * 60LL + s) * TimeSpan::TicksPerSecond + ms * 10000LL;
    return DateTime(ticks);
}

DateTime DateTime::UtcNow() { return fromUnixMicros(clock().utcUnixMicros()); }

DateTime DateTime::Now() {
    int64_t micros = clock().utcUnixMicros();
    // The offset is looked up for the same reading it is added to, so a second clock call cannot
    // fall on the other side of an offset change.
    int64_t offset = clock().localOffsetSeconds(micros / 1000000);
    return fromUnixMicros(micros + offset * 1000000);
}

int DateTime::Year() const {
    int y, m, d;
    civilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    civilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    civilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const { return static_cast<int>((ticks_ % kTicksPerDay) / (3600 * TimeSpan::TicksPerSecond)); }
// A day is a whole number of minutes, so the days need not be removed before % 60.
int DateTime::Minute() const { return static_cast<int>((ticks_ / (60 * TimeSpan::TicksPerSecond)) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / 10000) % 1000); }
// Day 0, 1 January of year 1, is a Monday; the + 1 makes Sunday 0.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
int DateTime::DayOfYear() const {
    int y = Year();
    return static_cast<int>(ticks_ / kTicksPerDay - (daysFromCivil(y, 1, 1) - kDay0)) + 1;
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    civilFromDays(ticks_ / kTicksPerDay, y, mo, d);
    int h = Hour(), mi = Minute(), s = Second(), ms = Millisecond();
    std::string out;
    size_t i = 0;
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < f.size() && f[i + n] == c) ++n;
        return n;
    };
    while (i < f.size()) {
        char c = f[i];
        // A field letter takes its whole run as one field, other characters go one at a time.
        // There is no quoting, so these letters cannot be written as plain text.
        size_t n = (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' ||
                    c == 't')
                       ? run(c)
                       : 1;
        switch (c) {
            case 'y': out += n >= 4 ? fmt::D(y, static_cast<int>(n)) : fmt::D(y % 100, static_cast<int>(n)); break;
            case 'M': out += fmt::D(mo, n >= 2 ? 2 : 1); break;
            case 'd': out += fmt::D(d, n >= 2 ? 2 : 1); break;
            case 'H': out += fmt::D(h, n >= 2 ? 2 : 1); break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            case 'h': out += fmt::D(h % 12 == 0 ? 12 : h % 12, n >= 2 ? 2 : 1); break;
            case 'm': out += fmt::D(mi, n >= 2 ? 2 : 1); break;
            case 's': out += fmt::D(s, n >= 2 ? 2 : 1); break;
            case 'f': {
                std::string frac = fmt::D(ms, 3);
                // Cuts digits off and does not round: 987 ms gives "9" for one f. A run longer
                // than three still gives three digits.
                frac.resize(n < 3 ? n : 3);
                out += frac;
                break;
            }
            case 't': out += h < 12 ? "AM" : "PM"; break;
            default: out += c;
        }
        i += n;
    }
    return out;
}

std::string DateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Split into number groups and the separators between them.
    std::vector<int> nums;
    std::vector<char> seps;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        // Each pass must start on a digit, so two separators in a row fail here, as does a group
        // of five digits or more.
        if (i == start || i - start > 4) return std::nullopt;
        auto v = fmt::ParseInt(text.substr(start, i - start));
        if (!v) return std::nullopt;
        nums.push_back(*v);
        size_t sepStart = i;
        skipBlanks();
        if (i >= text.size()) break;
        char c = text[i];
        // Blanks around a mark are swallowed with it; blanks alone become one ' ' separator,
        // whatever their number.
        if (c == '-' || c == '/' || c == ':' || c == 'T' || c == '.') {
            seps.push_back(c);
            ++i;
            skipBlanks();
        } else if (i > sepStart) {
            seps.push_back(' ');
        } else {
            return std::nullopt;
        }
    }
    // Three numbers are a date, five add hour and minute, six add seconds. Each number but the
    // last has left a separator, so seps[0] here and seps[2] below exist.
    if (nums.size() != 3 && nums.size() != 5 && nums.size() != 6) return std::nullopt;
    int y, mo, d;
    // A first number above 31 can be neither month nor day, so it is the year: 2024-03-05 is read
    // year first, 03/05/2024 as 5 March. The year is taken as written, so 3/5/24 means year 24.
    bool isoDate = (seps[0] == '-' || seps[0] == '/') && text.find_first_not_of(" \t") != std::string_view::npos &&
                   nums[0] > 31;
    if (isoDate) {
        y = nums[0], mo = nums[1], d = nums[2];
    } else if (seps[0] == '/' || seps[0] == '-') {
        mo = nums[0], d = nums[1], y = nums[2];
    } else {
        return std::nullopt;
    }
    if (seps.size() >= 2 && seps[1] != seps[0]) return std::nullopt;
    int h = 0, mi = 0, s = 0;
    if (nums.size() >= 5) {
        if (seps[2] != ' ' && seps[2] != 'T') return std::nullopt;
        for (size_t k = 3; k < seps.size(); ++k)
            if (seps[k] != ':') return std::nullopt;
        h = nums[3], mi = nums[4], s = nums.size() == 6 ? nums[5] : 0;
    }
    return FromParts(y, mo, d, h, mi, s);
}

}  // namespace engine
