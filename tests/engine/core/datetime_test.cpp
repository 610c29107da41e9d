// Dates and number text under a comma-decimal locale in the environment: the
// game's own text forms must not change.
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// Checks number and date text while a German locale is set in the environment and the process,
// with the numeric category put back to C. SetUp also installs a ManualClock, which the tests move
// by hand to get known dates. TearDown resets the process locale and removes the clock.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        setenv("LANG", "de_DE.UTF-8", 1);
        // Even if something did take the locale from the environment, our text must not move.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        // Must follow the LC_ALL call, which sets this category too.
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        setClock(&clock);
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        // The clock is a member of the fixture, so the engine has to let go of it before the
        // fixture is destroyed.
        setClock(nullptr);
    }
    ManualClock clock;
};

TEST_F(CommaLocale, NumberFormats) {
    // The width is a minimum number of digits: 1234 is not cut, and the minus sign of -0005 is not
    // counted.
    EXPECT_EQ(fmt::D(7, 3), "007");
    EXPECT_EQ(fmt::D(1234, 3), "1234");
    EXPECT_EQ(fmt::D(-5, 4), "-0005");
    EXPECT_EQ(fmt::F(3.14159, 2), "3.14");
    // A tie goes to the even digit, so 2.5 gives 2. Below, -0.001 rounds to zero and loses its
    // sign.
    EXPECT_EQ(fmt::F(2.5, 0), "2");
    EXPECT_EQ(fmt::F(-0.001, 2), "0.00");
    EXPECT_EQ(fmt::G7(0.1f), "0.1");
    EXPECT_EQ(fmt::G7(1.f / 3.f), "0.3333333");
    EXPECT_EQ(fmt::G7(123456789.f), "1.234568E+08");
    EXPECT_EQ(fmt::G7(-2.f), "-2");
}

TEST_F(CommaLocale, ParsingNeverThrowsNorReadsTheLocale) {
    EXPECT_EQ(fmt::ParseInt(" 5 "), 5);
    EXPECT_EQ(fmt::ParseInt("+12"), 12);
    EXPECT_EQ(fmt::ParseInt("-3"), -3);
    EXPECT_FALSE(fmt::ParseInt("5x"));
    EXPECT_FALSE(fmt::ParseInt(""));
    // Too large for a 32-bit int: the result is empty, not wrapped or clamped.
    EXPECT_FALSE(fmt::ParseInt("99999999999"));
    EXPECT_EQ(fmt::ParseDouble("1.5"), 1.5);
    EXPECT_FALSE(fmt::ParseDouble("1,5"));
    EXPECT_EQ(fmt::ParseDouble(" -2e3 "), -2000.0);
}

TEST_F(CommaLocale, DateStampFormats) {
    auto d = DateTime::FromParts(2027, 3, 9, 7, 5, 4);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToString("yyyy-MM-dd   HH:mm:ss"), "2027-03-09   07:05:04");
    // Single letters give no leading zero, and case matters: M is the month, m the minute.
    EXPECT_EQ(d->ToString("yyyy#M#d#m#s"), "2027#3#9#5#4");
    EXPECT_EQ(d->ToString(), "03/09/2027 07:05:04");
    auto back = DateTime::Parse(d->ToString());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *d);
    auto stamp = DateTime::Parse("2027-03-09   07:05:04");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(*stamp, *d);
    EXPECT_FALSE(DateTime::Parse("not a date"));
    // A day the month lacks is refused, not rolled over into March.
    EXPECT_FALSE(DateTime::Parse("2027-02-30 10:00:00"));
    EXPECT_FALSE(DateTime::Parse(""));
}

TEST_F(CommaLocale, TicksSpansAndTheClockSeam) {
    EXPECT_EQ(DateTime::FromParts(1, 1, 1)->Ticks(), 0);
    // Ticks are 100 ns units since year 1: 719162 days * 864000000000.
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->Ticks(), 621355968000000000LL);
    DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Year(), 2027);
    EXPECT_EQ(now.Month(), 1);
    EXPECT_EQ(now.Day(), 1);
    EXPECT_EQ(now.Hour(), 12);
    // The manual clock starts at 12:00 UTC on 1 January 2027, so 13 hours back is 23:00 on 31
    // December 2026.
    clock.setLocalOffsetSeconds(-13 * 3600);
    EXPECT_EQ(DateTime::Now().Day(), 31);  // a day earlier in the local calendar
    EXPECT_EQ(DateTime::Now().Year(), 2026);
    clock.advance(86400 * 1.5);
    TimeSpan span = DateTime::UtcNow() - now;
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129600.0);
    // 129600 s is 36 hours: Days takes 1, and Hours holds the remaining 12, not 36.
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 12);
    EXPECT_EQ(DateTime::FromParts(2024, 2, 29)->DayOfYear(), 60);
    EXPECT_EQ(DateTime::FromParts(2027, 1, 1)->DayOfWeek(), 5);  // a Friday
}

}  // namespace
