// Pins IdleCurrency's arithmetic, ordering and conversions to the bit: saved amounts and labels
// depend on results built by single steps of ten, so a formula that rounds differently fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <unordered_set>

#include "idle_engine/IdleCurrency.hpp"

namespace {

using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleCurrencyArgumentError;
using Dovrak::IdleGameEngine::IdleCurrencyBoxed;
using Dovrak::IdleGameEngine::IdleCurrencyDivideByZero;
using Dovrak::IdleGameEngine::IdleCurrencyOverflow;

// Which conversions are implicit is part of the type's contract: integers and bool convert
// silently, floating point only on request, nothing converts back silently.
static_assert(std::is_convertible_v<int, IdleCurrency>);
static_assert(std::is_convertible_v<unsigned long long, IdleCurrency>);
static_assert(std::is_convertible_v<char16_t, IdleCurrency>);
static_assert(std::is_convertible_v<bool, IdleCurrency>);
static_assert(!std::is_convertible_v<double, IdleCurrency>);
static_assert(!std::is_convertible_v<float, IdleCurrency>);
static_assert(!std::is_convertible_v<const char*, IdleCurrency>);
// is_constructible_v asks for direct initialisation, the form static_cast uses, so it also accepts
// explicit constructors and conversion operators. Read with the failing is_convertible_v checks,
// it proves that a conversion exists and has to be spelled out.
static_assert(std::is_constructible_v<IdleCurrency, double>);
static_assert(std::is_constructible_v<IdleCurrency, float>);
static_assert(!std::is_convertible_v<IdleCurrency, double>);
static_assert(!std::is_convertible_v<IdleCurrency, int>);
static_assert(std::is_constructible_v<double, IdleCurrency>);
static_assert(std::is_constructible_v<std::uint8_t, IdleCurrency>);
// Fixes the memory layout: the eight-byte mantissa first and the exponent directly behind it.
// Swapping the fields or putting something ahead of them stops the build.
static_assert(offsetof(IdleCurrency, Value) == 0 && offsetof(IdleCurrency, Exp) == 8);

// Holds when both operand orders compile. What the sum returns is left open here, because a bare
// expression in a requires block is checked for validity alone.
template <typename T>
concept AddsWith = requires(IdleCurrency a, T b) {
    a + b;
    b + a;
};
static_assert(AddsWith<float> && AddsWith<int> && AddsWith<long> && AddsWith<std::size_t>);
static_assert(!AddsWith<double>);  // a double literal would be narrowed to float unseen

// The ends of the range of Exp, used below to push a product or a rescaling past 32 bits on either
// side.
constexpr std::int32_t kMaxExp = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinExp = std::numeric_limits<std::int32_t>::min();

// Exact bits, so that 0.12345000000000002 is not taken for 0.12345 (and -0 not for 0).
testing::AssertionResult HasFields(IdleCurrency actual, double value, std::int32_t exp) {
    // The type's own == would not do here: it treats two forms of one amount, such as (0.1, 4) and
    // (1.0, 3), as equal, while these tests must tell them apart.
    if (std::bit_cast<std::uint64_t>(actual.Value) == std::bit_cast<std::uint64_t>(value) &&
        actual.Exp == exp) {
        return testing::AssertionSuccess();
    }
    // The two-argument constructor keeps its pair as given, so the message shows the expected
    // fields and not a normalised version of them.
    return testing::AssertionFailure()
           << "got " << actual << ", expected " << IdleCurrency(value, exp);
}

// Normal form is a mantissa in [0.1, 1), so 500 is (0.5, 3). Zero has to be exactly (0.0, 0): a
// leftover exponent or a negative zero fails, and so does a negative mantissa.
bool IsNormalOrZero(IdleCurrency x) {
    return (x.Value >= 0.1 && x.Value < 1) || HasFields(x, 0.0, 0);
}

// Display form groups exponents by thousands: 12345 is about (12.345, 3), while (0.5, 3) fails
// because 500 belongs at (500, 0). At exponent 0 the mantissa has no lower bound, since amounts
// below one, such as 0.05, stay there instead of taking a negative exponent.
bool IsDisplayForm(IdleCurrency x) {
    return (x.Exp == 0 && x.Value < 1000) ||
           (x.Exp >= 3 && x.Exp % 3 == 0 && x.Value >= 1 && x.Value < 1000);
}

// The amount is built by a function, not stored. A table at namespace scope is initialised before
// main, where an exception would end the program; called through make, the same exception is
// reported against the test that asked for it.
struct FieldsCase {
    const char* name;
    IdleCurrency (*make)();
    double value;
    std::int32_t exp;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldsCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const FieldsCase& c, std::ostream* out) {
    *out << c.name;
}

// Positive values of one or more are divided by ten until they drop below one, and the exponent
// counts the steps: 42 becomes 4.2, then 0.42000000000000004 with exponent 2. Values below one,
// negatives included, take no step, so -250 keeps exponent 0. A bool skips the steps too: true is
// (1, 0), while the integer 1 would be (0.1, 1).
TEST(IdleCurrencyConstruction, EveryPlainTypeNormalisesByStepsOfTen) {
    const FieldsCase cases[] = {
        {"double 5", [] { return IdleCurrency(5.0); }, 0.5, 1},
        {"double 1", [] { return IdleCurrency(1.0); }, 0.1, 1},
        {"double 1000", [] { return IdleCurrency(1000.0); }, 0.1, 4},
        // 12345 / 1e5 would give 0.12345; five single divisions give this.
        {"double 12345", [] { return IdleCurrency(12345.0); }, 0.12345000000000002, 5},
        {"double 0.5 stays below one", [] { return IdleCurrency(0.5); }, 0.5, 0},
        {"double -250 stays as it is", [] { return IdleCurrency(-250.0); }, -250.0, 0},
        {"double 0", [] { return IdleCurrency(0.0); }, 0.0, 0},
        {"float 2.5", [] { return IdleCurrency(2.5F); }, 0.25, 1},
        {"float 0.1 widened exactly", [] { return IdleCurrency(0.1F); }, double{0.1F}, 0},
        {"int 42", [] { return IdleCurrency(42); }, 0.42000000000000004, 2},
        {"int -5", [] { return IdleCurrency(-5); }, -5.0, 0},
        {"uint8 200", [] { return IdleCurrency(std::uint8_t{200}); }, 0.2, 3},
        {"uint16 65535", [] { return IdleCurrency(std::uint16_t{65535}); }, 0.65534999999999999, 5},
        {"uint64 max", [] { return IdleCurrency(std::numeric_limits<std::uint64_t>::max()); },
         0.18446744073709553, 20},
        {"char 'A'", [] { return IdleCurrency('A'); }, 0.65, 2},
        {"implicit from int",
         [] {
             // Copy initialisation compiles only with an implicit constructor; the parenthesised
             // rows would pass with an explicit one as well.
             IdleCurrency x = 42;
             return x;
         },
         0.42000000000000004, 2},
        {"bool true is (1, 0)", [] { return IdleCurrency(true); }, 1.0, 0},
        {"bool false", [] { return IdleCurrency(false); }, 0.0, 0},
        {"raw pair kept as given", [] { return IdleCurrency(5000.0, 0); }, 5000.0, 0},
    };
    for (const FieldsCase& c : cases) {
        EXPECT_TRUE(HasFields(c.make(), c.value, c.exp)) << c.name;
    }
}

// Infinity divided by ten is still infinity, so a loop that waits for a value below one would not
// end. Negative infinity is below one from the start, takes no step and is kept with exponent 0.
TEST(IdleCurrencyConstruction, InfinityIsRefusedRatherThanDividedForever) {
    EXPECT_THROW(IdleCurrency(std::numeric_limits<double>::infinity()), IdleCurrencyOverflow);
    EXPECT_THROW(IdleCurrency(std::numeric_limits<float>::infinity()), IdleCurrencyOverflow);
    EXPECT_TRUE(HasFields(IdleCurrency(-std::numeric_limits<double>::infinity()),
                          -std::numeric_limits<double>::infinity(), 0));
}

// The instantiated suite runs under the name Cases/IdleCurrencyArithmetic, so the plain TEST
// blocks further down that use the bare name form a suite of their own.
class IdleCurrencyArithmetic : public testing::TestWithParam<FieldsCase> {};

TEST_P(IdleCurrencyArithmetic, GivesTheseFields) {
    EXPECT_TRUE(HasFields(GetParam().make(), GetParam().value, GetParam().exp));
}

const FieldsCase kArithmeticCases[] = {
    {"5 - 7 is zero, never negative", [] { return IdleCurrency(5) - IdleCurrency(7); }, 0.0, 0},
    {"7 - 7", [] { return IdleCurrency::Subtract(7, 7); }, 0.0, 0},
    {"gap of 17 keeps the larger operand",
     [] { return IdleCurrency(0.5, 20) + IdleCurrency(0.9, 3); }, 0.5, 20},
    {"gap of 17, larger operand on the right",
     [] { return IdleCurrency::Add(IdleCurrency(0.9, 3), IdleCurrency(0.5, 20)); }, 0.5, 20},
    {"gap of 16 still adds", [] { return IdleCurrency(0.5, 19) + IdleCurrency(0.9, 3); },
     0.50000000000000011, 19},
    {"999 + 1 carries", [] { return IdleCurrency(999) + IdleCurrency(1); }, 0.1, 4},
    {"500 + integer -5", [] { return IdleCurrency(500) + -5; }, 0.495, 3},
    {"500 + integer 0", [] { return IdleCurrency(500) + 0; }, 0.5, 3},
    {"float 0.5 enters as (0.5, 0)", [] { return IdleCurrency(500) * 0.5F; }, 0.25, 3},
    {"float 2.5 enters as (0.25, 1)", [] { return IdleCurrency(500) * 2.5F; }, 0.125, 4},
    {"float on the left", [] { return 2.5F * IdleCurrency(500); }, 0.125, 4},
    {"integer minus amount", [] { return 10 - IdleCurrency(3); }, 0.70000000000000007, 1},
    {"amount minus integer", [] { return IdleCurrency(10) - 3; }, 0.70000000000000007, 1},
    {"amount minus float", [] { return IdleCurrency(10) - 3.0F; }, 0.70000000000000007, 1},
    {"negative factor gives zero", [] { return IdleCurrency::Multiply(500, -2); }, 0.0, 0},
    {"product beyond any double", [] { return IdleCurrency(0.5, 300) * IdleCurrency(0.5, 300); },
     0.25, 600},
    {"500 / 25", [] { return IdleCurrency(500) / IdleCurrency(25); }, 0.2, 2},
    {"5 / 100 reaches a negative exponent", [] { return IdleCurrency::Divide(5, 100); }, 0.5, -1},
    {"1 / float 4", [] { return IdleCurrency(1) / 4.0F; }, 0.25, 0},
    {"integer / amount, 0.1 / 0.3", [] { return 1 / IdleCurrency(3); }, 0.33333333333333337, 0},
    // Several steps: 12345 -> 0.12345000000000002, as construction, not 12345 / 1e5.
    {"raw sum normalised step by step",
     [] { return IdleCurrency(12345.0, 0) + IdleCurrency(0.0, 0); }, 0.12345000000000002, 5},
    {"compound assignment",
     [] {
         IdleCurrency x = 999;
         x += 1;
         // The sum before this has carried to (0.1, 4). Multiplying by (0.2, 1) gives
         // 0.020000000000000004 at exponent 5, and one step of ten back up into normal form gives
         // the expected last bits at exponent 4.
         x *= 2;
         return x;
     },
     0.20000000000000004, 4},
    // The larger operand is kept whole, but a kept negative amount must still become zero.
    {"small minus huge is zero", [] { return IdleCurrency(5) - IdleCurrency(0.5, 20); }, 0.0, 0},
    {"huge negative plus small is zero", [] { return -IdleCurrency(0.5, 20) + IdleCurrency(5); },
     0.0, 0},
    {"exponent below 32 bits is zero",
     [] { return IdleCurrency(0.5, kMinExp + 1) * IdleCurrency(0.5, -5); }, 0.0, 0},
};

// GoogleTest accepts letters, digits and underscores in parameter names and aborts on duplicates.
// No index is added here, so two rows whose names differ just in punctuation would clash: "7 - 7"
// becomes "7___7".
INSTANTIATE_TEST_SUITE_P(Cases, IdleCurrencyArithmetic, testing::ValuesIn(kArithmeticCases),
                         [](const testing::TestParamInfo<FieldsCase>& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 // isalnum is undefined for negative arguments other than EOF,
                                 // which a plain char can produce where it is signed; hence the
                                 // cast.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Unary minus, Abs and ToAbs return a new amount and leave x at 500, which the later Sign check
// relies on. Negation is also a way to hold a negative normalised amount, since subtraction stops
// at zero.
TEST(IdleCurrencyArithmetic, SignOperationsKeepTheExponent) {
    IdleCurrency x = 500;
    EXPECT_TRUE(HasFields(-x, -0.5, 3));
    EXPECT_TRUE(HasFields(+x, 0.5, 3));
    EXPECT_TRUE(HasFields(IdleCurrency::Abs(-x), 0.5, 3));
    EXPECT_TRUE(HasFields((-x).ToAbs(), 0.5, 3));
    EXPECT_EQ((-x).Sign(), -1);
    EXPECT_EQ(x.Sign(), 1);
    EXPECT_EQ(IdleCurrency().Sign(), 0);
    // Changes x in place, unlike the operators above, so it comes last.
    x.Negate();
    EXPECT_TRUE(HasFields(x, -0.5, 3));
}

// The cast to void marks each result as deliberately dropped. A divisor counts as zero when its
// amount is zero, whatever its exponent, so (0.0, 7) is refused like plain 0.
TEST(IdleCurrencyArithmetic, FailuresRaiseTheirOwnExceptions) {
    EXPECT_THROW(static_cast<void>(IdleCurrency(5) / IdleCurrency(0)), IdleCurrencyDivideByZero);
    EXPECT_THROW(static_cast<void>(IdleCurrency(5) / 0), IdleCurrencyDivideByZero);
    EXPECT_THROW(static_cast<void>(IdleCurrency(5) / IdleCurrency(0.0, 7)),
                 IdleCurrencyDivideByZero);
    // Compares equal to zero: its display form underflows.
    EXPECT_THROW(static_cast<void>(IdleCurrency(5) / IdleCurrency(0.5, -400)),
                 IdleCurrencyDivideByZero);
    // The contrast to -400 above: 0.5 at -300 is 5e-301, which a double still holds, whereas
    // 5e-401 lies below the smallest subnormal, about 4.9e-324, and becomes zero.
    EXPECT_NO_THROW(static_cast<void>(IdleCurrency(5) / IdleCurrency(0.5, -300)));

    // The mantissas multiply to 0.25 and need no carry, so the failure comes from the exponent
    // sum, kMaxExp + 5. The opposite end behaves differently: an exponent below 32 bits gives
    // zero, as the table above pins.
    EXPECT_THROW(static_cast<void>(IdleCurrency(0.5, kMaxExp) * IdleCurrency(0.5, 5)),
                 IdleCurrencyOverflow);
    // Both exponents are 0, so the raw mantissas are added as they are; 2e308 is beyond the
    // largest double, about 1.8e308.
    EXPECT_THROW(static_cast<void>(IdleCurrency(1e308, 0) + IdleCurrency(1e308, 0)),
                 IdleCurrencyOverflow);
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand. Catching it as
    // std::domain_error also pins the base class that callers may rely on.
    try {
        static_cast<void>(IdleCurrency(1) / IdleCurrency());
        ADD_FAILURE() << "no exception";
    } catch (const std::domain_error& error) {
        EXPECT_NE(std::string(error.what()).find("zero"), std::string::npos) << error.what();
    }
}

struct FormatCase {
    const char* name;
    IdleCurrency input;
    double value;
    std::int32_t exp;
};

// Format moves the mantissa by single steps of ten until the exponent fits the display form.
// (0.123456, 6) needs three multiplications to reach exponent 3, and their rounding leaves
// 123.45599999999999. Negative amounts are grouped in the same way, and an amount already in form
// takes no step at all.
TEST(IdleCurrencyFormat, GivesTheDisplayForm) {
    const FormatCase cases[] = {
        {"999", IdleCurrency(0.999, 3), 999.0, 0},
        {"1000", IdleCurrency(0.1, 4), 1.0, 3},
        {"123456, three single steps", IdleCurrency(0.123456, 6), 123.45599999999999, 3},
        {"1234567", IdleCurrency(0.1234567, 7), 1.234567, 6},
        {"0.05", IdleCurrency(0.5, -1), 0.050000000000000003, 0},
        {"-5000", IdleCurrency(-0.5, 4), -5.0, 3},
        {"-500", IdleCurrency(-0.5, 3), -500.0, 0},
        {"display form kept", IdleCurrency(12.5, 6), 12.5, 6},
        // Rescaling this one would move its last bits (to ...093).
        {"display form kept to the bit", IdleCurrency(14.999403262635091, 24), 14.999403262635091,
         24},
    };
    for (const FormatCase& c : cases) {
        // Format rewrites the amount it is called on and the row is const, so a copy is formatted.
        IdleCurrency x = c.input;
        x.Format();
        EXPECT_TRUE(HasFields(x, c.value, c.exp)) << c.name;
    }
    // Bringing 5000 below 1000 means raising the exponent, and here there is no room left above
    // it.
    IdleCurrency huge(5000.0, kMaxExp);
    EXPECT_THROW(huge.Format(), IdleCurrencyOverflow);
}

// Rows may give plain integers, which convert implicitly. The expected result is the exact -1, 0
// or 1 that Compare returns, not just its sign.
struct OrderCase {
    const char* name;
    IdleCurrency left;
    IdleCurrency right;
    int expected;
};

// Equality here means equal amounts, not equal fields: -IdleCurrency(5000) is (-0.5, 4) and
// IdleCurrency(-5000.0) stays (-5000, 0), yet they must tie. Sign comes before exponent, so 5 is
// above a negative amount of any size.
TEST(IdleCurrencyOrdering, CompareAndEveryOperatorAgree) {
    const OrderCase cases[] = {
        {"0.05 above zero", IdleCurrency(0.5, -1), IdleCurrency(), 1},
        {"raw (5000, 0) is out of form and orders below 5000", IdleCurrency(5000.0, 0),
         IdleCurrency(0.5, 4), -1},
        {"999 below 1000", 999, 1000, -1},
        {"1000 in two forms", IdleCurrency(0.1, 4), IdleCurrency(1.0, 3), 0},
        {"1000 from a plain number", 1000, IdleCurrency(1.0, 3), 0},
        {"zero above negative", 0, -5, 1},
        {"zero below positive", 0, 5, -1},
        {"raw zeros", IdleCurrency(0.0, 5), IdleCurrency(), 0},
        {"positive above a huge negative", 5, -IdleCurrency(0.5, 20), 1},
        {"exponent decides first", IdleCurrency(0.5, 20), IdleCurrency(0.9, 19), 1},
        {"mantissa decides within a suffix", IdleCurrency(0.12, 5), IdleCurrency(0.13, 5), -1},
        {"-1 above -2", -1, -2, 1},
        {"-5000 in two forms", -IdleCurrency(5000), IdleCurrency(-5000.0), 0},
        {"-6000 below -5000", -IdleCurrency(6000), IdleCurrency(-5000.0), -1},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IdleCurrency a = c.left;
        const IdleCurrency b = c.right;
        EXPECT_EQ(IdleCurrency::Compare(a, b), c.expected);
        // Swapping the operands has to flip the sign exactly; an order that broke this could not
        // be used for sorting.
        EXPECT_EQ(IdleCurrency::Compare(b, a), -c.expected);
        EXPECT_EQ(a.CompareTo(b), c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a != b, c.expected != 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a > b, c.expected > 0);
        EXPECT_EQ(a <= b, c.expected <= 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
    }
}

// A box may hold an amount or a plain number, which is converted by its type before comparing: 'A'
// counts as 65 and so lies above five. The boxed true is (1, 0) while the integer 1 is (0.1, 1),
// and they still tie. An empty box or a text raises an error instead of being given a place in the
// order.
TEST(IdleCurrencyOrdering, BoxedValuesConvertAsConstructionDoes) {
    const IdleCurrency five = 5;
    EXPECT_EQ(IdleCurrency::Compare(five, IdleCurrencyBoxed{five}), 0);
    EXPECT_EQ(IdleCurrency::Compare(five, IdleCurrencyBoxed{5}), 0);
    EXPECT_EQ(IdleCurrency::Compare(five, IdleCurrencyBoxed{5.0}), 0);
    EXPECT_EQ(IdleCurrency::Compare(five, IdleCurrencyBoxed{4.5F}), 1);
    EXPECT_EQ(IdleCurrency::Compare(five, IdleCurrencyBoxed{std::uint64_t{1} << 40}), -1);
    EXPECT_EQ(IdleCurrency::Compare(1, IdleCurrencyBoxed{true}), 0);
    EXPECT_EQ(IdleCurrency::Compare(five, IdleCurrencyBoxed{'A'}), -1);
    EXPECT_THROW(static_cast<void>(IdleCurrency::Compare(five, IdleCurrencyBoxed{})),
                 IdleCurrencyArgumentError);
    EXPECT_THROW(static_cast<void>(IdleCurrency::Compare(five, IdleCurrencyBoxed{"5"})),
                 IdleCurrencyArgumentError);
}

// Both amounts are 1000, so == holds, but Equals compares the stored fields and tells (0.1, 4)
// from (1.0, 3). The hash goes with Equals: equal fields must give equal hashes.
TEST(IdleCurrencyEquality, EqualsComparesFieldsAndHashFollowsIt) {
    const IdleCurrency normal(0.1, 4);
    const IdleCurrency display(1.0, 3);
    EXPECT_TRUE(normal == display);
    EXPECT_FALSE(normal.Equals(display));
    EXPECT_TRUE(normal.Equals(IdleCurrency(1000)));
    EXPECT_EQ(std::hash<IdleCurrency>{}(normal), std::hash<IdleCurrency>{}(IdleCurrency(1000)));

    // The default key comparison would use ==, under which two equal keys may hash differently,
    // and an unordered_set does not allow that. With EqualFields the two forms of 1000 are
    // separate keys, and the third insertion repeats the first, which leaves two.
    std::unordered_set<IdleCurrency, std::hash<IdleCurrency>, IdleCurrency::EqualFields> keys;
    keys.insert(normal);
    keys.insert(display);
    keys.insert(IdleCurrency(1000));
    EXPECT_EQ(keys.size(), 2U);
}

// Explicit conversions throw when the amount is outside the target type. 999 at exponent 306 is
// 9.99e308, above the largest double, and 500 at 36 is 5e38, above the largest float, about
// 3.4e38. A zero mantissa is zero at any exponent.
TEST(IdleCurrencyConversion, PlainNumbersHaveTheirBounds) {
    EXPECT_EQ(static_cast<double>(IdleCurrency(0.5, 3)), 500.0);
    EXPECT_EQ(static_cast<double>(IdleCurrency(0.0, 400)), 0.0);
    EXPECT_EQ(static_cast<double>(IdleCurrency(0.5, -1)), 0.05);
    EXPECT_EQ(static_cast<double>(IdleCurrency(0.5, 307)), 5e306);
    EXPECT_THROW(static_cast<void>(static_cast<double>(IdleCurrency(999.0, 306))),
                 IdleCurrencyOverflow);

    EXPECT_EQ(static_cast<float>(IdleCurrency(0.5, 3)), 500.0F);
    EXPECT_THROW(static_cast<void>(static_cast<float>(IdleCurrency(500.0, 36))),
                 IdleCurrencyOverflow);

    // Bounds on raw (x, 0) pairs, whose RealValue is x itself.
    auto raw = [](double x) { return IdleCurrency(x, 0); };
    EXPECT_EQ(static_cast<std::uint8_t>(raw(255.0)), 255);
    EXPECT_THROW(static_cast<void>(static_cast<std::uint8_t>(raw(256.0))), IdleCurrencyOverflow);
    // The bound is checked before the fraction is dropped: -0.5 would truncate to 0, and
    // 2147483647.5 below would truncate to the largest int32, yet both are refused.
    EXPECT_THROW(static_cast<void>(static_cast<std::uint8_t>(raw(-0.5))), IdleCurrencyOverflow);
    EXPECT_EQ(static_cast<std::int16_t>(raw(-32768.0)), -32768);
    EXPECT_THROW(static_cast<void>(static_cast<std::int16_t>(raw(32768.0))), IdleCurrencyOverflow);
    EXPECT_EQ(static_cast<char16_t>(raw(65535.0)), u'\xFFFF');
    EXPECT_EQ(static_cast<std::int32_t>(raw(2147483647.0)), 2147483647);
    EXPECT_THROW(static_cast<void>(static_cast<std::int32_t>(raw(2147483647.5))),
                 IdleCurrencyOverflow);
    EXPECT_EQ(static_cast<std::uint32_t>(raw(4294967295.0)), 4294967295U);
    // -2^63 is exactly representable as a double and is the smallest int64, so the lower bound is
    // inclusive.
    EXPECT_EQ(static_cast<std::int64_t>(raw(-9223372036854775808.0)),
              std::numeric_limits<std::int64_t>::min());
    // 2^63 and 2^64 do not fit: the bounds are exclusive for 64-bit types.
    EXPECT_THROW(static_cast<void>(static_cast<std::int64_t>(raw(9223372036854775808.0))),
                 IdleCurrencyOverflow);
    // This is 2^64 - 2048, the largest double below 2^64, and thus the highest raw value that can
    // pass.
    EXPECT_EQ(static_cast<std::uint64_t>(raw(18446744073709549568.0)), 18446744073709549568ULL);
    EXPECT_THROW(static_cast<void>(static_cast<std::uint64_t>(raw(18446744073709551616.0))),
                 IdleCurrencyOverflow);
    EXPECT_THROW(static_cast<void>(static_cast<std::int32_t>(IdleCurrency(0.5, 400))),
                 IdleCurrencyOverflow);
    // Fractions are cut toward zero on both sides. 2.9 is too far from 3 to count as rounding
    // noise, unlike the 13.999999999999998 that comes back as 14 further down.
    EXPECT_EQ(static_cast<int>(raw(2.9)), 2);
    EXPECT_EQ(static_cast<int>(raw(-2.9)), -2);

    // Truth depends on the mantissa alone: a leftover exponent does not make zero true, and 0.0005
    // is true although it would truncate to 0 as an integer.
    EXPECT_FALSE(static_cast<bool>(IdleCurrency(0.0, 5)));
    EXPECT_TRUE(static_cast<bool>(IdleCurrency(0.5, -3)));
}

// Amounts near the top of a plain type's range, held with an exponent past the largest power
// of ten that type holds, still convert.
struct NearTheTop {
    // The size of expected decides which conversion a row tests, so a row for float must stay
    // within float's range.
    const char* name;
    IdleCurrency amount;
    double expected;
};

class ConversionNearTheTop : public testing::TestWithParam<NearTheTop> {};

// Values above the largest float go through double and RealValue, which must agree; the rest go
// through float, where EXPECT_FLOAT_EQ allows four units in the last place.
TEST_P(ConversionNearTheTop, FitsWithoutOverflow) {
    const NearTheTop& c = GetParam();
    if (c.expected > static_cast<double>(std::numeric_limits<float>::max())) {
        // The steps of ten that normalise an amount leave a few ulps of noise.
        EXPECT_NEAR(static_cast<double>(c.amount), c.expected, c.expected * 1e-14);
        EXPECT_NEAR(c.amount.RealValue(), c.expected, c.expected * 1e-14);
    } else {
        EXPECT_FLOAT_EQ(static_cast<float>(c.amount), static_cast<float>(c.expected));
    }
}

// 1.7e308 is held as about (0.17, 309) and 3e38 as (0.3, 39). Neither 1e309 as a double nor 1e39
// as a float is finite, so multiplying the mantissa by the whole power of ten at once would
// overflow although the amount fits. These names reach GoogleTest unchanged and must consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionNearTheTop,
    testing::Values(NearTheTop{"Double5e307", IdleCurrency(5e307), 5e307},
                    NearTheTop{"Double1_7e308", IdleCurrency(1.7e308), 1.7e308},
                    NearTheTop{"DoubleTinyMantissa", IdleCurrency(0.001, 310), 1e307},
                    NearTheTop{"Float1e37", IdleCurrency(0.1, 38), 1e37},
                    NearTheTop{"Float3e38", IdleCurrency(0.3, 39), 3e38}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IdleCurrencyConversion, WholeNumbersComeBackWhole) {
    // 14 is held as (0.14000000000000001, 2) and its RealValue is 13.999999999999998.
    for (int i = -1000; i <= 200000; ++i) {
        ASSERT_EQ(static_cast<int>(IdleCurrency(i)), i);
    }
    // The fixed seed makes a failing number come up again on the next run. Below 10^12 the noise
    // of the steps, some 1e-15 of the amount, stays near a thousandth, far too little to make the
    // nearest whole number doubtful.
    std::mt19937_64 random(7);
    for (int i = 0; i < 10000; ++i) {
        const auto n = static_cast<std::int64_t>(random() % 1'000'000'000'000ULL);
        ASSERT_EQ(static_cast<std::int64_t>(IdleCurrency(n)), n);
    }
    EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(255)), 255);
}

// RealValue clamps to the largest finite double where the explicit conversion throws: (999, 306)
// is refused above and saturates here. Zero must stay zero even at exponent 400, where infinity
// times zero would give NaN.
TEST(IdleCurrencyConversion, RealValueSaturatesWithTheSign) {
    EXPECT_EQ(IdleCurrency(0.5, 400).RealValue(), 1.7976931348623157e308);
    EXPECT_EQ(IdleCurrency(-0.5, 400).RealValue(), -1.7976931348623157e308);
    EXPECT_EQ(IdleCurrency(0.0, 400).RealValue(), 0.0);
    EXPECT_EQ(IdleCurrency(999.0, 306).RealValue(), 1.7976931348623157e308);
    EXPECT_EQ(IdleCurrency(0.5, 3).RealValue(), 500.0);
}

// A magnitude spread wide enough to meet every branch: zeros, fractions, and exponents to 300.
double RandomPlainNumber(std::mt19937_64& random) {
    std::uniform_int_distribution<int> decade(-4, 300);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // One draw in sixteen is zero and one is a whole number from 0 to 1999; the rest spread evenly
    // over the decades from 1e-4 up to 1e300.
    switch (random() % 16) {
        case 0:
            return 0.0;
        case 1:
            return static_cast<double>(random() % 2000);
        default:
            return mantissa(random) * std::pow(10.0, decade(random));
    }
}

TEST(IdleCurrencyProperties, OrderingAgreesWithPlainDoubles) {
    std::mt19937_64 random(20240603);
    for (int i = 0; i < 50000; ++i) {
        const double x = RandomPlainNumber(random);
        // A quarter of the pairs differ by one part in 10^9. Independent draws mostly have
        // different exponents, so without these the mantissa comparison would rarely be reached.
        const double y = (i % 4 == 0) ? x * (1 + 1e-9) : RandomPlainNumber(random);
        const IdleCurrency a(x);
        const IdleCurrency b(y);
        ASSERT_EQ(IdleCurrency::Compare(a, a), 0) << x;
        // Steps of ten leave some 1e-15 of noise; beyond that the order must be the doubles'.
        if (std::fabs(x - y) > 1e-12 * std::fmax(x, y)) {
            ASSERT_EQ(IdleCurrency::Compare(a, b), x < y ? -1 : 1) << x << " " << y;
        }
    }
}

// For positive amounts the order is that of the display forms: exponent, then mantissa.
int DisplayOrder(IdleCurrency a, IdleCurrency b) {
    // Both parameters are copies, so formatting them leaves the caller's amounts in normal form
    // for the comparison under test.
    a.Format();
    b.Format();
    if (a.Exp != b.Exp) {
        return a.Exp < b.Exp ? -1 : 1;
    }
    return (a.Value > b.Value) - (a.Value < b.Value);
}

TEST(IdleCurrencyProperties, NearTiesOrderAsTheirDisplayForms) {
    // Pairs a few ulps apart, and the top of one decade against the bottom of the next, are
    // where rounding in the display steps can tie or reorder two amounts.
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> mantissa(0.1, 1.0);
    std::uniform_int_distribution<int> exponent(1, 40);
    std::uniform_int_distribution<std::int64_t> nudge(-300, 300);
    auto nudged = [&](double v) {
        // Adding an integer to the bits of a positive double moves it by that many representable
        // values, because their bit patterns are ordered like the numbers. The clamp then keeps
        // the result a normal mantissa, from 0.1 to the last double below one.
        const double w = std::bit_cast<double>(std::bit_cast<std::int64_t>(v) + nudge(random));
        return std::clamp(w, 0.1, std::nextafter(1.0, 0.0));
    };
    for (int i = 0; i < 200000; ++i) {
        const int n = exponent(random);
        IdleCurrency a;
        IdleCurrency b;
        if (i % 2 == 0) {
            const double v = mantissa(random);
            a = IdleCurrency(v, n);
            b = IdleCurrency(nudged(v), n);
        } else {
            // With n = 3, a lies just under 1000 and b at or just above it, so their display forms
            // fall on the two sides of a suffix boundary.
            a = IdleCurrency(nudged(std::nextafter(1.0, 0.0)), n);
            b = IdleCurrency(nudged(0.1), n + 1);
        }
        const int expected = DisplayOrder(a, b);
        ASSERT_EQ(IdleCurrency::Compare(a, b), expected) << a << " " << b;
        ASSERT_EQ(IdleCurrency::Compare(b, a), DisplayOrder(b, a)) << a << " " << b;
        ASSERT_EQ(a < b, expected < 0) << a << " " << b;
        ASSERT_EQ(a == b, expected == 0) << a << " " << b;
        ASSERT_EQ(a >= b, expected >= 0) << a << " " << b;
    }
}

TEST(IdleCurrencyProperties, ResultsStayInTheirFormsAndAgreeWithDoubles) {
    std::mt19937_64 random(99);
    // Values outside double's comfortable range are skipped, since RealValue saturates there. The
    // tolerance follows scale and not the result: when two nearly equal amounts are subtracted,
    // the noise is relative to the operands and can be large beside the difference.
    auto expectClose = [](IdleCurrency got, double expected, double scale) {
        if (std::isfinite(expected) && scale < 1e300 && expected > 1e-280) {
            EXPECT_NEAR(got.RealValue(), expected, 1e-12 * scale) << got;
        }
    };
    for (int i = 0; i < 50000; ++i) {
        const double x = RandomPlainNumber(random);
        const double y = RandomPlainNumber(random);
        const IdleCurrency a(x);
        const IdleCurrency b(y);
        // Division by zero throws, so a zero y puts the product in the last place again. The
        // positions matter: the checks below pick results by index.
        const IdleCurrency results[] = {a + b, a - b, b - a, a * b, y == 0 ? a * b : a / b};
        for (const IdleCurrency& r : results) {
            ASSERT_TRUE(IsNormalOrZero(r)) << a << " " << b << " -> " << r;
            IdleCurrency shown = r;
            shown.Format();
            ASSERT_TRUE(IsDisplayForm(shown)) << r << " -> " << shown;
            // Formatting may change the fields but not the amount, so both forms must tie.
            // Formatting again must then change no bit; otherwise a label drawn repeatedly would
            // make its amount drift.
            ASSERT_EQ(IdleCurrency::Compare(shown, r), 0) << r << " vs " << shown;
            IdleCurrency again = shown;
            again.Format();
            ASSERT_TRUE(HasFields(again, shown.Value, shown.Exp));
        }
        const double larger = std::fmax(x, y);
        expectClose(results[0], x + y, larger);
        expectClose(results[1], std::fmax(x - y, 0.0), larger);
        expectClose(results[2], std::fmax(y - x, 0.0), larger);
        expectClose(results[3], x * y, x * y);
        if (y != 0) {
            expectClose(results[4], x / y, x / y);
        }
        // The EXPECT inside expectClose does not stop the loop. This ends the test at the first
        // bad pair and prints the two operands behind it.
        if (HasFailure()) {
            FAIL() << x << " " << y;
        }
    }
}

}  // namespace
