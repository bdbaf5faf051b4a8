// How idle amounts from 1000 up are written on screen. The choice is the player's and is made
// once per game; each thread runs its own game, so the current choice is held per thread and
// every label writer (IdleCurrency::ToShortString) reads it without being handed it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Dovrak::IdleGameEngine {

struct IdleCurrency;

enum class NumberNotation : std::uint8_t {
    Suffixes,     // 1.23K, 4.56aa: the game's own
    Scientific,   // 1.23e45
    Engineering,  // 123e42: the exponent a multiple of three
    LongNames,    // 1.23 million, then scientific past the last name
};

// The notation of the calling thread; Suffixes until set.
[[nodiscard]] NumberNotation CurrentNumberNotation() noexcept;
void SetCurrentNumberNotation(NumberNotation notation) noexcept;

// amount.ToShortString(format) written in the given notation; ToShortString itself writes in
// the thread's. Below 1000 every notation writes the mantissa alone. From 1000 up, after the
// carry that makes 999.995 a 1 of the next power: Scientific a mantissa of 1 to 9.99 by the
// same "#.##" rule, "e" and the exponent ("1.23e45"); Engineering the display mantissa of 1 to
// 999.99, "e" and its exponent, a multiple of 3 ("123e42"); LongNames the display mantissa, a
// space and the lower-case short-scale name from "thousand" to "vigintillion" (10^63), and the
// scientific form from 10^66 up. Puts the amount into display form, as ToShortString does.
[[nodiscard]] std::string ToShortString(IdleCurrency& amount, std::string_view format,
                                        NumberNotation notation);

// Sets the thread's notation for a scope and puts back the one before (tests, tools).
class ScopedNumberNotation {
public:
    explicit ScopedNumberNotation(NumberNotation notation) noexcept
        : previous_(CurrentNumberNotation()) {
        SetCurrentNumberNotation(notation);
    }
    ~ScopedNumberNotation() { SetCurrentNumberNotation(previous_); }
    ScopedNumberNotation(const ScopedNumberNotation&) = delete;
    ScopedNumberNotation& operator=(const ScopedNumberNotation&) = delete;

private:
    NumberNotation previous_;
};

}  // namespace Dovrak::IdleGameEngine
