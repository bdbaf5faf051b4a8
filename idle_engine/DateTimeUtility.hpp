// Stored dates and the time since them. Dates are kept as text in one
// culture-independent form, "MM/dd/yyyy HH:mm:ss" (24-hour clock), and the
// time always comes from the runtime's Clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.hpp"

namespace Dovrak::IdleGameEngine {

class DateTimeUtility {
public:
    // Whole seconds of real time from `dateTime`, a local wall-clock time, to
    // now on the current runtime's clock, both read through the local time
    // zone (negative when the date is in the future; clamped to 32 bits). A
    // text that is not a date is logged and counts as 0: no time has passed.
    static std::int32_t EvaluateSeconds(std::string_view dateTime);
    static std::int32_t EvaluateSeconds(const Platform::Clock& clock, std::string_view dateTime);

    // The date text of a time, and of now on the current runtime's clock. A
    // time outside the years 1 to 9999 writes the nearest second inside them,
    // so every text reads back. The text of now is kept per thread and valid
    // until the next call there.
    static std::string ToDateText(Platform::LocalTime time);
    static const std::string& NowText();

    // Accepts one- or two-digit month, day, hour, minute and second, a
    // four-digit year, and an optional fraction of a second. Nothing for any
    // other text or an impossible date.
    static std::optional<Platform::LocalTime> ParseDateText(std::string_view text);
};

}  // namespace Dovrak::IdleGameEngine
