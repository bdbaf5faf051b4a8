// How amounts read on screen and in save texts: the "#.##" mantissa, the suffix tables, and the
// compact "value,exp" text. Labels are redrawn every frame, so the mantissa avoids iostreams.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <system_error>

#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/NumberNotation.hpp"

namespace Dovrak::IdleGameEngine {

namespace {

// Indexed by exponent / 3 - 1, as is kLongNames: 3 gives "K", 12 gives "T".
constexpr std::string_view kShortSuffixes[] = {"K", "M", "B", "T"};
// Both letters of a two-letter suffix come from here: the first counts groups of 78 exponents from
// 15, the second the steps of 3 inside the group. Exponent 93 is group 1, step 0, so it reads
// "ba".
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kLongNames[] = {"Thousand", "Million", "Billion", "Trillion"};
// One name per step of 3 from exponent 15 ("Quadrillion") to 240.
constexpr std::string_view kLongNamesFrom15[] = {
    "Quadrillion",
    "Quintillion",
    "Sextillion",
    "Septillion",
    "Octillion",
    "Nonillion",
    "Decillion",
    "Undecillion",
    "Duodecillion",
    "Tredecillion",
    "Quattuordecillion",
    "Quindecillion",
    "Sexdecillion",
    "Septendecillion",
    "Octodecillion",
    "Novemdecillion",
    "Vigintillion",
    "Unvigintillion",
    "Duovigintillion",
    "Trevigintillion",
    "Quattuorvigintillion",
    "Quinvigintillion",
    "Sexvigintillion",
    "Septenvigintillion",
    "Octovigintillion",
    "Novemvigintillion",
    "Trigintillion",
    "Untrigintillion",
    "Duotrigintillion",
    "Tretrigintillion",
    "Quattuortrigintillion",
    "Quintrigintillion",
    "Sextrigintillion",
    "Septentrigintillion",
    "Octotrigintillion",
    "Novemtrigintillion",
    "Quadragintillion",
    "Unquadragintillion",
    "Duoquadragintillion",
    "Trequadragintillion",
    "Quattuorquadragintillion",
    "Quinquadragintillion",
    "Sexquadragintillion",
    "Septenquadragintillion",
    "Octaquadragintillion",
    "Novemquadragintillion",
    "Quinragintillion",
    "Unquinquagintillion",
    "Duoquinquagintillion",
    "Trequinquagintillion",
    "Quattuorquinquagintillion",
    "Quinquinquagintillion",
    "Sexquinquagintillion",
    "Septenquinquagintillion",
    "Octoquinquagintillion",
    "Novemquinquagintillion",
    "Sexagintillion",
    "Unsexagintillion",
    "Duosexagintillion",
    "Tresexagintillion",
    "Quattuorsexagintillion",
    "Quinsexagintillion",
    "Sexsexagintillion",
    "Septsexagintillion",
    "Octosexagintillion",
    "Novemsexagintillion",
    "Septuagintillion",
    "Unseptuagintillion",
    "Duoseptuagintillion",
    "Treseptuagintillion",
    "Quattuorseptuagintillion",
    "Quinseptuagintillion",
    "Sexseptuagintillion",
    "Septseptuagintillion",
    "Octoseptuagintillion",
    "Novemseptuagintillion",
};
// (240 - 15) / 3 + 1 = 76. ToLongString indexes the table with no check but its exponent range, so
// the two must change together.
static_assert(std::size(kLongNamesFrom15) == 76);

// The player's long names: the short-scale names in lower case, one per power of a thousand from
// 10^3 to 10^63. Past vigintillion the names are no longer in common use (and vary between
// dictionaries), so larger amounts are written in the scientific form instead.
constexpr std::string_view kPlayerNames[] = {
    "thousand",      "million",      "billion",         "trillion",      "quadrillion",
    "quintillion",   "sextillion",   "septillion",      "octillion",     "nonillion",
    "decillion",     "undecillion",  "duodecillion",    "tredecillion",  "quattuordecillion",
    "quindecillion", "sexdecillion", "septendecillion", "octodecillion", "novemdecillion",
    "vigintillion",
};
constexpr std::int64_t kLastNamedExp = 3 * static_cast<std::int64_t>(std::size(kPlayerNames));
static_assert(kLastNamedExp == 63);

constinit thread_local NumberNotation tNotation = NumberNotation::Suffixes;

// HundredthsOf indexes this with 14 - decimalExp and with 12 - decimalExp or its negative;
// decimalExp goes down to -3, so 10^17 is the largest power it reaches.
constexpr std::uint64_t kIntegerPowersOfTen[] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL};

// 10^-3 to 10^14; the first three round up from the exact powers, so a >= kDecades[i] holds
// exactly when a >= 10^(i-3).
constexpr double kDecades[] = {1e-3, 1e-2, 1e-1, 1e0, 1e1,  1e2,  1e3,  1e4,  1e5,
                               1e6,  1e7,  1e8,  1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

// HundredthsOf needs the width: a 53-bit mantissa times 10^17 takes up to 110 bits. __extension__
// keeps pedantic builds from warning about the non-standard type.
__extension__ typedef unsigned __int128 Uint128;

// Room for the widest text: a raw mantissa near 1.8e308 written out in full, a sign, a space
// and the longest name.
constexpr std::size_t kTextCapacity = 400;

// Returns the new end, which is how the helpers chain. Nothing checks the room left, so the
// caller's buffer must hold the whole text.
char* Append(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The plus sign is fixed text, which fits because callers pass only exponents above 2. An int64
// needs at most 20 characters, so the limit of 24 is enough.
char* AppendExponent(char* out, std::int64_t exp) {
    out = Append(out, "+e");
    return std::to_chars(out, out + 24, exp).ptr;
}

// a (in [0.001, 1e15)) rounded to 15 significant digits: digits × 10^(decimalExp - 14), with
// digits a 15-digit integer and decimalExp the power of ten of its leading digit.
struct FifteenDigits {
    std::uint64_t digits;
    int decimalExp;
};

FifteenDigits FifteenDigitsOf(double a) {
    int decimalExp = 2;  // display mantissas lie below 1000: start near them
    while (decimalExp < 14 && a >= kDecades[decimalExp + 4]) {
        ++decimalExp;
    }
    while (a < kDecades[decimalExp + 3]) {
        --decimalExp;
    }

    // a = mantissa × 2^-shift exactly; a is a normal double here.
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);  // 3 to 62 in this range

    // digits = round(a × 10^(14 - decimalExp)), ties to even: a 15-digit integer.
    const Uint128 scaled = Uint128{mantissa} * kIntegerPowersOfTen[14 - decimalExp];
    auto digits = static_cast<std::uint64_t>(scaled >> shift);
    const Uint128 remainder = scaled & ((Uint128{1} << shift) - 1);
    const Uint128 half = Uint128{1} << (shift - 1);
    if (remainder > half || (remainder == half && (digits & 1) != 0)) {
        ++digits;
    }
    if (digits == kIntegerPowersOfTen[15]) {
        digits = kIntegerPowersOfTen[14];
        ++decimalExp;
    }
    return {digits, decimalExp};
}

// digits with their last `drop` digits rounded off, a midpoint going away from zero.
std::uint64_t DroppingDigits(std::uint64_t digits, int drop) {
    if (drop <= 0) {
        return digits * kIntegerPowersOfTen[-drop];
    }
    const std::uint64_t divisor = kIntegerPowersOfTen[drop];
    const std::uint64_t rest = digits % divisor;
    return digits / divisor + (2 * rest >= divisor ? 1 : 0);
}

// a (in [0.001, 1e15)) rounded to 15 significant digits and then to hundredths, exactly.
// The 15 digits absorb the noise that the steps of ten leave in the last bits of a mantissa,
// so that 12345, held as 12.345000000000002, still shows 12.35 and 12.345 itself as well.
std::uint64_t HundredthsOf(double a) {
    const FifteenDigits fifteen = FifteenDigitsOf(a);
    // digits × 10^(decimalExp - 14), in hundredths.
    return DroppingDigits(fifteen.digits, 12 - fifteen.decimalExp);
}

// Writes only the digits "#.##" calls for: 1250 gives "12.5", 1205 gives "12.05", 1200 gives "12",
// and 50 gives ".5" with no leading zero. Zero would write nothing.
char* AppendHundredths(char* out, std::uint64_t hundredths) {
    const std::uint64_t whole = hundredths / 100;
    const auto fraction = static_cast<unsigned>(hundredths % 100);
    if (whole > 0) {
        out = std::to_chars(out, out + 24, whole).ptr;
    }
    if (fraction > 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            *out++ = static_cast<char>('0' + fraction % 10);
        }
    }
    return out;
}

// The mantissa written with "#.##".
char* AppendTwoDecimals(char* out, double value) {
    // NaN and infinity must be gone before the number paths: neither is below 1e15, and their text
    // has no exponent for the large-number path to find.
    if (std::isnan(value)) {
        return Append(out, "NaN");
    }
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        return Append(out, negative ? "-Infinity" : "Infinity");
    }
    if (magnitude < 1e15) {
        // Below 0.001 not even a hundredth survives the rounding.
        const std::uint64_t hundredths = magnitude < 1e-3 ? 0 : HundredthsOf(magnitude);
        // Tested before the sign is written, so -0.004 leaves no lone minus. Callers recognise
        // this case by the unchanged end pointer.
        if (hundredths == 0) {
            return out;  // rounds to nothing: no digits and no sign
        }
        if (negative) {
            *out++ = '-';
        }
        return AppendHundredths(out, hundredths);
    }
    // Only raw mantissas get here: 15 significant digits, then zeros up to the point.
    char scientific[32];
    // Precision 14 gives one digit, a point and 14 more digits, so the digits after the point
    // start at scientific + 2.
    char* end = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                              std::chars_format::scientific, 14)
                    .ptr;
    // from_chars takes no leading plus, so the one in "e+16" is skipped.
    const char* exponentText = std::find(scientific, end, 'e') + 1;
    int decimalExp = 0;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), end, decimalExp);
    if (negative) {
        *out++ = '-';
    }
    *out++ = scientific[0];
    out = Append(out, std::string_view(scientific + 2, 14));
    // The magnitude is at least 1e15, so the count is at least 1. For 1.5e16 two zeros follow the
    // 15 digits, making 17 in all.
    std::memset(out, '0', static_cast<std::size_t>(decimalExp - 14));
    return out + (decimalExp - 14);
}

// A display mantissa as it is shown, with its exponent: one that rounds to 1000 is shown as 1
// of the next power of a thousand (999999 reads 1M, not 1000K).
struct Shown {
    double value;
    // Wider than Exp, so that adding 3 to the largest 32-bit exponent cannot overflow.
    std::int64_t exp;
};

Shown CarryRounding(double value, std::int32_t exp) {
    const double magnitude = std::fabs(value);
    // The range test spares most mantissas the exact rounding and keeps NaN and out-of-range
    // values away from HundredthsOf. 999.999 rounds to 100000 hundredths and carries; 999.994
    // gives 99999 and stays.
    if (magnitude >= 999.99 && magnitude < 1000 && HundredthsOf(magnitude) >= 100000) {
        return {std::copysign(1.0, value), std::int64_t{exp} + 3};
    }
    return {value, exp};
}

// A display mantissa (1 to 999.99 in magnitude) of the power 10^n written as one digit before
// the point, at most two after it and "e" with the power of ten: 12.345 of 10^3 is "1.23e4".
// The rounding is taken from the same fifteen digits as the suffix form's, so both forms agree,
// and a mantissa that rounds to 10 carries into the next power (9.995 of 10^3 is "1e4").
char* AppendScientific(char* out, double value, std::int64_t n) {
    if (std::signbit(value)) {
        *out++ = '-';
    }
    const FifteenDigits fifteen = FifteenDigitsOf(std::fabs(value));
    std::uint64_t hundredths = DroppingDigits(fifteen.digits, 12);  // three significant digits
    std::int64_t exp = n + fifteen.decimalExp;
    if (hundredths == 1000) {
        hundredths = 100;
        ++exp;
    }
    out = AppendHundredths(out, hundredths);
    *out++ = 'e';
    return std::to_chars(out, out + 24, exp).ptr;
}

void RequireTwoDecimalPattern(std::string_view format) {
    if (format != "#.##") {
        throw IdleCurrencyArgumentError(
            "IdleCurrency::ToShortString: only the pattern \"#.##\" "
            "is supported, not \"" +
            std::string(format) + "\"");
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Trims blanks and drops one leading plus, which from_chars would refuse. In "+-5" and "++5" the
// plus stays, so that they still fail to parse instead of passing as "-5" and "+5".
std::string_view NumberPiece(std::string_view piece) {
    while (!piece.empty() && IsBlank(piece.front())) {
        piece.remove_prefix(1);
    }
    while (!piece.empty() && IsBlank(piece.back())) {
        piece.remove_suffix(1);
    }
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-' && piece[1] != '+') {
        piece.remove_prefix(1);
    }
    return piece;
}

// Parses one piece as a whole number text or throws; what names the expected type in the message.
// The options carry the float format and are empty for integers.
template <typename Number, typename... Options>
Number ParsePiece(std::string_view piece, const char* what, Options... options) {
    const std::string_view number = NumberPiece(piece);
    Number result{};
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(number.data(), last, result, options...);
    if (error == std::errc::result_out_of_range) {
        throw IdleCurrencyOverflow("IdleCurrency::SetValueFromString: \"" + std::string(piece) +
                                   "\" does not fit " + what);
    }
    // The parse must end at the last character, so "12abc" is refused and not read as 12.
    if (error != std::errc() || end != last || number.empty()) {
        throw IdleCurrencyFormatError("IdleCurrency::SetValueFromString: \"" + std::string(piece) +
                                      "\" is not " + what);
    }
    return result;
}

}  // namespace

NumberNotation CurrentNumberNotation() noexcept {
    return tNotation;
}

void SetCurrentNumberNotation(NumberNotation notation) noexcept {
    tNotation = notation;
}

std::string IdleCurrency::ToShortString(std::string_view format) {
    // The suffix form, and every form's amount below 1000, are written as they always were;
    // another notation changes only the part from 1000 up.
    return IdleGameEngine::ToShortString(*this, format, tNotation);
}

std::string ToShortString(IdleCurrency& amount, std::string_view format, NumberNotation notation) {
    RequireTwoDecimalPattern(format);
    amount.Format();
    if (amount.Exp == 0 && amount.Value < 0.001) {
        return "0";
    }
    const Shown shown = CarryRounding(amount.Value, amount.Exp);
    const std::int64_t n = shown.exp;
    char text[kTextCapacity];
    // Only a display mantissa (1 to 999.99 from 1000 up) is rewritten in another notation; a
    // NaN or an infinite one is written as the suffix form writes it.
    const double magnitude = std::fabs(shown.value);
    const bool rewritable = n >= 3 && magnitude >= 1 && magnitude < 1000;
    if (rewritable && (notation == NumberNotation::Scientific ||
                       (notation == NumberNotation::LongNames && n > kLastNamedExp))) {
        return std::string(text, AppendScientific(text, shown.value, n));
    }
    char* end = AppendTwoDecimals(text, shown.value);
    if (end == text) {
        return "0";  // rounds to nothing: a label is never left empty
    }
    if (rewritable && notation == NumberNotation::Engineering) {
        *end++ = 'e';
        end = std::to_chars(end, end + 24, n).ptr;
    } else if (rewritable && notation == NumberNotation::LongNames) {
        *end++ = ' ';
        end = Append(end, kPlayerNames[n / 3 - 1]);
    } else if (n >= 3 && n <= 14) {
        end = Append(end, kShortSuffixes[n / 3 - 1]);
    } else if (n >= 15 && n <= 482) {
        // Six groups of 26 letters, each letter spanning 3 exponents: 15 "aa" … 482 "fz".
        const auto group = (n - 15) / 78;
        *end++ = kLetters[static_cast<std::size_t>(group)];
        *end++ = kLetters[static_cast<std::size_t>((n - (15 + 78 * group)) / 3)];
    } else if (n >= 483) {
        end = AppendExponent(end, n);
    }
    return std::string(text, end);
}

// Works as ToShortString does, but with a space and a full name up to 240. Beyond that the
// exponent follows with no space, as in "1.5+e243".
std::string IdleCurrency::ToLongString() {
    Format();
    if (Exp == 0 && Value < 0.001) {
        return "0";
    }
    const Shown shown = CarryRounding(Value, Exp);
    char text[kTextCapacity];
    char* end = AppendTwoDecimals(text, shown.value);
    // 0.004 passes the test above but rounds to no hundredths, so nothing has been written.
    if (end == text) {
        return "0";
    }
    const std::int64_t n = shown.exp;
    if (n >= 3 && n <= 14) {
        *end++ = ' ';
        end = Append(end, kLongNames[n / 3 - 1]);
    } else if (n >= 15 && n <= 240) {
        *end++ = ' ';
        end = Append(end, kLongNamesFrom15[(n - 15) / 3]);
    } else if (n > 240) {
        end = AppendExponent(end, n);
    }
    return std::string(text, end);
}

std::string IdleCurrency::ToExponentForm() {
    Format();
    if (Exp == 0 && Value < 0.001) {
        return "0";
    }
    const Shown shown = CarryRounding(Value, Exp);
    char text[kTextCapacity];
    char* end = AppendTwoDecimals(text, shown.value);
    if (end == text) {
        return "0";
    }
    // An exponent of 2 or less is left out; 12.5 with exponent 3 reads "12.5+e3".
    if (shown.exp > 2) {
        end = AppendExponent(end, shown.exp);
    }
    return std::string(text, end);
}

// Writes Value and Exp as they stand, without Format() or rounding. With no precision given,
// to_chars picks the shortest text that reads back to the same double, so SetValueFromString
// restores a finite amount exactly.
std::string IdleCurrency::GetStringForSave() const {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, Value).ptr;
    *end++ = ',';
    end = std::to_chars(end, text + sizeof text, Exp).ptr;
    return std::string(text, end);
}

// Takes "value,exp" or a bare value. The fields are set as read, with no Format().
void IdleCurrency::SetValueFromString(std::string_view text) {
    const std::size_t firstComma = text.find(',');
    Value = ParsePiece<double>(text.substr(0, firstComma), "a 64-bit float",
                               std::chars_format::general);
    if (firstComma == std::string_view::npos) {
        Exp = 0;
        return;
    }
    const std::string_view rest = text.substr(firstComma + 1);
    // Text after a second comma is ignored: "1.5,3,x" gives 1.5 and 3. An empty exponent, as in
    // "5,", throws the format error.
    Exp = ParsePiece<std::int32_t>(rest.substr(0, rest.find(',')), "a 32-bit integer");
}

std::ostream& operator<<(std::ostream& out, const IdleCurrency& amount) {
    // to_chars keeps the value independent of the stream's precision and locale.
    char value[32];
    const char* end = std::to_chars(value, value + sizeof value, amount.Value).ptr;
    return out << '(' << std::string_view(value, static_cast<std::size_t>(end - value)) << ", "
               << amount.Exp << ')';
}

}  // namespace Dovrak::IdleGameEngine
