/*
 * Converts between local civil time, its broken-down fields and moments on the world's clock,
 * using the C library for the zone rules. Going from local time to a moment is the hard direction,
 * since a local time can occur twice or not at all when daylight-saving time changes. ToInstant
 * settles that by trying both readings, and FakeClock relies on it when it is set.
 */
#include "platform/core/Clock.hpp"

#include <ctime>

namespace Platform {

CivilTime ToCivil(LocalTime t) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so times before 1970 keep a time of day that is not negative:
    // -1 ms gives 1969-12-31 23:59:59.999.
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> tod{t - day};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(tod.hours().count()),
            static_cast<int>(tod.minutes().count()),
            static_cast<int>(tod.seconds().count()),
            static_cast<int>(tod.subseconds().count())};
}

std::optional<LocalTime> FromCivil(const CivilTime& c) {
    using namespace std::chrono;
    // The calendar types keep only a few bits (day 257 would read as day 1),
    // so out-of-range fields are refused before they are converted.
    if (c.year < static_cast<int>(year::min()) || c.year > static_cast<int>(year::max()) ||
        c.month > 12 || c.day > 31) {
        return std::nullopt;
    }
    const year_month_day ymd{year{c.year}, month{static_cast<unsigned>(c.month)},
                             day{static_cast<unsigned>(c.day)}};
    // The lower bounds are tested on the plain ints, as a negative month or day has already become
    // some unsigned value in ymd. ok() catches days the month lacks, such as 31 February.
    if (c.month < 1 || c.day < 1 || !ymd.ok() || c.hour < 0 || c.hour > 23 || c.minute < 0 ||
        c.minute > 59 || c.second < 0 || c.second > 59 || c.millisecond < 0 ||
        c.millisecond > 999) {
        return std::nullopt;
    }
    return LocalTime{local_days{ymd}.time_since_epoch()} + hours{c.hour} + minutes{c.minute} +
           seconds{c.second} + milliseconds{c.millisecond};
}

namespace {

// One reading of `c` with the daylight-saving flag `isDst`: the moment, if the
// zone gives that local time back unchanged for it.
std::tm FieldsOf(const CivilTime& c, int isDst) {
    std::tm fields{};
    // tm counts years from 1900 and months from 0: March 2024 is 124 and 2.
    fields.tm_year = c.year - 1900;
    fields.tm_mon = c.month - 1;
    fields.tm_mday = c.day;
    fields.tm_hour = c.hour;
    fields.tm_min = c.minute;
    fields.tm_sec = c.second;
    fields.tm_isdst = isDst;
    return fields;
}

std::optional<std::time_t> ReadAs(const CivilTime& c, int isDst) {
    std::tm fields = FieldsOf(c, isDst);
    // mktime rewrites its argument, so the question is kept for the comparison. If the flag does
    // not fit the date, the hour shifts: noon in summer read as standard time comes back as 13:00
    // and is refused.
    const std::tm asked = fields;
    const std::time_t t = std::mktime(&fields);
    std::tm back{};
    if (localtime_r(&t, &back) == nullptr) {
        return std::nullopt;
    }
    if (back.tm_year != asked.tm_year || back.tm_mon != asked.tm_mon ||
        back.tm_mday != asked.tm_mday || back.tm_hour != asked.tm_hour ||
        back.tm_min != asked.tm_min || back.tm_sec != asked.tm_sec) {
        return std::nullopt;
    }
    return t;
}

}  // namespace

Instant ToInstant(LocalTime t, RepeatedHour pick) {
    using namespace std::chrono;
    // The C library works in whole seconds. The milliseconds are set aside, 0 to 999 even before
    // 1970, and added back at the end.
    const auto whole = floor<seconds>(t);
    const milliseconds part = t - whole;
    const CivilTime c = ToCivil(whole);
    const std::optional<std::time_t> standard = ReadAs(c, 0);
    const std::optional<std::time_t> summer = ReadAs(c, 1);
    std::optional<std::time_t> chosen;
    if (standard && summer) {
        const bool earliest = pick == RepeatedHour::Earliest;
        // With clocks going back from 03:00 to 02:00 at UTC+2, 02:30 is 00:30 UTC in summer time
        // and 01:30 UTC in standard time. Earliest then picks summer, Latest picks standard.
        chosen = (*standard < *summer) == earliest ? *standard : *summer;
    } else if (standard || summer) {
        chosen = standard ? standard : summer;
    } else {
        // Skipped by the start of daylight-saving time: as the C library
        // places it, an hour to one side or the other.
        std::tm fields = FieldsOf(c, -1);
        const std::time_t read = std::mktime(&fields);
        // -1 is how mktime reports failure; chosen then stays empty and the time is read as UTC.
        if (read != static_cast<std::time_t>(-1)) {
            chosen = read;
        }
    }
    if (!chosen) {
        return Instant{t.time_since_epoch()};
    }
    return Instant{duration_cast<milliseconds>(seconds{*chosen})} + part;
}

LocalTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    CivilTime c{local.tm_year + 1900,
                local.tm_mon + 1,
                local.tm_mday,
                local.tm_hour,
                local.tm_min,
                local.tm_sec,
                static_cast<int>(ms.count())};
    // A leap second (tm_sec 60) reads as the last second of the minute.
    if (c.second > 59) {
        // FromCivil refuses second 60, and Now would then fall back to the start of 1970.
        c.second = 59;
    }
    return FromCivil(c).value_or(LocalTime{});
}

}  // namespace Platform

namespace Platform {

// Never passes through local time, so a repeated hour leaves nothing to choose.
Instant SystemClock::NowInstant() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace Platform

namespace Platform {

LocalTime ToLocalTime(Instant t) {
    using namespace std::chrono;
    const auto whole = floor<seconds>(t);
    const std::time_t c = whole.time_since_epoch().count();
    std::tm local{};
    if (localtime_r(&c, &local) == nullptr) {
        return LocalTime{t.time_since_epoch()};
    }
    // tm_gmtoff is the seconds east of UTC: with 3600, 12:00 UTC reads as 13:00.
    return LocalTime{t.time_since_epoch()} + seconds{local.tm_gmtoff};
}

LocalTime FakeClock::Now() const {
    using namespace std::chrono;
    const auto second = floor<seconds>(now_);
    // Set and Advance need not clear the cache, since a move to another second is noticed here.
    // Moves within the same second keep the offset.
    if (second != cachedSecond_) {
        cachedOffset_ = duration_cast<seconds>(ToLocalTime(Instant{second}) -
                                               LocalTime{second.time_since_epoch()});
        cachedSecond_ = second;
    }
    return LocalTime{now_.time_since_epoch()} + cachedOffset_;
}

}  // namespace Platform
