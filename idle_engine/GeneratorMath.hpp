// The arithmetic the table generators share, kept in one place so that every
// table rounds alike: powers in 32-bit float, rounding half to even.
#pragma once

#include <cmath>
#include <limits>

#include "idle_engine/IdleCurrency.hpp"

namespace Dovrak::IdleGameEngine::GeneratorMath {

// base^exponent as a 32-bit float (the double power rounded once to float). A
// result beyond the float range is the largest float of its sign, so that every
// table entry stays a finite amount.
inline float Power(float base, int exponent) {
    const double exact = std::pow(static_cast<double>(base), static_cast<double>(exponent));
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(exact)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (exact > kMax) {
        return std::numeric_limits<float>::max();
    }
    if (exact < -kMax) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(exact);
}

// The nearest whole number, ties to even (the default rounding mode).
inline float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}

// `value` rounded half to even, as an amount. The whole number is kept as it is,
// also beyond 32 bits, where a narrowing to int32 would wrap to a negative price.
// NaN gives 0 and an infinity the largest float, since an amount cannot hold either.
inline IdleCurrency WholeAmount(float value) {
    if (std::isnan(value)) {
        return IdleCurrency();
    }
    const float finite =
        std::isinf(value) ? std::copysign(std::numeric_limits<float>::max(), value) : value;
    return IdleCurrency(static_cast<double>(RoundHalfToEven(finite)));
}

}  // namespace Dovrak::IdleGameEngine::GeneratorMath
