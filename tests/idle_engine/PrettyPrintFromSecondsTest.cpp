// Durations as the screens show them.
#include <gtest/gtest.h>

#include "idle_engine/PrettyPrintFromSeconds.hpp"

namespace {

using Dovrak::IdleGameEngine::PrettyPrintFromSeconds;
using Dovrak::IdleGameEngine::TypeOfPrint;

struct PrintCase {
    std::int32_t seconds;
    TypeOfPrint type;
    const char* text;
};

class PrettyPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrettyPrint, Writes) {
    const PrintCase& c = GetParam();
    // The seconds are added to the message so that a failing row can be found in the table.
    EXPECT_EQ(PrettyPrintFromSeconds::GetPrettyString(c.seconds, c.type), c.text) << c.seconds;
}

constexpr auto kShort = TypeOfPrint::ShortHand;
constexpr auto kLong = TypeOfPrint::LongHand;
constexpr std::int32_t kDay = 86400;
// Months count as 30 days and a year as twelve of them, 360 days, so calendar lengths play no
// part.
constexpr std::int32_t kMonth = 30 * kDay;
constexpr std::int32_t kYear = 360 * kDay;

// Long texts end in a space and name at most two units. The second appears only past a limit,
// tested on both sides: 16 min but not 15, 13 hrs but not 12, 3 days but not 2, 2 months but not
// 1. A day and 3661 seconds is thus just "1 day ".
INSTANTIATE_TEST_SUITE_P(
    Durations, PrettyPrint,
    ::testing::Values(PrintCase{3725, kShort, "01:02:05"}, PrintCase{36000, kShort, "10:00:00"},
                      PrintCase{3599, kShort, "00:59:59"}, PrintCase{0, kShort, "00:00:00"},
                      PrintCase{360000, kShort, "100:00:00"},  // hours are not capped
                      PrintCase{kDay + 3661, kLong, "1 day "}, PrintCase{3700, kLong, "1 hr "},
                      PrintCase{2 * kDay + 13 * 3600, kLong, "2 days 13 hrs "},
                      PrintCase{2 * kDay + 12 * 3600, kLong, "2 days "},
                      PrintCase{2 * 3600 + 16 * 60, kLong, "2 hrs 16 min "},
                      PrintCase{2 * 3600 + 15 * 60, kLong, "2 hrs "},
                      PrintCase{59 * 60 + 59, kLong, "59 min "}, PrintCase{59, kLong, "59 sec. "},
                      PrintCase{0, kLong, "0 sec. "},
                      PrintCase{kMonth + 3 * kDay, kLong, "1 month 3 days "},
                      PrintCase{2 * kMonth + 2 * kDay, kLong, "2 months "},
                      PrintCase{kYear + 2 * kMonth, kLong, "1 yr 2 months "},
                      PrintCase{2 * kYear + kMonth, kLong, "2 yrs "}));

TEST(PrettyPrintFromSeconds, UnknownTypeGivesEmptyText) {
    // The cast makes a value outside the two named styles; it yields no text instead of falling
    // back to one of them.
    EXPECT_EQ(PrettyPrintFromSeconds::GetPrettyString(100, static_cast<TypeOfPrint>(7)), "");
}

}  // namespace
