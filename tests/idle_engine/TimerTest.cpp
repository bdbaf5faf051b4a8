// The date-stamp utility: differences and their text forms.
#include <gtest/gtest.h>

#include "idle_engine/Timer.hpp"
#include "platform/core/Runtime.hpp"

namespace {

using Dovrak::Utilities::Format;
using Dovrak::Utilities::Timer;
using Dovrak::Utilities::TimeSpanType;
using namespace std::chrono_literals;

TEST(Timer, DifferencesAndTheirForms) {
    const Timer::Difference d = 26h + 3min + 4s;
    EXPECT_EQ(Timer::GetDaysPassed(d), 1);
    EXPECT_EQ(Timer::GetHoursPassed(d), 26);
    EXPECT_EQ(Timer::GetMinutesPassed(d), 26 * 60 + 3);
    EXPECT_EQ(Timer::GetSecondsPassed(d), 26 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::ddhhmmss), "01:02:03:04");
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::hhmmss), "26:03:04");
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::mmss), "1563:04");
    EXPECT_EQ(Timer::GetTimeInFormat(d, Format::ss), "93784");
    EXPECT_EQ(Timer::GetTimeInFormat(d, static_cast<Format>(9)), "");
    EXPECT_EQ(Timer::CheckTimespanType(-1s), TimeSpanType::Negative);
    EXPECT_EQ(Timer::CheckTimespanType(0s), TimeSpanType::Positive);
}

TEST(Timer, StampTextDecodesOnTheRuntimeClock) {
    auto clock = std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
    Platform::RuntimeOptions options;
    options.clock = clock;
    Platform::Runtime runtime(options);
    const std::string stamp = Timer::GetCurrentTimeStampString();
    clock->Advance(90min);
    EXPECT_EQ(Timer::GetMinutesPassed(stamp), 90);
    EXPECT_FALSE(Timer::GetDifference("not a stamp").has_value());
    EXPECT_EQ(Timer::GetSecondsPassed("garbage"), 0);
}

}  // namespace
