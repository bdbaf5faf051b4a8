// Every label the player sees and every saved amount goes through these texts, so they are
// pinned here: the "#.##" mantissa, the suffixes, the save text and the JSON form.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <string>

#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleCurrencyJson.hpp"

namespace {

using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleCurrencyArgumentError;
using Dovrak::IdleGameEngine::IdleCurrencyFormatError;
using Dovrak::IdleGameEngine::IdleCurrencyOverflow;

// Both the input label and the amount are needed, because the label may describe how the amount
// was reached and is also turned into a test name.
struct TextCase {
    const char* input;  // for the test's name and messages
    IdleCurrency amount;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.input << " -> \"" << c.expected << '"';
}

// Replaces what GoogleTest does not accept in a test name, so "0.5" becomes "0_5". Different
// inputs can end up the same, which is why NameOf puts the index in front.
std::string CaseName(const char* input) {
    std::string name;
    for (const char* p = input; *p != '\0'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

// Works for each case struct here that has an input member. The row "0.5" of the first table, at
// index 4, becomes "n4_0_5".
template <typename Case>
std::string NameOf(const testing::TestParamInfo<Case>& param) {
    return "n" + std::to_string(param.index) + "_" + CaseName(param.param.input);
}

class ShortString : public testing::TestWithParam<TextCase> {};

// The parameter is const, while the text functions rewrite the amount they are called on, so a
// copy is used.
TEST_P(ShortString, Reads) {
    IdleCurrency amount = GetParam().amount;
    EXPECT_EQ(amount.ToShortString("#.##"), GetParam().expected);
}

// Above T the suffixes are two letters counted in base 26 from 1e15: 1e480 is step (480 - 15) / 3
// = 155, or 5 * 26 + 25, hence "fz", the last one before the exponent text takes over. The
// mantissa is first taken to fifteen digits and then rounded half up: 1.005 is slightly less than
// that as a double but still reads 1.01. "#.##" drops the zero before the point, and a raw -250
// reads "0" while a negative amount with a higher exponent keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortString,
    testing::Values(
        TextCase{"0", 0, "0"}, TextCase{"0.0005", IdleCurrency(0.0005), "0"},
        TextCase{"-250", -250, "0"}, TextCase{"0.005", IdleCurrency(0.005), ".01"},
        TextCase{"0.5", IdleCurrency(0.5), ".5"},
        TextCase{"0.05 reached by division", IdleCurrency(5) / 100, ".05"},
        TextCase{"2.0", IdleCurrency(2.0), "2"}, TextCase{"1.5", IdleCurrency(1.5), "1.5"},
        TextCase{"12.345", IdleCurrency(12.345), "12.35"},
        TextCase{"1.005", IdleCurrency(1.005), "1.01"},
        TextCase{"0.995 carries into the units", IdleCurrency(0.995), "1"},
        TextCase{"999", 999, "999"}, TextCase{"1000", 1000, "1K"}, TextCase{"1500", 1500, "1.5K"},
        TextCase{"12345", 12345, "12.35K"}, TextCase{"1234567", 1234567, "1.23M"},
        TextCase{"12345678", 12345678, "12.35M"}, TextCase{"1e9", IdleCurrency(1e9), "1B"},
        TextCase{"1e12", IdleCurrency(1e12), "1T"}, TextCase{"1e15", IdleCurrency(1e15), "1aa"},
        TextCase{"1e18", IdleCurrency(1e18), "1ab"}, TextCase{"3e18", IdleCurrency(3e18), "3ab"},
        TextCase{"1e90", IdleCurrency(0.1, 91), "1az"}, TextCase{"1e93", IdleCurrency(1e93), "1ba"},
        TextCase{"1e171", IdleCurrency(0.1, 172), "1ca"},
        TextCase{"1e480", IdleCurrency(0.1, 481), "1fz"},
        TextCase{"1e483", IdleCurrency(0.1, 484), "1+e483"},
        TextCase{"1.5e483", IdleCurrency(0.15, 484), "1.5+e483"},
        TextCase{"-5000 held as (-0.5, 4)", -IdleCurrency(5000), "-5K"},
        // A tie at the fifteenth digit goes to even, as the C library rounds.
        TextCase{"281474976710656.5", IdleCurrency(281474976710656.5, 0), "281474976710656"},
        TextCase{"281474976710657.5", IdleCurrency(281474976710657.5, 0), "281474976710658"},
        TextCase{"raw 1e20 written out", IdleCurrency(1e20, 0), "100000000000000000000"}),
    NameOf<TextCase>);

class LongString : public testing::TestWithParam<TextCase> {};

TEST_P(LongString, Reads) {
    IdleCurrency amount = GetParam().amount;
    EXPECT_EQ(amount.ToLongString(), GetParam().expected);
}

// The names end at 1e240, far earlier than the letter suffixes of the short form; from 1e243 on
// the text falls back to the exponent form.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongString,
    testing::Values(TextCase{"0", 0, "0"}, TextCase{"999", 999, "999"},
                    TextCase{"1500", 1500, "1.5 Thousand"},
                    TextCase{"2.5e6", 2500000, "2.5 Million"},
                    TextCase{"1e12", IdleCurrency(1e12), "1 Trillion"},
                    TextCase{"1e15", IdleCurrency(1e15), "1 Quadrillion"},
                    TextCase{"1e123", IdleCurrency(0.1, 124), "1 Quadragintillion"},
                    TextCase{"1e153", IdleCurrency(0.1, 154), "1 Quinragintillion"},
                    TextCase{"1e240", IdleCurrency(0.1, 241), "1 Novemseptuagintillion"},
                    TextCase{"1e243", IdleCurrency(0.1, 244), "1+e243"}),
    NameOf<TextCase>);

class ExponentForm : public testing::TestWithParam<TextCase> {};

TEST_P(ExponentForm, Reads) {
    IdleCurrency amount = GetParam().amount;
    EXPECT_EQ(amount.ToExponentForm(), GetParam().expected);
}

// The exponent written is that of the display form, so it moves in steps of three, and it is left
// out when it is 0.
INSTANTIATE_TEST_SUITE_P(Cases, ExponentForm,
                         testing::Values(TextCase{"0", 0, "0"}, TextCase{"999", 999, "999"},
                                         TextCase{"1500", 1500, "1.5+e3"},
                                         TextCase{"1e15", IdleCurrency(1e15), "1+e15"},
                                         TextCase{"1e483", IdleCurrency(0.1, 484), "1+e483"}),
                         NameOf<TextCase>);

// Amounts whose mantissa rounds to 1000 or to nothing, in each text form: the rounding carries
// into the next power of a thousand, and a label never comes out empty.
enum class Form { Short, Long, Exponent };

// The row names the text form to use, so one table can put the same amount through all three of
// them.
struct ShownCase {
    const char* input;
    Form form;
    IdleCurrency amount;
    const char* expected;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.input << " -> \"" << c.expected << '"';
}

class RoundedMantissa : public testing::TestWithParam<ShownCase> {};

TEST_P(RoundedMantissa, CarriesOrShowsZero) {
    IdleCurrency amount = GetParam().amount;
    const std::string text = GetParam().form == Form::Short  ? amount.ToShortString("#.##")
                             : GetParam().form == Form::Long ? amount.ToLongString()
                                                             : amount.ToExponentForm();
    EXPECT_EQ(text, GetParam().expected);
}

// 999999 is about (999.999, 3) and rounds to 1000.00, so it must read "1M" and not "1000K"; 999995
// sits on the half and goes up too. The carry can also leave the suffix table: 999.999 at 480
// becomes 1 at 483, which has no suffix. At the low end 0.00499 rounds to nothing and reads "0",
// while 0.005 in the table above is the first to show ".01".
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundedMantissa,
    testing::Values(
        ShownCase{"short 999999", Form::Short, 999999, "1M"},
        ShownCase{"short 999995", Form::Short, 999995, "1M"},
        ShownCase{"short 999.999", Form::Short, IdleCurrency(999.999), "1K"},
        ShownCase{"short 999.999e9", Form::Short, IdleCurrency(0.999999, 12), "1T"},
        ShownCase{"short 999.999e12", Form::Short, IdleCurrency(0.999999, 15), "1aa"},
        ShownCase{"short 999.999e90", Form::Short, IdleCurrency(0.999999, 93), "1ba"},
        ShownCase{"short 999.999e480", Form::Short, IdleCurrency(0.999999, 483), "1+e483"},
        ShownCase{"short 0.001", Form::Short, IdleCurrency(0.001), "0"},
        ShownCase{"short 0.004", Form::Short, IdleCurrency(0.004), "0"},
        ShownCase{"short 0.00499", Form::Short, IdleCurrency(0.00499), "0"},
        ShownCase{"long 999999", Form::Long, 999999, "1 Million"},
        ShownCase{"long 999.999e12", Form::Long, IdleCurrency(0.999999, 15), "1 Quadrillion"},
        ShownCase{"long 999.999e240", Form::Long, IdleCurrency(0.999999, 243), "1+e243"},
        ShownCase{"long 0.004", Form::Long, IdleCurrency(0.004), "0"},
        ShownCase{"exponent 999999", Form::Exponent, 999999, "1+e6"},
        ShownCase{"exponent 999.999", Form::Exponent, IdleCurrency(999.999), "1+e3"},
        ShownCase{"exponent 0.004", Form::Exponent, IdleCurrency(0.004), "0"}),
    NameOf<ShownCase>);

// The text functions format the amount in place. 12345 starts as (0.12345000000000002, 5) and two
// steps up give the mantissa expected here. A second call finds the display form, takes no step
// and must return the same text.
TEST(IdleCurrencyText, TextFormsLeaveTheVariableInDisplayForm) {
    IdleCurrency amount = 12345;
    const std::string first = amount.ToShortString("#.##");
    EXPECT_EQ(amount.Value, 12.345000000000002);
    EXPECT_EQ(amount.Exp, 3);
    EXPECT_EQ(amount.ToShortString("#.##"), first);
    EXPECT_EQ(amount.Exp, 3);

    IdleCurrency longForm(0.15, 4);
    static_cast<void>(longForm.ToLongString());
    EXPECT_EQ(longForm.Exp, 3);
    IdleCurrency exponentForm(0.15, 4);
    static_cast<void>(exponentForm.ToExponentForm());
    EXPECT_EQ(exponentForm.Exp, 3);

    // The save text keeps the raw fields.
    IdleCurrency saved(0.5, 3);
    // Saving must not format first: the display form of 500 is (500, 0), and writing that would
    // change the stored fields.
    EXPECT_EQ(saved.GetStringForSave(), "0.5,3");
    EXPECT_EQ(saved.Exp, 3);
}

// The pattern has to be checked before formatting; otherwise the amount would be left at exponent
// 3 even though the call failed.
TEST(IdleCurrencyText, OtherPatternsAreRefusedWithoutTouchingTheValue) {
    IdleCurrency amount(0.15, 4);
    EXPECT_THROW(static_cast<void>(amount.ToShortString("0.00")), IdleCurrencyArgumentError);
    EXPECT_EQ(amount.Exp, 4);
}

// The exact two-decimal path against the C library's own correctly rounded 15 digits.
std::string ReferenceMantissa(double v) {
    // Expects a positive v, since a minus sign would shift the digit positions read below. "%.14e"
    // gives one digit, the point and fourteen more, fifteen significant digits in total; dropping
    // the point leaves a plain digit string.
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.14e", v);
    const int exp = std::atoi(std::strchr(scientific, 'e') + 1);
    std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 14);
    // Place the point: pad so that at least three digits follow it.
    const int integerDigits = exp + 1;
    // Below one, zeros go in front so that the integer part is a single 0. For 0.05 the exponent
    // is -2, two zeros are added and the digits read 0 | 0500...
    if (integerDigits <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
    }
    const std::size_t point = static_cast<std::size_t>(integerDigits > 0 ? integerDigits : 1);
    // Ensures that two decimals and the digit that decides the rounding exist, even when the
    // fifteen digits are all in the integer part.
    digits.append(3, '0');
    std::uint64_t hundredths = std::stoull(digits.substr(0, point + 2));
    // Rounds half up on the decimal digits. For 1.005 the first three digits give 100 hundredths,
    // the next is 5, and the result is 101, read as "1.01".
    if (digits[point + 2] >= '5') {
        ++hundredths;
    }
    // Below one the integer part is left out, and zero hundredths give an empty string, which the
    // caller turns into "0".
    std::string text = hundredths >= 100 ? std::to_string(hundredths / 100) : "";
    const auto fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

TEST(IdleCurrencyText, TwoDecimalsMatchTheLibraryRounding) {
    std::mt19937_64 random(1234);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
        // Whole spread of display mantissas, plus values sitting on a midpoint.
        double v = std::pow(10.0, -3.0 + 6.0 * unit(random));
        // Every third value is moved to the middle between two hundredths, such as 1.005, where a
        // small error in the rounding path would show.
        if (i % 3 == 0) {
            v = (std::floor(v * 100) + 0.5) / 100;
        }
        // Raw with exponent 0 and below 1000, so the amount is already in display form and v
        // reaches the rounding unchanged by any step of ten.
        IdleCurrency amount(v, 0);
        if (v < 0.001) {
            continue;
        }
        // A mantissa that rounds to nothing shows "0"; one that rounds to 1000 carries into "K".
        const std::string reference = ReferenceMantissa(v);
        const std::string expected = reference.empty()     ? "0"
                                     : reference == "1000" ? "1K"
                                                           : reference;
        ASSERT_EQ(amount.ToShortString("#.##"), expected) << std::hexfloat << v;
    }
}

TEST(IdleCurrencyText, SaveTextRoundTripsEveryBitPattern) {
    std::mt19937_64 random(42);
    for (int i = 0; i < 100000; ++i) {
        const IdleCurrency amount(std::bit_cast<double>(random()),
                                  static_cast<std::int32_t>(random()));
        // The payload bits of a NaN have no decimal text to come back from, so NaN is left out.
        // Comparing bits for the rest also checks the sign of zero.
        if (std::isnan(amount.Value)) {
            continue;
        }
        IdleCurrency read;
        read.SetValueFromString(amount.GetStringForSave());
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read.Value),
                  std::bit_cast<std::uint64_t>(amount.Value))
            << amount.GetStringForSave();
        ASSERT_EQ(read.Exp, amount.Exp);
    }
}

// The starting exponent of 9 shows what each call writes: a text with one piece resets it to 0,
// spaces around pieces are skipped, and a third piece is ignored.
TEST(IdleCurrencyText, SetValueFromStringReadsPiecesAndStopsAtTheBadOne) {
    IdleCurrency amount(0.7, 9);
    amount.SetValueFromString("0.5");
    EXPECT_EQ(amount.Value, 0.5);
    EXPECT_EQ(amount.Exp, 0);
    amount.SetValueFromString(" 0.25 , -2 ,ignored");
    EXPECT_EQ(amount.Value, 0.25);
    EXPECT_EQ(amount.Exp, -2);
    amount.SetValueFromString("+1E+20,7");
    EXPECT_EQ(amount.Value, 1e20);
    EXPECT_EQ(amount.Exp, 7);

    IdleCurrency failed(0.7, 9);
    EXPECT_THROW(failed.SetValueFromString("abc,3"), IdleCurrencyFormatError);
    EXPECT_EQ(failed.Value, 0.7);
    EXPECT_EQ(failed.Exp, 9);
    // The mantissa is stored before the second piece is read, so a failure there leaves a mixed
    // amount: the new 0.5 with the old exponent 9. A caller that needs the old amount intact has
    // to read into a separate variable.
    EXPECT_THROW(failed.SetValueFromString("0.5,x"), IdleCurrencyFormatError);
    EXPECT_EQ(failed.Value, 0.5);  // read before the bad piece
    EXPECT_EQ(failed.Exp, 9);
    // Empty text and an empty second piece are format errors, as is an exponent with a fraction.
    // Numbers that are well formed but too large raise the overflow error instead.
    EXPECT_THROW(failed.SetValueFromString(""), IdleCurrencyFormatError);
    EXPECT_THROW(failed.SetValueFromString("0.5,"), IdleCurrencyFormatError);
    EXPECT_THROW(failed.SetValueFromString("0.5,3.5"), IdleCurrencyFormatError);
    EXPECT_THROW(failed.SetValueFromString("0.5,99999999999"), IdleCurrencyOverflow);
    EXPECT_THROW(failed.SetValueFromString("1e999"), IdleCurrencyOverflow);
}

TEST(IdleCurrencyJson, WritesValueAndExpAndReadsBackTheSameBits) {
    const nlohmann::json written = IdleCurrency(0.5, 3);
    EXPECT_EQ(written, nlohmann::json::parse(R"({"Value": 0.5, "Exp": 3})"));

    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i) {
        double value = std::bit_cast<double>(random());
        // JSON has no infinity or NaN, and the library writes them as null, so they could not be
        // read back as numbers.
        if (!std::isfinite(value)) {
            continue;
        }
        const IdleCurrency amount(value, static_cast<std::int32_t>(random()));
        const auto read = nlohmann::json::parse(nlohmann::json(amount).dump()).get<IdleCurrency>();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read.Value), std::bit_cast<std::uint64_t>(value))
            << nlohmann::json(amount).dump();
        ASSERT_EQ(read.Exp, amount.Exp);
    }

    // The default json type sorts its keys, so the comparison above says nothing about their
    // order. ordered_json keeps insertion order and pins Value before Exp.
    const auto ordered = nlohmann::ordered_json(IdleCurrency(0.25, 7));
    EXPECT_EQ(ordered.dump(), R"({"Value":0.25,"Exp":7})");
    EXPECT_TRUE(ordered.get<IdleCurrency>().Equals(IdleCurrency(0.25, 7)));
}

// A missing Exp is an error and not a silent 0. Missing keys and wrong types raise the library's
// own exceptions; an exponent above 2147483647 raises the currency's overflow error instead of
// being wrapped into 32 bits.
TEST(IdleCurrencyJson, RefusesIncompleteOrOutOfRangeRecords) {
    EXPECT_THROW(nlohmann::json::parse(R"({"Value": 0.5})").get<IdleCurrency>(),
                 nlohmann::json::out_of_range);
    EXPECT_THROW(nlohmann::json::parse(R"({"Value": "0.5", "Exp": 1})").get<IdleCurrency>(),
                 nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({"Value": 0.5, "Exp": 3000000000})").get<IdleCurrency>(),
                 IdleCurrencyOverflow);
}

}  // namespace
