// Date stamps as text and the differences between them. Kept for tools and
// debugging; the game itself measures absences with DateTimeUtility.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.hpp"

namespace Dovrak::Utilities {

enum class Format : std::int32_t { ddhhmmss = 0, hhmmss = 1, mmss = 2, ss = 3 };
enum class TimeSpanType : std::int32_t { Positive = 0, Negative = 1 };

class Timer {
public:
    using Difference = std::chrono::milliseconds;

    // Now on the current runtime's clock.
    static Platform::LocalTime GetCurrentTimeStamp();
    // That time as decimal text: milliseconds since 1 January 1970, local time.
    static std::string GetCurrentTimeStampString();

    // Now minus the decoded stamp; nothing when the stamp is not a number.
    // Differences are clamped to what 64 bits of milliseconds hold.
    static std::optional<Difference> GetDifference(std::string_view stamp);
    static Difference GetDifference(Platform::LocalTime a, Platform::LocalTime b);

    // Each counts whole units, truncated toward zero like the parts of a time span.
    static std::int64_t GetDaysPassed(Difference d);
    static std::int64_t GetHoursPassed(Difference d);
    static std::int64_t GetMinutesPassed(Difference d);
    static std::int64_t GetSecondsPassed(Difference d);
    static std::int64_t GetDaysPassed(std::string_view stamp);
    static std::int64_t GetHoursPassed(std::string_view stamp);
    static std::int64_t GetMinutesPassed(std::string_view stamp);
    static std::int64_t GetSecondsPassed(std::string_view stamp);

    // dd:hh:mm:ss, total hh:mm:ss, total mm:ss or total ss; two digits at least each.
    static std::string GetTimeInFormat(Difference d, Format format);
    static TimeSpanType CheckTimespanType(Difference d);
};

}  // namespace Dovrak::Utilities
