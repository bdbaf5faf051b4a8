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

// A moment on the world's clock, for measuring how much real time passed.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

// Which reading to take of a local time that occurs twice (the hour repeated
// when daylight-saving time ends).
enum class RepeatedHour { Earliest, Latest };

// The moment a local time stood for in the machine's time zone (the TZ
// variable, else the system's zone). A time skipped by the start of
// daylight-saving time is read as the C library places it; a time the zone
// rules cannot place at all is read as if the zone were UTC.
Instant ToInstant(LocalTime t, RepeatedHour pick);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    // Now as a moment. Without better knowledge it reads Now() in the local
    // zone, and a repeated hour as its second pass.
    virtual Instant NowInstant() const { return ToInstant(Now(), RepeatedHour::Latest); }
};

// The machine's local time.
class SystemClock final : public Clock {
public:
    LocalTime Now() const override;
    Instant NowInstant() const override;
};

// The local time of a moment in the machine's time zone; as if the zone were
// UTC when the zone rules cannot place it.
LocalTime ToLocalTime(Instant t);

// A clock that only moves when told to; it starts at the given time. It keeps
// the moment, as a wall clock does: moved on across a daylight-saving change
// its local reading jumps with the change. A local time set in the repeated
// autumn hour is taken as its second pass. Used by one thread at a time, like
// the game that owns it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(LocalTime start) : now_(ToInstant(start, RepeatedHour::Latest)) {}
    LocalTime Now() const override;
    Instant NowInstant() const override { return now_; }
    void Set(LocalTime t) { now_ = ToInstant(t, RepeatedHour::Latest); }
    void Advance(std::chrono::milliseconds d) { now_ += d; }

private:
    Instant now_;
    // The zone's offset is read once per second of the clock: labels ask for
    // the time every frame.
    mutable std::chrono::sys_seconds cachedSecond_{std::chrono::sys_seconds::min()};
    mutable std::chrono::seconds cachedOffset_{0};
};

}  // namespace Platform
