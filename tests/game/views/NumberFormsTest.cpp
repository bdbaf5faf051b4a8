// The float forms of the screen's labels.
#include <gtest/gtest.h>

#include <string>

#include "game/views/NumberForms.hpp"

namespace {

namespace Forms = Brawnex::Scripts::ViewRelated::NumberForms;

// Runs each number form on a value and compares the exact label text, first for the float forms
// and then for spans of seconds. A row holds the form as a plain function pointer, so one test
// body serves all of them.
struct FormRow {
    std::string (*form)(float);
    float value;
    const char* text;
};

class NumberForm : public ::testing::TestWithParam<FormRow> {};

TEST_P(NumberForm, WritesTheValue) {
    EXPECT_EQ(GetParam().form(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NumberForm,
    ::testing::Values(FormRow{Forms::Hashes, 0, ""}, FormRow{Forms::Hashes, 0.004f, ""},
                      FormRow{Forms::Hashes, 0.5f, ".5"}, FormRow{Forms::Hashes, 2.125f, "2.13"},
                      FormRow{Forms::Hashes, -1.5f, "-1.5"}, FormRow{Forms::Hashes, 12, "12"},
                      FormRow{Forms::TwoDecimals, 0.1f, "0.10"},
                      FormRow{Forms::TwoDecimals, 3, "3.00"},
                      FormRow{Forms::PaddedFourDecimals, 5.5f, "05.5000"},
                      FormRow{Forms::PaddedFourDecimals, 123.25f, "123.2500"},
                      FormRow{Forms::ZeroHashes, 0, "0"}, FormRow{Forms::ZeroHashes, 0.5f, "0.5"},
                      FormRow{Forms::ZeroHashes, 2, "2"}, FormRow{Forms::General, 57.5f, "57.5"},
                      FormRow{Forms::General, 100, "100"}, FormRow{Forms::General, 0, "0"}));

struct DurationRow {
    std::int64_t seconds;
    const char* text;
};
class DurationForm : public ::testing::TestWithParam<DurationRow> {};

TEST_P(DurationForm, SaysTheSpanInWords) {
    EXPECT_EQ(Forms::Duration(GetParam().seconds), GetParam().text);
}

// At most two units are named: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the
// last two are dropped. A negative span reads as zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, DurationForm,
    ::testing::Values(DurationRow{3600, "1 hour"}, DurationRow{7200, "2 hours"},
                      DurationRow{5400, "1 hour 30 minutes"}, DurationRow{1, "1 second"},
                      DurationRow{45, "45 seconds"}, DurationRow{60, "1 minute"},
                      DurationRow{90061, "1 day 1 hour"}, DurationRow{86400 * 3, "3 days"},
                      DurationRow{0, "0 seconds"}, DurationRow{-5, "0 seconds"}));

}  // namespace
