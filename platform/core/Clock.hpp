// The local wall clock. Every stored date and every measured absence reads the
// time through a Clock, never from the system directly, so tests and the
// simulator can set and move it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Local civil time (no time zone attached) with millisecond precision.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Broken-down local time, for building and reading date texts.
struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

CivilTime ToCivil(LocalTime t);
// Nothing if a field is out of range (month 13, 31 February, hour 24...).
std::optional<LocalTime> FromCivil(const CivilTime& c);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
public:
    LocalTime Now() const override;
};

// A clock that only moves when told to; it starts at the given time.
class FakeClock final : public Clock {
public:
    explicit FakeClock(LocalTime start) : now_(start) {}
    LocalTime Now() const override { return now_; }
    void Set(LocalTime t) { now_ = t; }
    void Advance(std::chrono::milliseconds d) { now_ += d; }

private:
    LocalTime now_;
};

}  // namespace Platform
