// The number forms of the screen's labels for plain floats; idle amounts use
// IdleCurrency::ToShortString("#.##").
#pragma once

#include <cstdint>
#include <string>

namespace Brawnex::Scripts::ViewRelated::NumberForms {

// At most two decimals, midpoint away from zero, no trailing zeros or bare
// point, no leading zero before the point; a value that rounds to 0 is "".
std::string Hashes(float value);
// Exactly two decimals and at least one digit before the point: 0.1 gives "0.10".
std::string TwoDecimals(float value);
// At least two digits before the point and exactly four after: 5.5 gives "05.5000".
std::string PaddedFourDecimals(float value);
// At least one digit before the point and at most two after: 0 gives "0".
std::string ZeroHashes(float value);
// The general form with up to seven significant digits: 57.5, 100.
std::string General(float value);
// A time span in words, its largest unit and at most one more: 3600 gives
// "1 hour", 5400 "1 hour 30 minutes", 45 "45 seconds", 0 or less "0 seconds".
std::string Duration(std::int64_t seconds);

}  // namespace Brawnex::Scripts::ViewRelated::NumberForms
