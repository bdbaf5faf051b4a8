#include "platform/core/Clock.hpp"

#include <ctime>

namespace Platform {

CivilTime ToCivil(LocalTime t) {
    using namespace std::chrono;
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
    if (c.month < 1 || c.day < 1 || !ymd.ok() || c.hour < 0 || c.hour > 23 || c.minute < 0 ||
        c.minute > 59 || c.second < 0 || c.second > 59 || c.millisecond < 0 ||
        c.millisecond > 999) {
        return std::nullopt;
    }
    return LocalTime{local_days{ymd}.time_since_epoch()} + hours{c.hour} + minutes{c.minute} +
           seconds{c.second} + milliseconds{c.millisecond};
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
        c.second = 59;
    }
    return FromCivil(c).value_or(LocalTime{});
}

}  // namespace Platform
