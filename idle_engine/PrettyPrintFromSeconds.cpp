/*
 * Formats a number of seconds either as a clock or as words. GetPrettyString picks the helper by
 * type; the long form is also logged.
 */
#include "idle_engine/PrettyPrintFromSeconds.hpp"

#include <cstdio>

#include "engine/core/D.hpp"

namespace Dovrak::IdleGameEngine {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMonth = 2592000;  // 30 days
// Twelve months of 30 days, so the months left over after whole years stay between 0 and 11.
constexpr std::int64_t kYear = 31104000;  // 360 days

std::string TwoDigits(std::int64_t n) {
    char buffer[24];
    // Two digits are a minimum, not a limit: 5 gives 05, and 100 hours stay 100.
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(n));
    return buffer;
}

std::string ShortHand(std::int64_t seconds) {
    // % and / bind equally from left to right. For 3725 seconds, the remainder 125 gives 2 minutes
    // and 5 seconds, hence 01:02:05.
    return TwoDigits(seconds / kHour) + ":" + TwoDigits(seconds % kHour / kMinute) + ":" +
           TwoDigits(seconds % kMinute);
}

std::string LongHand(std::int64_t seconds) {
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    std::string text;
    // The tests run from the largest unit down, so each branch knows that the larger units do not
    // fit.
    if (seconds >= kYear) {
        const std::int64_t years = seconds / kYear;
        const std::int64_t months = seconds % kYear / kMonth;
        text = n(years) + (years < 2 ? " yr " : " yrs ");
        // A single leftover month is dropped: 33696000 seconds, a year and a month, give only "1
        // yr ".
        if (months > 1) {
            text += n(months) + " months ";
        }
    } else if (seconds >= kMonth) {
        const std::int64_t months = seconds / kMonth;
        const std::int64_t days = seconds % kMonth / kDay;
        text = n(months) + (months == 1 ? " month " : " months ");
        if (days > 2) {
            text += n(days) + " days ";
        }
    } else if (seconds >= kDay) {
        const std::int64_t days = seconds / kDay;
        const std::int64_t hours = seconds % kDay / kHour;
        text = n(days) + (days == 1 ? " day " : " days ");
        // Shows hours only from 13 up, so a day and a half reads "1 day ".
        if (hours > 12) {
            text += n(hours) + " hrs ";
        }
    } else if (seconds >= kHour) {
        const std::int64_t hours = seconds / kHour;
        const std::int64_t minutes = seconds % kHour / kMinute;
        text = n(hours) + (hours == 1 ? " hr " : " hrs ");
        // 4500 seconds are 1 hour 15 minutes and give "1 hr "; 4560 give "1 hr 16 min ".
        if (minutes > 15) {
            text += n(minutes) + " min ";
        }
    } else if (seconds >= kMinute) {
        text = n(seconds / kMinute) + " min ";
    } else {
        // Also takes zero and negative values, so 0 gives "0 sec. ".
        text = n(seconds) + " sec. ";
    }
    return text;
}

}  // namespace

std::string PrettyPrintFromSeconds::GetPrettyString(std::int32_t seconds, TypeOfPrint type) {
    switch (type) {
        case TypeOfPrint::ShortHand:
            return ShortHand(seconds);
        case TypeOfPrint::LongHand: {
            std::string text = LongHand(seconds);
            Utilities::D::Log("longHand = " + text);
            return text;
        }
    }
    // Reached only when type holds a value outside the two enumerators.
    return {};
}

}  // namespace Dovrak::IdleGameEngine
