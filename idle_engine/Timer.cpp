/*
 * Reads the current local time, turns it into text and back, and breaks time differences into
 * units. Differences come from one clamped subtraction, and unit counts and formatted texts are
 * worked out from whole seconds. The overloads that take a stamp parse it, subtract it from now
 * and pass the result to the overload that takes a difference.
 */
#include "idle_engine/Timer.hpp"

#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/core/Runtime.hpp"

namespace Dovrak::Utilities {
namespace {

std::string Pad(std::int64_t n) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(n));
    return buffer;
}

// a − b in milliseconds, clamped to what 64 bits hold.
Timer::Difference Minus(std::int64_t a, std::int64_t b) {
    std::int64_t d = 0;
    if (__builtin_sub_overflow(a, b, &d)) {
        // Overflow needs operands of opposite sign, so the sign of b tells the direction: taking
        // away a negative b overflows upward, a positive one downward.
        d = b < 0 ? std::numeric_limits<std::int64_t>::max()
                  : std::numeric_limits<std::int64_t>::min();
    }
    return Timer::Difference{d};
}

std::int64_t TotalSeconds(Timer::Difference d) {
    // The cast truncates toward zero: 1999 ms gives 1 and -1999 ms gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

}  // namespace

Platform::LocalTime Timer::GetCurrentTimeStamp() {
    Platform::Runtime* runtime = Platform::Runtime::Current();
    return runtime != nullptr ? runtime->GetClock().Now() : Platform::SystemClock{}.Now();
}

std::string Timer::GetCurrentTimeStampString() {
    return std::to_string(GetCurrentTimeStamp().time_since_epoch().count());
}

std::optional<Timer::Difference> Timer::GetDifference(std::string_view stamp) {
    std::int64_t ms = 0;
    const auto [end, ec] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), ms);
    // Parsing stops at the first character that is not part of the number, so the end check is
    // what refuses "12x"; a number too large for 64 bits is refused through ec.
    if (ec != std::errc{} || end != stamp.data() + stamp.size()) {
        return std::nullopt;
    }
    return Minus(GetCurrentTimeStamp().time_since_epoch().count(), ms);
}

std::int64_t Timer::GetDaysPassed(Difference d) {
    return TotalSeconds(d) / 86400;
}
std::int64_t Timer::GetHoursPassed(Difference d) {
    return TotalSeconds(d) / 3600;
}
std::int64_t Timer::GetMinutesPassed(Difference d) {
    return TotalSeconds(d) / 60;
}
std::int64_t Timer::GetSecondsPassed(Difference d) {
    return TotalSeconds(d);
}

std::int64_t Timer::GetDaysPassed(std::string_view stamp) {
    // An unreadable stamp counts as a zero difference, so its result of 0 looks the same as that
    // of a stamp taken just now.
    return GetDaysPassed(GetDifference(stamp).value_or(Difference{}));
}
std::int64_t Timer::GetHoursPassed(std::string_view stamp) {
    return GetHoursPassed(GetDifference(stamp).value_or(Difference{}));
}
std::int64_t Timer::GetMinutesPassed(std::string_view stamp) {
    return GetMinutesPassed(GetDifference(stamp).value_or(Difference{}));
}
std::int64_t Timer::GetSecondsPassed(std::string_view stamp) {
    return GetSecondsPassed(GetDifference(stamp).value_or(Difference{}));
}

Timer::Difference Timer::GetDifference(Platform::LocalTime a, Platform::LocalTime b) {
    return Minus(a.time_since_epoch().count(), b.time_since_epoch().count());
}

std::string Timer::GetTimeInFormat(Difference d, Format format) {
    const std::int64_t s = TotalSeconds(d);
    switch (format) {
        case Format::ddhhmmss:
            // 93784 seconds give 01:02:03:04 here, 26:03:04 as hhmmss and 1563:04 as mmss, because
            // the leading part takes in all larger units.
            return Pad(s / 86400) + ":" + Pad(s % 86400 / 3600) + ":" + Pad(s % 3600 / 60) + ":" +
                   Pad(s % 60);
        case Format::hhmmss:
            return Pad(s / 3600) + ":" + Pad(s % 3600 / 60) + ":" + Pad(s % 60);
        case Format::mmss:
            return Pad(s / 60) + ":" + Pad(s % 60);
        case Format::ss:
            return Pad(s);
    }
    return {};
}

TimeSpanType Timer::CheckTimespanType(Difference d) {
    return d < Difference::zero() ? TimeSpanType::Negative : TimeSpanType::Positive;
}

}  // namespace Dovrak::Utilities
