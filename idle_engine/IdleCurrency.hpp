// The number type of every idle amount (stamina, energy, calories, prices, rates): a decimal
// mantissa and exponent that reach far beyond a double while all arithmetic stays on doubles.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Dovrak::IdleGameEngine {

// Division by an amount that compares equal to zero.
class IdleCurrencyDivideByZero : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// A conversion to a plain number outside that number's range, or an amount too large to hold
// (an infinite mantissa or an exponent beyond 32 bits).
class IdleCurrencyOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Compare with a null or unsupported boxed value, or a number pattern other than "#.##".
class IdleCurrencyArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// SetValueFromString met a piece of text that is not a number.
class IdleCurrencyFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct IdleCurrency;

// A value of unknown type handed to Compare, the way a loosely typed caller holds it.
// std::monostate is null; text is held so that it can be refused like any unsupported type.
using IdleCurrencyBoxed =
    std::variant<std::monostate, IdleCurrency, bool, char, signed char, unsigned char, char8_t,
                 char16_t, char32_t, wchar_t, short, unsigned short, int, unsigned int, long,
                 unsigned long, long long, unsigned long long, float, double, std::string_view>;

namespace Detail {

inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^n: exact from the table for 0..22, std::pow outside it.
double PowerOfTenSlow(std::int64_t n) noexcept;
inline double PowerOfTen(std::int64_t n) noexcept {
    return n >= 0 && n <= 22 ? kPowersOfTen[n] : PowerOfTenSlow(n);
}

[[noreturn]] void ThrowOverflow(const char* message);
[[noreturn]] void ThrowDivideByZero();

// Steps of ten leave a whole number a few ulps off (14 comes back as 13.999999999999998), and
// truncating that would lose a whole unit; a value that close to a whole number is taken as it.
inline double WholeIfWithinNoise(double real) noexcept {
    const double nearest = std::round(real);
    return std::fabs(nearest - real) <= std::fabs(real) * 0x1p-46 ? nearest : real;
}

// Compare by building both display forms: every form, every exponent. The doubles come as
// their bits so that the inline fast path keeps them in integer registers.
int CompareByDisplayForms(std::uint64_t leftValue, std::int32_t leftExp, std::uint64_t rightValue,
                          std::int32_t rightExp) noexcept;

}  // namespace Detail

// Value × 10^Exp. Arithmetic yields the normal form (0.1 <= Value < 1, or exactly (0, 0)) and
// never a negative amount: a result of zero or below becomes (0, 0). Plain numbers below 1,
// including negatives, are held as (x, 0). Format() and the text operations turn a variable into
// its display form (Exp a multiple of 3 and 1 <= Value < 1000 from 1000 up, else (x, 0)). Every
// operation accepts all three forms; a raw (value, exp) pair outside them (such as (5000, 0))
// orders wrongly, so build raw pairs only from one of the forms.
//
// Nothing allocates except the text operations that return std::string. What throws:
// IdleCurrencyDivideByZero (division by zero), IdleCurrencyOverflow (conversion out of range, an
// infinite plain number, an exponent beyond 32 bits), IdleCurrencyArgumentError (boxed Compare
// with null or an unsupported type, an unsupported pattern), IdleCurrencyFormatError (text that
// is not a number).
struct IdleCurrency {
    double Value = 0.0;
    std::int32_t Exp = 0;

    // (0, 0).
    constexpr IdleCurrency() noexcept = default;

    // Stored unchanged, not normalised.
    constexpr IdleCurrency(double value, std::int32_t exp) noexcept : Value(value), Exp(exp) {}

    // x >= 1 is divided by 10 step by step until below 1, counting the steps in Exp; anything
    // smaller (0, fractions, negatives, NaN) is held as (x, 0). An infinite x throws
    // IdleCurrencyOverflow.
    constexpr explicit IdleCurrency(double value) : IdleCurrency(FromPlain(value)) {}
    constexpr explicit IdleCurrency(float value)
        : IdleCurrency(FromPlain(static_cast<double>(value))) {}

    // Every integer type, character types included, converts implicitly by the same rule.
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr IdleCurrency(T value) noexcept
        : IdleCurrency(FromPlain(static_cast<double>(value))) {}

    // true is (1, 0) and false (0, 0). A template so that pointers and doubles, which convert
    // to bool, do not silently become amounts.
    template <std::same_as<bool> B>
    constexpr IdleCurrency(B value) noexcept : Value(value ? 1.0 : 0.0), Exp(0) {}

    // Value × 10^Exp as a double: the largest finite double (with Value's sign) when a finite
    // amount lies beyond it; 0 for a zero Value.
    [[nodiscard]] double RealValue() const noexcept;

    // Conversions back to plain numbers. 0 for a zero Value; otherwise RealValue. For integers,
    // a RealValue within 2^-46 (relative) of a whole number counts as that number, anything else
    // is truncated toward zero. IdleCurrencyOverflow when the amount lies outside the target's
    // range: an infinite result for double, beyond FLT_MAX for float,
    // and for an integer type the type's own range (64-bit types: [-2^63, 2^63) and [0, 2^64)).
    explicit operator double() const;
    explicit operator float() const;
    template <std::integral T>
    requires(!std::same_as<T, bool>) explicit operator T() const;
    // true when Value is not 0.
    explicit constexpr operator bool() const noexcept { return Value != 0; }

    [[nodiscard]] static IdleCurrency Add(IdleCurrency a, IdleCurrency b);
    [[nodiscard]] static IdleCurrency Subtract(IdleCurrency a, IdleCurrency b) {
        return Add(a, -b);
    }
    [[nodiscard]] static IdleCurrency Multiply(IdleCurrency a, IdleCurrency b) {
        return Normalised(a.Value * b.Value, std::int64_t{a.Exp} + b.Exp);
    }
    // Throws IdleCurrencyDivideByZero when Compare(b, 0) is 0.
    [[nodiscard]] static IdleCurrency Divide(IdleCurrency a, IdleCurrency b) {
        if (IsZeroDivisor(b)) {
            Detail::ThrowDivideByZero();
        }
        return Normalised(a.Value / b.Value, std::int64_t{a.Exp} - b.Exp);
    }

    // Flip the sign of Value and keep Exp (the only way to get a negative amount besides
    // constructing one from a negative plain number).
    constexpr IdleCurrency operator-() const noexcept { return {-Value, Exp}; }
    constexpr IdleCurrency operator+() const noexcept { return *this; }
    constexpr void Negate() noexcept { Value = -Value; }
    [[nodiscard]] static constexpr IdleCurrency Abs(IdleCurrency x) noexcept {
        return {x.Value < 0 ? -x.Value : x.Value, x.Exp};
    }
    [[nodiscard]] constexpr IdleCurrency ToAbs() const noexcept { return Abs(*this); }
    // -1, 0 or 1 by the sign of Value (0 for NaN).
    [[nodiscard]] constexpr int Sign() const noexcept { return (Value > 0) - (Value < 0); }

    // -1, 0 or 1. Positive amounts order by their display forms: exponent first, then mantissa.
    // Equal numbers in different forms compare equal. Two negative amounts order by magnitude.
    [[nodiscard]] static int Compare(IdleCurrency left, IdleCurrency right) noexcept;
    // Throws IdleCurrencyArgumentError for null (std::monostate) and for text; every other
    // alternative is first converted as construction converts it.
    [[nodiscard]] static int Compare(IdleCurrency left, const IdleCurrencyBoxed& right);
    [[nodiscard]] int CompareTo(IdleCurrency other) const noexcept { return Compare(*this, other); }

    // Both fields equal (1000 as (0.1, 4) is not Equals to (1, 3)); NaN never Equals.
    [[nodiscard]] constexpr bool Equals(IdleCurrency other) const noexcept {
        return Value == other.Value && Exp == other.Exp;
    }
    // Hash of Value exclusive-or hash of Exp: consistent with Equals, not with ==. Keyed
    // containers therefore take EqualFields as their key equality.
    [[nodiscard]] std::size_t GetHashCode() const noexcept {
        return std::hash<double>{}(Value) ^ std::hash<std::int32_t>{}(Exp);
    }
    struct EqualFields {
        constexpr bool operator()(IdleCurrency a, IdleCurrency b) const noexcept {
            return a.Equals(b);
        }
    };

    // Replaces the value by its display form. Throws IdleCurrencyOverflow only when the display
    // exponent would pass 2^31 - 1.
    void Format();

    // Text forms. Each first puts this variable into display form (hence non-const). The
    // mantissa pattern "#.##" is the only one supported (IdleCurrencyArgumentError otherwise):
    // the mantissa is taken to 15 significant digits (all a double holds reliably; ties to even),
    // then rounded to two decimals with a midpoint going away from zero; trailing zeros, a bare
    // point and a leading zero are dropped, so 12.345 is "12.35", 1.005 "1.01", 0.5 ".5", 2 "2"
    // and 0.004 "". A display form (v, 0) with v < 0.001 (zero, tiny and most negative amounts)
    // gives "0". 1500 is "1.5K", 3e18 "3ab", 1.5e483 "1.5+e483".
    [[nodiscard]] std::string ToShortString(std::string_view format);
    // "1.5 Thousand", "1 Quadrillion", … up to exponent 240, then "1+e243".
    [[nodiscard]] std::string ToLongString();
    // "1.5+e3" from exponent 3 up; below, the mantissa alone.
    [[nodiscard]] std::string ToExponentForm();
    // The raw fields (no display form): shortest round-trip Value, ",", Exp; "0.5,3".
    [[nodiscard]] std::string GetStringForSave() const;
    // Reads "value" or "value,exp" (further pieces ignored; surrounding blanks and a leading '+'
    // allowed); a missing exponent is 0. IdleCurrencyFormatError when a piece is not a number,
    // IdleCurrencyOverflow when it does not fit a double or a 32-bit integer. On failure the
    // fields read before the bad piece keep their new values (Value may be replaced, Exp not).
    void SetValueFromString(std::string_view text);

    friend IdleCurrency operator+(IdleCurrency a, IdleCurrency b) { return Add(a, b); }
    friend IdleCurrency operator-(IdleCurrency a, IdleCurrency b) { return Subtract(a, b); }
    friend IdleCurrency operator*(IdleCurrency a, IdleCurrency b) { return Multiply(a, b); }
    friend IdleCurrency operator/(IdleCurrency a, IdleCurrency b) { return Divide(a, b); }

    // A plain operand enters as construction builds it (a float >= 1 or an integer > 0 is
    // normalised, anything else is (x, 0)); a right operand of '-' is negated after that.
    // Doubles are refused so that a literal such as 1.15 is never narrowed to float unseen:
    // write 1.15f or IdleCurrency(1.15).
    template <std::integral T>
    friend IdleCurrency operator+(IdleCurrency a, T b) {
        return Add(a, IdleCurrency(b));
    }
    template <std::integral T>
    friend IdleCurrency operator+(T a, IdleCurrency b) {
        return Add(IdleCurrency(a), b);
    }
    template <std::integral T>
    friend IdleCurrency operator-(IdleCurrency a, T b) {
        return Subtract(a, IdleCurrency(b));
    }
    template <std::integral T>
    friend IdleCurrency operator-(T a, IdleCurrency b) {
        return Subtract(IdleCurrency(a), b);
    }
    template <std::integral T>
    friend IdleCurrency operator*(IdleCurrency a, T b) {
        return Multiply(a, IdleCurrency(b));
    }
    template <std::integral T>
    friend IdleCurrency operator*(T a, IdleCurrency b) {
        return Multiply(IdleCurrency(a), b);
    }
    template <std::integral T>
    friend IdleCurrency operator/(IdleCurrency a, T b) {
        return Divide(a, IdleCurrency(b));
    }
    template <std::integral T>
    friend IdleCurrency operator/(T a, IdleCurrency b) {
        return Divide(IdleCurrency(a), b);
    }

    friend IdleCurrency operator+(IdleCurrency a, float b) { return Add(a, IdleCurrency(b)); }
    friend IdleCurrency operator+(float a, IdleCurrency b) { return Add(IdleCurrency(a), b); }
    friend IdleCurrency operator-(IdleCurrency a, float b) { return Subtract(a, IdleCurrency(b)); }
    friend IdleCurrency operator-(float a, IdleCurrency b) { return Subtract(IdleCurrency(a), b); }
    friend IdleCurrency operator*(IdleCurrency a, float b) { return Multiply(a, IdleCurrency(b)); }
    friend IdleCurrency operator*(float a, IdleCurrency b) { return Multiply(IdleCurrency(a), b); }
    friend IdleCurrency operator/(IdleCurrency a, float b) { return Divide(a, IdleCurrency(b)); }
    friend IdleCurrency operator/(float a, IdleCurrency b) { return Divide(IdleCurrency(a), b); }

    friend IdleCurrency operator+(IdleCurrency, double) = delete;
    friend IdleCurrency operator+(double, IdleCurrency) = delete;
    friend IdleCurrency operator-(IdleCurrency, double) = delete;
    friend IdleCurrency operator-(double, IdleCurrency) = delete;
    friend IdleCurrency operator*(IdleCurrency, double) = delete;
    friend IdleCurrency operator*(double, IdleCurrency) = delete;
    friend IdleCurrency operator/(IdleCurrency, double) = delete;
    friend IdleCurrency operator/(double, IdleCurrency) = delete;

    template <typename T>
    IdleCurrency& operator+=(const T& other) {
        return *this = *this + other;
    }
    template <typename T>
    IdleCurrency& operator-=(const T& other) {
        return *this = *this - other;
    }
    template <typename T>
    IdleCurrency& operator*=(const T& other) {
        return *this = *this * other;
    }
    template <typename T>
    IdleCurrency& operator/=(const T& other) {
        return *this = *this / other;
    }

    // Each operator asks only the question it needs, so the usual case ends in one comparison.
    friend bool operator==(IdleCurrency a, IdleCurrency b) noexcept {
        return Ordered(a, b, [](std::int64_t order) { return order == 0; });
    }
    friend bool operator!=(IdleCurrency a, IdleCurrency b) noexcept {
        return Ordered(a, b, [](std::int64_t order) { return order != 0; });
    }
    friend bool operator<(IdleCurrency a, IdleCurrency b) noexcept {
        return Ordered(a, b, [](std::int64_t order) { return order < 0; });
    }
    friend bool operator>(IdleCurrency a, IdleCurrency b) noexcept {
        return Ordered(a, b, [](std::int64_t order) { return order > 0; });
    }
    friend bool operator<=(IdleCurrency a, IdleCurrency b) noexcept {
        return Ordered(a, b, [](std::int64_t order) { return order <= 0; });
    }
    friend bool operator>=(IdleCurrency a, IdleCurrency b) noexcept {
        return Ordered(a, b, [](std::int64_t order) { return order >= 0; });
    }

    // "(Value, Exp)" with the shortest round-trip mantissa; for logs and test failures.
    friend std::ostream& operator<<(std::ostream& out, const IdleCurrency& amount);

private:
    // verdict(order) for an order that is negative, zero or positive as left <, =, > right.
    template <typename Verdict>
    static std::invoke_result_t<Verdict, std::int64_t> Ordered(IdleCurrency left,
                                                               IdleCurrency right,
                                                               Verdict verdict) noexcept;

    static constexpr IdleCurrency FromPlain(double x) {
        if (!(x >= 1)) {
            return {x, 0};
        }
        if (x > std::numeric_limits<double>::max()) {
            Detail::ThrowOverflow("IdleCurrency: cannot hold an infinite amount");
        }
        std::int32_t exp = 0;
        while (x >= 1) {
            x /= 10;
            ++exp;
        }
        return {x, exp};
    }

    // The result r × 10^e brought to normal form by single steps of 10; zero or below is (0, 0).
    static constexpr IdleCurrency Normalised(double r, std::int64_t e) {
        if (r <= 0) {
            return {};
        }
        if (r >= 1) {
            if (r > std::numeric_limits<double>::max()) [[unlikely]] {
                Detail::ThrowOverflow("IdleCurrency: the result is too large to hold");
            }
            do {
                r /= 10;
                ++e;
            } while (r >= 1);
        } else if (r < 0.1) {
            do {
                r *= 10;
                --e;
            } while (r < 0.1);
        }
        if (e > std::numeric_limits<std::int32_t>::max()) [[unlikely]] {
            Detail::ThrowOverflow("IdleCurrency: the exponent of the result passes 2^31 - 1");
        }
        if (e < std::numeric_limits<std::int32_t>::min()) [[unlikely]] {
            return {};  // too small to tell from zero
        }
        return {r, static_cast<std::int32_t>(e)};
    }

    // An operand kept whole because the other is too small to matter; it still must not make
    // the result negative.
    static constexpr IdleCurrency Kept(IdleCurrency x) noexcept {
        return x.Value <= 0 ? IdleCurrency{} : x;
    }

    // Same answer as Compare(b, 0) == 0 without building both display forms: only a negative
    // exponent can turn a non-zero mantissa into zero there (by underflow).
    static bool IsZeroDivisor(IdleCurrency b) noexcept {
        return b.Value == 0 || (b.Exp < 0 && b.Value * Detail::PowerOfTen(b.Exp) == 0);
    }

    template <std::integral T>
    static constexpr double LowestAccepted() noexcept {
        return static_cast<double>(std::numeric_limits<T>::min());
    }
    // The 64-bit maxima are not doubles; their bound 2^63 or 2^64 is exclusive.
    template <std::integral T>
    static constexpr bool UpperBoundExclusive() noexcept {
        return sizeof(T) == 8;
    }
    template <std::integral T>
    static constexpr double UpperBound() noexcept {
        if constexpr (sizeof(T) == 8) {
            return std::is_signed_v<T> ? 9223372036854775808.0 : 18446744073709551616.0;
        } else {
            return static_cast<double>(std::numeric_limits<T>::max());
        }
    }
};

static_assert(sizeof(IdleCurrency) == 16);
static_assert(std::is_trivially_copyable_v<IdleCurrency>);
static_assert(std::is_standard_layout_v<IdleCurrency>);

inline IdleCurrency IdleCurrency::Add(IdleCurrency a, IdleCurrency b) {
    // The operand with the smaller exponent is scaled down to the larger one's; with equal
    // exponents the scale is 10^0 and the sum is the plain one. Selecting the operands instead
    // of branching on their order keeps mixed magnitudes cheap.
    const bool aLarger = a.Exp > b.Exp;
    const IdleCurrency larger = aLarger ? a : b;
    const IdleCurrency smaller = aLarger ? b : a;
    const std::int64_t gap = std::int64_t{larger.Exp} - smaller.Exp;
    // Past 16 digits the smaller operand no longer reaches the larger one's mantissa.
    if (gap > 16) {
        return Kept(larger);
    }
    return Normalised(smaller.Value / Detail::kPowersOfTen[gap] + larger.Value, larger.Exp);
}

template <typename Verdict>
std::invoke_result_t<Verdict, std::int64_t> IdleCurrency::Ordered(IdleCurrency left,
                                                                  IdleCurrency right,
                                                                  Verdict verdict) noexcept {
    // The usual case, both in normal form with 1 to 512 digits, is ordered without building
    // display forms. The key n × span + (bits of Value − bits of 0.1) orders such amounts by
    // (Exp, Value), one exponent after the other without gaps, since positive doubles order as
    // their bit patterns. Building a display form rounds at most five times (under 2^-50
    // relative) and its exponent, 3 × floor((n − 1) / 3), never falls as n grows. So when two
    // keys lie more than 128 apart, the mantissas differ by over 2^-47 relative and the key order
    // is the display order. Closer pairs (equal exponents with nearly equal mantissas, or the top
    // of one decade beside the bottom of the next) and all other forms take the exact path.
    constexpr std::uint64_t kLowest = std::bit_cast<std::uint64_t>(0.1);
    constexpr std::uint64_t kSpan = std::bit_cast<std::uint64_t>(1.0) - kLowest;
    const std::uint64_t leftBits = std::bit_cast<std::uint64_t>(left.Value) - kLowest;
    const std::uint64_t rightBits = std::bit_cast<std::uint64_t>(right.Value) - kLowest;
    const std::uint32_t digitsLessOne =
        static_cast<std::uint32_t>(left.Exp - 1) | static_cast<std::uint32_t>(right.Exp - 1);
    if ((std::max(leftBits, rightBits) < kSpan) & (digitsLessOne < 512U)) [[likely]] {
        // |key difference| < 512 × span < 2^63: no overflow.
        const auto difference = static_cast<std::int64_t>(
            static_cast<std::uint64_t>(std::int64_t{left.Exp} - right.Exp) * kSpan + leftBits -
            rightBits);
        if (static_cast<std::uint64_t>(difference + 128) > 256) [[likely]] {
            return verdict(difference);
        }
    }
    return verdict(std::int64_t{
        Detail::CompareByDisplayForms(std::bit_cast<std::uint64_t>(left.Value), left.Exp,
                                      std::bit_cast<std::uint64_t>(right.Value), right.Exp)});
}

inline int IdleCurrency::Compare(IdleCurrency left, IdleCurrency right) noexcept {
    return Ordered(left, right, [](std::int64_t order) { return (order > 0) - (order < 0); });
}

template <std::integral T>
requires(!std::same_as<T, bool>) IdleCurrency::operator T() const {
    if (Value == 0) {
        return T{0};
    }
    const double real = Detail::WholeIfWithinNoise(RealValue());
    const bool aboveUpper =
        UpperBoundExclusive<T>() ? !(real < UpperBound<T>()) : !(real <= UpperBound<T>());
    if (!(real >= LowestAccepted<T>()) || aboveUpper) {
        Detail::ThrowOverflow("IdleCurrency: the amount lies outside the integer type's range");
    }
    return static_cast<T>(real);
}

}  // namespace Dovrak::IdleGameEngine

template <>
struct std::hash<Dovrak::IdleGameEngine::IdleCurrency> {
    std::size_t operator()(const Dovrak::IdleGameEngine::IdleCurrency& amount) const noexcept {
        return amount.GetHashCode();
    }
};
