// Wall-clock time: the fake clock that only moves when told to, and the
// conversion between local time and calendar fields, which refuses impossible
// dates.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>

#include "TestComponents.hpp"
#include "platform/core/Clock.hpp"

namespace {

using namespace std::chrono_literals;
using Platform::CivilTime;
using Platform::FromCivil;
using Platform::ToCivil;
using TestSupport::RowName;

// Checks the fake clock and the two-way conversion between local time and calendar fields.
// FromCivil gives an optional that is empty for impossible dates, and ToCivil goes back from a
// time to its fields. Fields turns a CivilTime into a tuple so that all seven fields are compared
// at once, and Text writes one out for failure messages. The tables cover dates that must survive
// the round trip and dates that must be refused.
auto Fields(const CivilTime& c) {
    return std::tuple(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
}

std::string Text(const CivilTime& c) {
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
           " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
           std::to_string(c.second) + "." + std::to_string(c.millisecond);
}

TEST(FakeClock, MovesOnlyWhenToldTo) {
    // Dereferenced without a check, which is valid only because this date exists.
    const Platform::LocalTime start = *FromCivil({2024, 2, 28, 23, 30, 0, 0});
    Platform::FakeClock fake(start);
    // Read through the base class, as code that is handed a Clock would do.
    const Platform::Clock& clock = fake;
    EXPECT_EQ(clock.Now(), start);
    // A second reading gives the same time, so reading does not move the clock.
    EXPECT_EQ(clock.Now(), start);

    // 2024 is a leap year, so an hour after 23:30 on 28 February is 00:30 on the 29th, not on 1
    // March.
    fake.Advance(1h);
    EXPECT_EQ(Fields(ToCivil(clock.Now())), Fields({2024, 2, 29, 0, 30, 0, 0}));
    fake.Advance(24h + 1500ms);
    EXPECT_EQ(Fields(ToCivil(clock.Now())), Fields({2024, 3, 1, 0, 30, 1, 500}));
    // Steps may be negative: two days back from 1 March lead over the 29th to 28 February, with
    // the 1.5 s added before still there.
    fake.Advance(-48h);
    EXPECT_EQ(Fields(ToCivil(clock.Now())), Fields({2024, 2, 28, 0, 30, 1, 500}));

    const Platform::LocalTime later = *FromCivil({2031, 1, 1, 8, 0, 0, 0});
    fake.Set(later);
    EXPECT_EQ(clock.Now(), later);
}

TEST(CivilTime, CountsFromTheEpoch) {
    EXPECT_EQ(FromCivil({1970, 1, 1, 0, 0, 0, 0})->time_since_epoch().count(), 0);
    // One day is 86,400,000 ms, and the last field adds 1.
    EXPECT_EQ(FromCivil({1970, 1, 2, 0, 0, 0, 1})->time_since_epoch().count(), 86'400'001);
    // 30 years of 365 days and 7 leap days make 10,957 days up to 2000; January and the 29 days of
    // February add 60.
    EXPECT_EQ(FromCivil({2000, 3, 1, 0, 0, 0, 0})->time_since_epoch(), 11'017 * 24h);
    // Times before 1970 are negative, and the last millisecond of 1969 is -1.
    EXPECT_EQ(FromCivil({1969, 12, 31, 23, 59, 59, 999})->time_since_epoch().count(), -1);
}

class CivilRoundTrip : public ::testing::TestWithParam<CivilTime> {};

TEST_P(CivilRoundTrip, GivesBackTheSameFields) {
    const CivilTime& c = GetParam();
    const auto t = FromCivil(c);
    // Must stop the test on failure, since the next line dereferences the result.
    ASSERT_TRUE(t.has_value()) << Text(c);
    EXPECT_EQ(Fields(ToCivil(*t)), Fields(c)) << Text(c);
}

// The 1969 row needs rounding down to the day: -1 ms belongs to the day before the epoch, while
// division towards zero would put it on 1 January 1970. 2000 has a 29 February as a multiple of
// 400; 2100 has none.
INSTANTIATE_TEST_SUITE_P(
    Dates, CivilRoundTrip,
    ::testing::Values(CivilTime{1970, 1, 1, 0, 0, 0, 0}, CivilTime{1969, 12, 31, 23, 59, 59, 999},
                      CivilTime{1999, 12, 31, 23, 59, 59, 999}, CivilTime{2000, 2, 29, 12, 0, 0, 0},
                      CivilTime{2024, 2, 29, 12, 34, 56, 789}, CivilTime{2026, 12, 23, 9, 0, 0, 1},
                      CivilTime{2100, 3, 1, 0, 0, 0, 0}));

struct ImpossibleRow {
    const char* name;
    CivilTime civil;
};

void PrintTo(const ImpossibleRow& row, std::ostream* os) {
    *os << row.name;
}

class ImpossibleDates : public ::testing::TestWithParam<ImpossibleRow> {};

TEST_P(ImpossibleDates, AreRefused) {
    EXPECT_FALSE(FromCivil(GetParam().civil).has_value()) << Text(GetParam().civil);
}

// Cut to 8 bits, 257 becomes 1, and cut to 16 bits, 67560 becomes 2024, so each of the last three
// rows would pass as 1 January 2024. 1900 is no leap year, being a multiple of 100 but not of 400.
INSTANTIATE_TEST_SUITE_P(
    Rows, ImpossibleDates,
    ::testing::Values(ImpossibleRow{"April31", {2024, 4, 31, 0, 0, 0, 0}},
                      ImpossibleRow{"February29OfANonLeapYear", {2023, 2, 29, 0, 0, 0, 0}},
                      ImpossibleRow{"February29OfACentury", {1900, 2, 29, 0, 0, 0, 0}},
                      ImpossibleRow{"February30", {2024, 2, 30, 0, 0, 0, 0}},
                      ImpossibleRow{"Month0", {2024, 0, 1, 0, 0, 0, 0}},
                      ImpossibleRow{"Month13", {2024, 13, 1, 0, 0, 0, 0}},
                      ImpossibleRow{"Day0", {2024, 1, 0, 0, 0, 0, 0}},
                      ImpossibleRow{"Day32", {2024, 1, 32, 0, 0, 0, 0}},
                      ImpossibleRow{"Hour24", {2024, 1, 1, 24, 0, 0, 0}},
                      ImpossibleRow{"Minute60", {2024, 1, 1, 0, 60, 0, 0}},
                      ImpossibleRow{"Second60", {2024, 1, 1, 0, 0, 60, 0}},
                      ImpossibleRow{"Millisecond1000", {2024, 1, 1, 0, 0, 0, 1000}},
                      ImpossibleRow{"NegativeHour", {2024, 1, 1, -1, 0, 0, 0}},
                      ImpossibleRow{"NegativeMillisecond", {2024, 1, 1, 0, 0, 0, -1}},
                      // Past the range of the calendar types' own fields, so a
                      // narrowing conversion cannot turn them into a valid date.
                      ImpossibleRow{"Day257", {2024, 1, 257, 0, 0, 0, 0}},
                      ImpossibleRow{"Month257", {2024, 257, 1, 0, 0, 0, 0}},
                      ImpossibleRow{"Year67560", {67560, 1, 1, 0, 0, 0, 0}}),
    RowName{});

}  // namespace
