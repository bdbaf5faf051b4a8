// Float label forms, written out by hand so that rounding (midpoint away from
// zero) does not depend on the C library's banker's or binary rounding.
#include "game/views/NumberForms.hpp"

#include <cmath>
#include <cstdio>
#include <string>

namespace Brawnex::Scripts::ViewRelated::NumberForms {

namespace {

// The value scaled by 10^decimals, rounded half away from zero. Doubles hold
// the float exactly, and a tiny nudge keeps 0.125f-style halves on the intended side.
long long Scaled(float value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = static_cast<double>(value) * factor;
    const double nudged = scaled + (scaled >= 0 ? 1e-9 : -1e-9);
    return static_cast<long long>(std::llround(nudged));
}

// Integer part (at least `minInt` digits, or none when 0 and minInt is 0) and
// `minDec`..`maxDec` decimals.
std::string Format(float value, int minInt, int minDec, int maxDec) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    const long long scaled = Scaled(value, maxDec);
    const bool negative = scaled < 0;
    unsigned long long magnitude = negative ? static_cast<unsigned long long>(-scaled)
                                            : static_cast<unsigned long long>(scaled);
    unsigned long long unit = 1;
    for (int i = 0; i < maxDec; ++i) {
        unit *= 10;
    }
    const unsigned long long whole = magnitude / unit;
    unsigned long long fraction = magnitude % unit;
    std::string decimals(static_cast<std::size_t>(maxDec), '0');
    for (int i = maxDec - 1; i >= 0; --i) {
        decimals[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    while (static_cast<int>(decimals.size()) > minDec && !decimals.empty() &&
           decimals.back() == '0') {
        decimals.pop_back();
    }
    std::string integer = whole == 0 ? std::string() : std::to_string(whole);
    while (static_cast<int>(integer.size()) < minInt) {
        integer.insert(integer.begin(), '0');
    }
    std::string text = integer;
    if (!decimals.empty()) {
        text += '.';
        text += decimals;
    }
    if (negative && !text.empty()) {
        text.insert(text.begin(), '-');
    }
    return text;
}

}  // namespace

std::string Hashes(float value) {
    return Format(value, 0, 0, 2);
}
std::string TwoDecimals(float value) {
    return Format(value, 1, 2, 2);
}
std::string PaddedFourDecimals(float value) {
    return Format(value, 2, 4, 4);
}
std::string ZeroHashes(float value) {
    return Format(value, 1, 0, 2);
}

std::string General(float value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

std::string Duration(std::int64_t seconds) {
    if (seconds <= 0) {
        return "0 seconds";
    }
    struct Unit {
        std::int64_t seconds;
        const char* name;
    };
    static constexpr Unit kUnits[] = {
        {86400, "day"}, {3600, "hour"}, {60, "minute"}, {1, "second"}};
    std::string text;
    int parts = 0;
    for (const Unit& unit : kUnits) {
        const std::int64_t count = seconds / unit.seconds;
        if (count == 0) {
            continue;
        }
        seconds -= count * unit.seconds;
        text += (text.empty() ? "" : " ") + std::to_string(count) + " " + unit.name +
                (count == 1 ? "" : "s");
        // Two units say enough: "1 day 2 hours", not the minutes after them.
        if (++parts == 2) {
            break;
        }
    }
    return text;
}

}  // namespace Brawnex::Scripts::ViewRelated::NumberForms
