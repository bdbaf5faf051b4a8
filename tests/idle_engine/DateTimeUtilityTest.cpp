// Seconds since a stored date text, on a fake clock, across day, month and year ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "idle_engine/DateTimeUtility.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace {

using Dovrak::IdleGameEngine::DateTimeUtility;

// Measures how DateTimeUtility turns stored date texts into elapsed seconds and clock readings
// into texts. Tables of cases pair a stored text with the reading of a FakeClock, first in the
// zone of the process and then in Berlin, where daylight saving makes wall time and real time
// differ. Later tests cover years the text cannot hold, texts that are no date, and the calls that
// take their clock from the runtime. At builds the readings and dereferences the conversion
// unchecked, so it must be given dates that exist.
Platform::LocalTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return *Platform::FromCivil({y, mo, d, h, mi, s, ms});
}

// The expected seconds run from the stored text to now, so they are negative when the stored date
// lies ahead. The name becomes part of the test's name, so it must be unique in its table and use
// only letters, digits and underscores.
struct ElapsedCase {
    const char* name;
    const char* stored;
    Platform::LocalTime now;
    std::int32_t seconds;
};

class EvaluateSeconds : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(EvaluateSeconds, MeasuresFromTheStoredText) {
    const ElapsedCase& c = GetParam();
    const Platform::FakeClock clock(c.now);
    EXPECT_EQ(DateTimeUtility::EvaluateSeconds(clock, c.stored), c.seconds);
}

// From 28 February to 1 March is two days in 2028, with the 29th between, and one day in 2027.
// This fixture sets no zone, so a new row should not span a change of clocks where the tests may
// run.
INSTANTIATE_TEST_SUITE_P(
    Dates, EvaluateSeconds,
    ::testing::Values(
        ElapsedCase{"AcrossMidnight", "12/23/2026 23:59:50", At(2026, 12, 24, 0, 0, 5), 15},
        ElapsedCase{"AcrossMonthEnd", "04/30/2026 23:00:00", At(2026, 5, 1, 1, 0, 0), 7200},
        ElapsedCase{"AcrossYearEnd", "12/31/2026 23:59:59", At(2027, 1, 1, 0, 0, 0), 1},
        ElapsedCase{"LeapDay", "02/28/2028 12:00:00", At(2028, 3, 1, 12, 0, 0), 2 * 86400},
        ElapsedCase{"NoLeapDay", "02/28/2027 12:00:00", At(2027, 3, 1, 12, 0, 0), 86400},
        ElapsedCase{"ThirtyDays", "11/23/2026 09:00:00", At(2026, 12, 23, 9, 0, 0), 30 * 86400},
        // A clock moved back makes the stored date lie in the future.
        ElapsedCase{"Future", "12/23/2026 10:00:00", At(2026, 12, 23, 9, 0, 0), -3600},
        // Parts of a second are dropped, toward zero.
        ElapsedCase{"Fraction", "12/23/2026 09:00:00", At(2026, 12, 23, 9, 0, 1, 999), 1},
        ElapsedCase{"ShortFields", "1/2/2026 3:04:05", At(2026, 1, 2, 3, 5, 5), 60}),
    [](const auto& row) { return std::string(row.param.name); });

// The stored texts are local times; a zone with daylight-saving time moves
// the clock an hour at the changes. Berlin in 2026: 02:00 became 03:00 on
// 29 March, and 03:00 became 02:00 again on 25 October.
class BerlinZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked first because the C library may quietly fall back to UTC for a zone it cannot
        // find, and the cases would then fail with puzzling hour differences.
        ASSERT_TRUE(std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
            << "the time-zone data is missing: install tzdata (scripts/setup)";
        if (const char* tz = std::getenv("TZ")) {
            // The value is copied because the pointer from getenv may no longer hold after setenv.
            saved_ = tz;
        }
        setenv("TZ", "Europe/Berlin", 1);
        // Changing the variable alone does not make the C library read the zone again; tzset does,
        // here and after the restore.
        tzset();
    }
    void TearDown() override {
        // An unset TZ and an empty one mean different zones, so the optional keeps them apart and
        // an unset variable is removed again.
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

// BerlinZone already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InBerlin : public BerlinZone, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(InBerlin, MeasuresRealTimeAcrossTheChanges) {
    const ElapsedCase& c = GetParam();
    const Platform::FakeClock clock(c.now);
    EXPECT_EQ(DateTimeUtility::EvaluateSeconds(clock, c.stored), c.seconds);
}

// In spring, 01:30 to 03:30 is one real hour because 02:00 to 03:00 is skipped, and the day has 23
// hours. In autumn a stored time in the repeated hour counts as the first pass and a later reading
// as the second: 02:40 to 02:10 is 20 minutes to the end of the first pass and 10 into the second,
// 1800 seconds.
INSTANTIATE_TEST_SUITE_P(
    DaylightSaving, InBerlin,
    ::testing::Values(
        ElapsedCase{"SpringHour", "03/29/2026 01:30:00", At(2026, 3, 29, 3, 30, 0), 3600},
        ElapsedCase{"SpringDay", "03/28/2026 12:00:00", At(2026, 3, 29, 12, 0, 0), 23 * 3600},
        // Left in the first pass of the repeated hour, back in its second.
        ElapsedCase{"AutumnRepeatedHour", "10/25/2026 02:30:00", At(2026, 10, 25, 2, 30, 0), 3600},
        ElapsedCase{"AutumnIntoTheRepeat", "10/25/2026 02:40:00", At(2026, 10, 25, 2, 10, 0), 1800},
        ElapsedCase{"AutumnAcross", "10/25/2026 01:30:00", At(2026, 10, 25, 3, 30, 0), 3 * 3600},
        ElapsedCase{"AutumnDay", "10/24/2026 12:00:00", At(2026, 10, 25, 12, 0, 0), 25 * 3600}),
    [](const auto& row) { return std::string(row.param.name); });

// A clock moved on by real time, as the headless driver's background and
// clock moves do, reads the wall clock of the zone after the change.
TEST_F(BerlinZone, AClockMovedAnHourOverTheSpringChangeReadsTwoHoursLater) {
    Platform::FakeClock clock(At(2026, 3, 29, 1, 30, 0));
    clock.Advance(std::chrono::hours(1));
    // The wall clock shows two hours more, since 02:30 does not exist that day, but the elapsed
    // time must still be the one hour that passed.
    EXPECT_EQ(DateTimeUtility::ToDateText(clock.Now()), "03/29/2026 03:30:00");
    EXPECT_EQ(DateTimeUtility::EvaluateSeconds(clock, "03/29/2026 01:30:00"), 3600);
}

// A clock beyond the four digits of year in the text: the stamp keeps the
// nearest second they hold, and reads back.
struct OutOfRangeStamp {
    const char* name;
    Platform::LocalTime time;
    const char* expected;
};

class StampRange : public ::testing::TestWithParam<OutOfRangeStamp> {};

TEST_P(StampRange, StaysParseable) {
    const OutOfRangeStamp& row = GetParam();
    const std::string text = DateTimeUtility::ToDateText(row.time);
    EXPECT_EQ(text, row.expected);
    EXPECT_TRUE(DateTimeUtility::ParseDateText(text).has_value()) << text;
}

// The limits are the last second of 9999 and the first of year 1. One second past the upper limit
// is enough to be held back, and year -5 is raised to the lower one.
INSTANTIATE_TEST_SUITE_P(
    Years, StampRange,
    ::testing::Values(
        OutOfRangeStamp{"OneSecondPast9999", At(9999, 12, 31, 23, 59, 59) + std::chrono::seconds(1),
                        "12/31/9999 23:59:59"},
        OutOfRangeStamp{"Year12000", At(12000, 6, 1, 0, 0, 0), "12/31/9999 23:59:59"},
        OutOfRangeStamp{"BeforeYearOne", At(-5, 1, 1, 0, 0, 0), "01/01/0001 00:00:00"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DateTimeUtility, AClockPastTheLastSecondKeepsStampingIt) {
    // The test keeps its own pointer to the clock it gives the runtime, so it can move the time
    // the runtime reads.
    auto clock = std::make_shared<Platform::FakeClock>(At(9999, 12, 31, 23, 59, 59));
    Platform::RuntimeOptions options;
    options.clock = clock;
    Platform::Runtime runtime(options);
    const std::string stamp = DateTimeUtility::NowText();
    clock->Advance(std::chrono::seconds(30));
    EXPECT_EQ(DateTimeUtility::NowText(), "12/31/9999 23:59:59");
    // Only the text is held at the limit. The clock reading itself runs on, so 30 seconds after
    // the stamp still count as 30.
    EXPECT_EQ(DateTimeUtility::EvaluateSeconds(stamp), 30);
}

TEST(DateTimeUtility, TextThatIsNotADateCountsAsNoTimeAndIsLogged) {
    const Platform::FakeClock clock(At(2026, 12, 23, 9, 0, 0));
    std::vector<std::string> errors;
    // The sink counts messages of any level, so a text that logged twice would fail the count
    // below as surely as one that logged nothing. Each message is copied because the view may not
    // outlive the call.
    Platform::ScopedLogSink sink(
        [&](Platform::LogLevel, std::string_view m) { errors.emplace_back(m); });
    // The fields are checked against the calendar, so month 13, 30 February and hour 24 are
    // refused. A one-digit day or month is accepted elsewhere, but a two-digit year is not, nor is
    // anything after the seconds.
    for (const char* bad : {"", "yesterday", "13/01/2026 00:00:00", "02/30/2026 10:00:00",
                            "12/23/2026 24:00:00", "12/23/26 10:00:00", "12/23/2026 10:00:00 x"}) {
        EXPECT_EQ(DateTimeUtility::EvaluateSeconds(clock, bad), 0) << bad;
    }
    EXPECT_EQ(errors.size(), 7u);
}

TEST(DateTimeUtility, DateTextRoundTrips) {
    const auto t = At(2026, 3, 4, 5, 6, 7);
    EXPECT_EQ(DateTimeUtility::ToDateText(t), "03/04/2026 05:06:07");
    EXPECT_EQ(DateTimeUtility::ParseDateText("03/04/2026 05:06:07"), t);
    // The 900 milliseconds are dropped; rounding up would move the stamp to the next day.
    EXPECT_EQ(DateTimeUtility::ToDateText(At(2026, 12, 23, 23, 59, 59, 900)),
              "12/23/2026 23:59:59");
}

TEST(DateTimeUtility, UsesTheCurrentRuntimeClock) {
    auto clock = std::make_shared<Platform::FakeClock>(At(2026, 12, 23, 9, 0, 0));
    Platform::RuntimeOptions options;
    options.clock = clock;
    // The calls without a clock argument use this runtime's clock, so it must exist before them.
    Platform::Runtime runtime(options);
    EXPECT_EQ(DateTimeUtility::NowText(), "12/23/2026 09:00:00");
    clock->Advance(std::chrono::hours(3));
    EXPECT_EQ(DateTimeUtility::EvaluateSeconds("12/23/2026 09:00:00"), 3 * 3600);
}

}  // namespace
