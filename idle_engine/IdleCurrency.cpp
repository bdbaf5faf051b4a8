// The cold half of IdleCurrency: conversions, failures and the rare comparisons; the hot
// arithmetic stays inline in the header so that it costs no call.
#include "idle_engine/IdleCurrency.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Dovrak::IdleGameEngine {

namespace Detail {

double PowerOfTenSlow(std::int64_t n) noexcept {
    return std::pow(10.0, static_cast<double>(n));
}

void ThrowOverflow(const char* message) {
    throw IdleCurrencyOverflow(message);
}

void ThrowDivideByZero() {
    throw IdleCurrencyDivideByZero("IdleCurrency: division by an amount equal to zero");
}

namespace {

// A display form whose exponent may not fit 32 bits yet; comparisons work on it directly.
struct DisplayParts {
    double Value;
    std::int64_t Exp;
};

// Negative or zero mantissas with exponent > 3: multiplied by 10 per step down to exponent 3.
double ScaleNonPositiveToExponentThree(double value, std::int64_t exp) noexcept {
    // Zero and -infinity stay what they are under *10, so the remaining steps can be skipped;
    // that keeps a huge exponent from costing billions of steps.
    for (; exp > 3 && value != 0 && !std::isinf(value); --exp) {
        value *= 10;
    }
    return value;
}

DisplayParts ToDisplay(double v, std::int64_t n) noexcept {
    if (v < 1 && n <= 3) {
        return {v * PowerOfTen(n), 0};
    }
    // Rescaling a value already in display form would move its mantissa by an ulp or two, and
    // a label refreshed every frame would then keep nudging the amount it shows.
    if (v >= 1 && v < 1000 && n >= 3 && n % 3 == 0) {
        return {v, n};
    }
    if (n > 3) {
        if (v > 0) {
            while (v < 100 && n > 3) {
                v *= 10;
                --n;
            }
        } else if (v <= 0) {
            v = ScaleNonPositiveToExponentThree(v, n);
            n = 3;
        }
    }
    if (n < 3) {
        return {v * PowerOfTen(n), 0};
    }
    const std::int64_t k = n % 3;
    if (k > 0) {
        v *= kPowersOfTen[k];
        n -= k;
    }
    if (v >= 1000) {
        v /= 1000;
        n += 3;
    }
    return {v, n};
}

int CompareDoubles(double left, double right) noexcept {
    if (left < right) {
        return -1;
    }
    if (left > right) {
        return 1;
    }
    if (left == right) {
        return 0;
    }
    // NaN sorts below every number and equal to itself, so the order stays total.
    if (std::isnan(left)) {
        return std::isnan(right) ? 0 : -1;
    }
    return 1;
}

struct Magnitude {
    double Value;
    std::int64_t Exp;
};

// A positive mantissa brought to 0.1 <= Value < 1 so that magnitudes order by (Exp, Value).
Magnitude NormalMagnitude(double m, std::int64_t e) noexcept {
    while (m >= 1) {
        m /= 10;
        ++e;
    }
    while (m < 0.1) {
        m *= 10;
        --e;
    }
    return {m, e};
}

int CompareNegatives(DisplayParts left, DisplayParts right) noexcept {
    // A negative display form keeps any mantissa at exponent 0 or 3 (-5000 may be (-5000, 0)),
    // so exponents alone do not order them; compare the magnitudes in normal form instead.
    const double leftMagnitude = -left.Value;
    const double rightMagnitude = -right.Value;
    const bool leftInfinite = std::isinf(leftMagnitude);
    const bool rightInfinite = std::isinf(rightMagnitude);
    if (leftInfinite || rightInfinite) {
        return leftInfinite == rightInfinite ? 0 : (leftInfinite ? -1 : 1);
    }
    const Magnitude l = NormalMagnitude(leftMagnitude, left.Exp);
    const Magnitude r = NormalMagnitude(rightMagnitude, right.Exp);
    if (l.Exp != r.Exp) {
        return l.Exp > r.Exp ? -1 : 1;
    }
    return -CompareDoubles(l.Value, r.Value);
}

}  // namespace

int CompareByDisplayForms(std::uint64_t leftValue, std::int32_t leftExp, std::uint64_t rightValue,
                          std::int32_t rightExp) noexcept {
    const DisplayParts l = ToDisplay(std::bit_cast<double>(leftValue), leftExp);
    const DisplayParts r = ToDisplay(std::bit_cast<double>(rightValue), rightExp);
    if (l.Value == 0) {
        if (r.Value == 0) {
            return 0;
        }
        if (r.Value < 0) {
            return 1;
        }
    } else if (l.Value > 0) {
        if (r.Value < 0) {
            return 1;
        }
    } else if (l.Value < 0) {
        if (r.Value >= 0) {
            return -1;
        }
        if (r.Value < 0) {
            return CompareNegatives(l, r);
        }
    }
    if (l.Exp != r.Exp) {
        return l.Exp > r.Exp ? 1 : -1;
    }
    return CompareDoubles(l.Value, r.Value);
}

}  // namespace Detail

namespace {

// Value × 10^Exp in doubles, in two steps when 10^Exp alone would overflow,
// so that an amount near the top of the range (5e307 is (0.5, 308)) still
// converts. Infinite when the amount itself does not fit.
double Scaled(double value, std::int32_t exp) noexcept {
    constexpr std::int32_t kLargestPower = 308;
    if (exp <= kLargestPower) {
        return value * Detail::PowerOfTen(exp);
    }
    return value * Detail::PowerOfTen(exp - kLargestPower) * Detail::PowerOfTen(kLargestPower);
}

}  // namespace

double IdleCurrency::RealValue() const noexcept {
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (Value == 0 || std::isnan(Value)) {
        return Value;
    }
    const double real = Scaled(Value, Exp);
    if (std::isinf(real) && !std::isinf(Value)) {
        return std::copysign(kLargest, real);
    }
    return real;
}

IdleCurrency::operator double() const {
    if (Value == 0) {
        return 0.0;
    }
    const double real = Scaled(Value, Exp);
    if (std::isinf(real)) {
        Detail::ThrowOverflow("IdleCurrency: the amount is too large for a double");
    }
    return real;
}

IdleCurrency::operator float() const {
    if (Value == 0) {
        return 0.0F;
    }
    const double real = Scaled(Value, Exp);
    if (std::isnan(real)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (std::fabs(real) > FLT_MAX) {
        Detail::ThrowOverflow("IdleCurrency: the amount is too large for a float");
    }
    return static_cast<float>(real);
}

int IdleCurrency::Compare(IdleCurrency left, const IdleCurrencyBoxed& right) {
    return std::visit(
        [left](const auto& boxed) -> int {
            using T = std::decay_t<decltype(boxed)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                throw IdleCurrencyArgumentError("IdleCurrency::Compare: the object is null");
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                throw IdleCurrencyArgumentError(
                    "IdleCurrency::Compare: the object is text, not an IdleCurrency or a number");
            } else if constexpr (std::is_same_v<T, IdleCurrency>) {
                return Compare(left, boxed);
            } else {
                return Compare(left, IdleCurrency(boxed));
            }
        },
        right);
}

void IdleCurrency::Format() {
    const auto display = Detail::ToDisplay(Value, Exp);
    if (display.Exp > std::numeric_limits<std::int32_t>::max()) {
        Detail::ThrowOverflow("IdleCurrency: the display exponent passes 2^31 - 1");
    }
    Value = display.Value;
    Exp = static_cast<std::int32_t>(display.Exp);
}

}  // namespace Dovrak::IdleGameEngine
