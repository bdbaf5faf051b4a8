// Durations as text for the screens: "01:02:05" or "1 day ".
#pragma once

#include <cstdint>
#include <string>

namespace Dovrak::IdleGameEngine {

enum class TypeOfPrint : std::int32_t { ShortHand = 0, LongHand = 1 };

class PrettyPrintFromSeconds {
public:
    // Short hand: hours:minutes:seconds, two digits at least each. Long hand:
    // the largest unit (a year is 360 days, a month 30) and at most one more;
    // every unit text ends with a space. Any other type gives the empty text.
    static std::string GetPrettyString(std::int32_t seconds, TypeOfPrint type);
};

}  // namespace Dovrak::IdleGameEngine
