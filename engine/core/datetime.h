#pragma once
// Calendar dates and spans in 100 ns ticks since 0001-01-01 00:00:00, read
// through the clock seam, and the text forms the game writes and reads. No
// text here ever depends on the process locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
    int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    // Whole components, truncated toward zero like the engine's spans.
    int Days() const { return static_cast<int>(ticks_ / (86400 * TicksPerSecond)); }
    int Hours() const { return static_cast<int>((ticks_ / (3600 * TicksPerSecond)) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / (60 * TicksPerSecond)) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // Out-of-range fields give nullopt.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static DateTime Now();     // local time from the clock seam
    static DateTime UtcNow();  // UTC from the clock seam
    static DateTime Today() { return Now().Date(); }

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;
    DateTime Date() const;
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    DateTime AddSeconds(double s) const { return DateTime(ticks_ + TimeSpan::FromSeconds(s).Ticks()); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
    DateTime Add(TimeSpan s) const { return DateTime(ticks_ + s.Ticks()); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    auto operator<=>(const DateTime&) const = default;

    // Custom format: yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff, tt;
    // other characters are copied. "yyyy-MM-dd   HH:mm:ss" is the game's stamp.
    std::string ToString(std::string_view format) const;
    // The general date text: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // General date text: "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss" (any
    // run of blanks, or 'T', between date and time), "yyyy/M/d H:m:s", or a
    // date alone. Anything else is absent.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
