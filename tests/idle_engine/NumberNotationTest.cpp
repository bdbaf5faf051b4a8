// The player's number notations: every form over the magnitudes a label meets, the carry into the
// next power, the small amounts every form writes alike, and the per-thread choice.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/NumberNotation.hpp"

namespace {

using Dovrak::IdleGameEngine::CurrentNumberNotation;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::NumberNotation;
using Dovrak::IdleGameEngine::ScopedNumberNotation;

// The exponent is a 32-bit integer. An amount is built as a mantissa below 1 times a power of ten,
// so 0.5 at this exponent is 5e2147483646: the written exponent is one lower than the one passed
// in.
constexpr std::int32_t kMaxExp = std::numeric_limits<std::int32_t>::max();

// One amount with the text expected from each of the four forms.
struct NotationRow {
    // Only a label for the test's name and its failure output; it is never parsed, so a row like
    // "largest" may hold plain words.
    const char* input;
    // The two-argument constructor takes mantissa and power of ten: IdleCurrency(0.12345, 47) is
    // 1.2345e46.
    IdleCurrency amount;
    const char* suffixes;
    const char* scientific;
    const char* engineering;
    const char* longNames;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NotationRow; otherwise a failing row is printed as raw bytes.
void PrintTo(const NotationRow& row, std::ostream* out) {
    *out << row.input << " -> " << row.suffixes << " / " << row.scientific << " / "
         << row.engineering << " / " << row.longNames;
}

class NotationTable : public testing::TestWithParam<NotationRow> {};

TEST_P(NotationTable, EveryFormReads) {
    const NotationRow& row = GetParam();
    // The row is const, so each call works on its own mutable copy and no form can alter the
    // amount the next one reads. The pattern "#.##" gives at most two decimals and no leading
    // zero, hence ".5".
    const auto written = [&row](NumberNotation notation) {
        IdleCurrency amount = row.amount;
        return ToShortString(amount, "#.##", notation);
    };
    EXPECT_EQ(written(NumberNotation::Suffixes), row.suffixes);
    EXPECT_EQ(written(NumberNotation::Scientific), row.scientific);
    EXPECT_EQ(written(NumberNotation::Engineering), row.engineering);
    EXPECT_EQ(written(NumberNotation::LongNames), row.longNames);
}

// The forms round at different places. 12345 is 1.2345e4 and becomes 1.23 in the scientific form,
// but grouped by thousands it is 12.345 and becomes 12.35. Letter suffixes start at 10^15 with
// "aa" and move on one letter per three powers: 10^45 is ten steps on, "ak", and 10^99 is 28 steps
// on, "bc", so 1e100 reads "10bc".
INSTANTIATE_TEST_SUITE_P(
    Magnitudes, NotationTable,
    testing::Values(
        // Below 1000 every form writes the mantissa alone, as the suffix form always has.
        NotationRow{"0", 0, "0", "0", "0", "0"},
        NotationRow{"0.004", IdleCurrency(0.004), "0", "0", "0", "0"},
        NotationRow{"0.005", IdleCurrency(0.005), ".01", ".01", ".01", ".01"},
        NotationRow{"0.01", IdleCurrency(0.01), ".01", ".01", ".01", ".01"},
        NotationRow{"0.5", IdleCurrency(0.5), ".5", ".5", ".5", ".5"},
        NotationRow{"1", 1, "1", "1", "1", "1"},
        NotationRow{"999.99", IdleCurrency(999.99), "999.99", "999.99", "999.99", "999.99"},
        NotationRow{"-250", -250, "0", "0", "0", "0"},
        // The carry: a mantissa that rounds to 1000 (or to 10 in the scientific form) is 1 of
        // the next power.
        NotationRow{"999.995", IdleCurrency(999.995), "1K", "1e3", "1e3", "1 thousand"},
        NotationRow{"1000", 1000, "1K", "1e3", "1e3", "1 thousand"},
        NotationRow{"9999.5", IdleCurrency(9999.5), "10K", "1e4", "10e3", "10 thousand"},
        NotationRow{"12345", 12345, "12.35K", "1.23e4", "12.35e3", "12.35 thousand"},
        NotationRow{"999995", 999995, "1M", "1e6", "1e6", "1 million"},
        NotationRow{"1e6", IdleCurrency(1e6), "1M", "1e6", "1e6", "1 million"},
        NotationRow{"123456789", 123456789, "123.46M", "1.23e8", "123.46e6", "123.46 million"},
        NotationRow{"4.5e9", IdleCurrency(4.5e9), "4.5B", "4.5e9", "4.5e9", "4.5 billion"},
        NotationRow{"1e15", IdleCurrency(1e15), "1aa", "1e15", "1e15", "1 quadrillion"},
        NotationRow{"1e45", IdleCurrency(0.1, 46), "1ak", "1e45", "1e45", "1 quattuordecillion"},
        NotationRow{"1.2345e46", IdleCurrency(0.12345, 47), "12.35ak", "1.23e46", "12.35e45",
                    "12.35 quattuordecillion"},
        // The last name, its top and the carry past it into the scientific form.
        NotationRow{"1e63", IdleCurrency(0.1, 64), "1aq", "1e63", "1e63", "1 vigintillion"},
        NotationRow{"999.99e63", IdleCurrency(0.99999, 66), "999.99aq", "1e66", "999.99e63",
                    "999.99 vigintillion"},
        NotationRow{"999.995e63", IdleCurrency(0.999995, 66), "1ar", "1e66", "1e66", "1e66"},
        NotationRow{"2.5e66", IdleCurrency(0.25, 67), "2.5ar", "2.5e66", "2.5e66", "2.5e66"},
        NotationRow{"1e100", IdleCurrency(0.1, 101), "10bc", "1e100", "10e99", "1e100"},
        NotationRow{"1.5e483", IdleCurrency(0.15, 484), "1.5+e483", "1.5e483", "1.5e483",
                    "1.5e483"},
        // The largest amounts held, up to just under 10^(2^31 - 1): the exponent stays exact.
        NotationRow{"5e2147483646", IdleCurrency(0.5, kMaxExp), "5+e2147483646", "5e2147483646",
                    "5e2147483646", "5e2147483646"},
        NotationRow{"largest", IdleCurrency(std::nextafter(1.0, 0.0), kMaxExp), "10+e2147483646",
                    "1e2147483647", "10e2147483646", "1e2147483647"},
        // Negative amounts from 1000 up keep their sign in every form.
        NotationRow{"-12345", -IdleCurrency(12345), "-12.35K", "-1.23e4", "-12.35e3",
                    "-12.35 thousand"}),
    [](const testing::TestParamInfo<NotationRow>& row) {
        // GoogleTest wants unique names made of letters, digits and underscores. The index keeps
        // two inputs apart even if their replaced characters match; "0.5" in the fifth row becomes
        // "n4_0_5".
        std::string name = "n" + std::to_string(row.index) + "_";
        for (const char* p = row.param.input; *p != '\0'; ++p) {
            // The cast matters because std::isalnum is undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// "XeY" read back: the mantissa's range and the amount it stands for.
struct Written {
    double mantissa;
    long exponent;
};

// Splits at the first 'e', so "1.23e4" gives 1.23 and 4. The check is an EXPECT because ASSERT
// macros return without a value and do not compile in a function that returns one.
Written ReadBack(const std::string& text) {
    const auto e = text.find('e');
    EXPECT_NE(e, std::string::npos) << text;
    return {std::stod(text.substr(0, e)), std::stol(text.substr(e + 1))};
}

TEST(NumberNotation, ScientificAndEngineeringStandForTheAmountWithinTheirRounding) {
    // A fixed seed repeats the same amounts on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> mantissa(0.1, 1.0);
    // The smallest draw is 0.1 at exponent 4, which is 1000, the first amount written with an 'e'
    // for ReadBack to find. The upper end keeps 10^exponent within the range of a double, about
    // 1.8e308.
    std::uniform_int_distribution<std::int32_t> exponent(4, 300);
    for (int i = 0; i < 2000; ++i) {
        const IdleCurrency amount(mantissa(random), exponent(random));
        // Computed from the fields the amount holds, not from the numbers drawn, so it stays right
        // if the constructor rearranges them.
        const double real = amount.Value * std::pow(10.0, amount.Exp);
        IdleCurrency copy = amount;
        const Written sci = ReadBack(ToShortString(copy, "#.##", NumberNotation::Scientific));
        EXPECT_GE(sci.mantissa, 1);
        // Catches a missing carry: a mantissa of 9.996 rounds to 10 and has to be written as 1 of
        // the next power.
        EXPECT_LT(sci.mantissa, 10);
        // Two decimals leave an error of up to 0.005 on a mantissa of at least 1, so the ratio is
        // off by at most 0.005; the extra 0.0001 absorbs floating-point error.
        EXPECT_NEAR(sci.mantissa * std::pow(10.0, sci.exponent) / real, 1, 0.0051);
        const Written eng = ReadBack(ToShortString(copy, "#.##", NumberNotation::Engineering));
        EXPECT_GE(eng.mantissa, 1);
        EXPECT_LT(eng.mantissa, 1000);
        EXPECT_EQ(eng.exponent % 3, 0);
        EXPECT_NEAR(eng.mantissa * std::pow(10.0, eng.exponent) / real, 1, 0.0051);
    }
}

TEST(NumberNotation, TheOneArgumentFormFollowsTheThreadsChoiceAndOnlyItsOwn) {
    EXPECT_EQ(CurrentNumberNotation(), NumberNotation::Suffixes);
    IdleCurrency amount = 12345;
    {
        // The choice lasts as long as this object, so it needs a name; an unnamed temporary would
        // end at its semicolon.
        const ScopedNumberNotation scientific(NumberNotation::Scientific);
        EXPECT_EQ(amount.ToShortString("#.##"), "1.23e4");
        // Another thread runs another game: it keeps its own, default choice.
        std::string there;
        std::thread other([&there] {
            IdleCurrency same = 12345;
            there = same.ToShortString("#.##");
        });
        // Joining first makes it valid to read the string the other thread wrote.
        other.join();
        EXPECT_EQ(there, "12.35K");
        {
            const ScopedNumberNotation names(NumberNotation::LongNames);
            EXPECT_EQ(amount.ToShortString("#.##"), "12.35 thousand");
        }
        // The inner scope gives back the choice it found, Scientific, rather than the default.
        EXPECT_EQ(amount.ToShortString("#.##"), "1.23e4");
    }
    EXPECT_EQ(amount.ToShortString("#.##"), "12.35K");
}

}  // namespace
