// The float forms of the screen's labels.
#include <gtest/gtest.h>

#include <string>

#include "game/views/NumberForms.hpp"

namespace {

namespace Forms = Brawnex::Scripts::ViewRelated::NumberForms;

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

}  // namespace
