// The date-stamp utility: differences and their text forms.
#include <gtest/gtest.h>

#include <limits>

#include "idle_engine/Timer.hpp"
#include "platform/core/Runtime.hpp"

namespace {

using Dovrak::Utilities::Format;
using Dovrak::Utilities::Timer;
using Dovrak::Utilities::TimeSpanType;
using namespace std::chrono_literals;

// Checks how a time difference is measured, turned into whole units or text, and kept within 64
// bits. The differences are either given directly, taken between two times, or taken from a stamp
// text to the present. The last kind gets the present from the Runtime, so those tests build one
// on a fake clock before calling Timer.
TEST(Timer, DifferencesAndTheirForms) {
    const Timer::Difference d = 26h + 3min + 4s;
    EXPECT_EQ(Timer::GetDaysPassed(d), 1);
    EXPECT_EQ(Timer::GetHoursPassed(d), 26);
    // Each count is the whole difference in that unit, not the field left over from larger ones:
    // 26 h 3 min is 1563 minutes, not 3.
    EXPECT_EQ(Timer::GetMinutesPassed(d), 26 * 60 + 3);
    EXPECT_EQ(Timer::GetSecondsPassed(d), 26 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::ddhhmmss), "01:02:03:04");
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::hhmmss), "26:03:04");
    // The first field of a format takes up everything above it without wrapping: 26 hours become
    // 01:02 with a day field, but 1563 minutes without an hour field.
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::mmss), "1563:04");
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::ss), "93784");
    EXPECT_EQ(Timer::GetTimeInFormat(d, static_cast<Format>(9)), "");
    EXPECT_EQ(Timer::CheckTimespanType(-1s), TimeSpanType::Negative);
    // Zero counts as positive; there is no separate answer for no difference.
    EXPECT_EQ(Timer::CheckTimespanType(0s), TimeSpanType::Positive);
}

TEST(Timer, StampTextDecodesOnTheRuntimeClock) {
    auto clock = std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
    Platform::RuntimeOptions options;
    options.clock = clock;
    // Timer is given no clock in its calls, so the Runtime must exist before the stamp is made.
    Platform::Runtime runtime(options);
    const std::string stamp = Timer::GetCurrentTimeStampString();
    clock->Advance(90min);
    EXPECT_EQ(Timer::GetMinutesPassed(stamp), 90);
    EXPECT_FALSE(Timer::GetDifference("not a stamp").has_value());
    // Unreadable text gives 0 here, the same as a stamp made just now; only GetDifference tells
    // the two apart.
    EXPECT_EQ(Timer::GetSecondsPassed("garbage"), 0);
}

// Stamps far in the past: the difference is clamped to 64 bits of
// milliseconds instead of wrapping round to the other sign.
struct FarApart {
    const char* name;
    const char* stamp;
};

class TimerFarApart : public ::testing::TestWithParam<FarApart> {};

TEST_P(TimerFarApart, KeepsTheSignOfTheDifference) {
    const FarApart& row = GetParam();
    // The fake clock stands in 2026, some 1.8e12 ms after 1970.
    auto clock = std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
    Platform::RuntimeOptions options;
    options.clock = clock;
    Platform::Runtime runtime(options);
    const auto d = Timer::GetDifference(row.stamp);
    // A clamped difference is still a value; an empty result is for text that cannot be read.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(Timer::CheckTimespanType(*d), TimeSpanType::Positive);
    EXPECT_GT(Timer::GetSecondsPassed(row.stamp), 0);
}

// Both rows overflow: even the second leaves only about 3.7e10 ms below the 64-bit maximum, far
// less than the 1.8e12 ms the clock adds.
INSTANTIATE_TEST_SUITE_P(Stamps, TimerFarApart,
                         ::testing::Values(FarApart{"LowestStamp", "-9223372036854775808"},
                                           FarApart{"NearTheLowest", "-9223372000000000000"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Timer, DifferenceOfTwoTimesFarApartIsClamped) {
    const Platform::LocalTime lowest{Timer::Difference{std::numeric_limits<std::int64_t>::min()}};
    const Platform::LocalTime highest{Timer::Difference{std::numeric_limits<std::int64_t>::max()}};
    // The result is the first time minus the second. Here it would be 2^64 - 1 ms, about twice
    // what the signed type can hold.
    EXPECT_EQ(Timer::GetDifference(highest, lowest).count(),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Timer::GetDifference(lowest, highest).count(),
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
