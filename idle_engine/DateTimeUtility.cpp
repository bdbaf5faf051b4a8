#include "idle_engine/DateTimeUtility.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace Dovrak::IdleGameEngine {
namespace {

// Reads an unsigned number of minDigits to maxDigits digits at `pos`.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& out) {
    std::size_t end = pos;
    while (end < text.size() && end - pos < static_cast<std::size_t>(maxDigits) &&
           text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (end - pos < static_cast<std::size_t>(minDigits)) {
        return false;
    }
    std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

const Platform::Clock& CurrentClock() {
    static const Platform::SystemClock systemClock;
    Platform::Runtime* runtime = Platform::Runtime::Current();
    if (runtime != nullptr) {
        return runtime->GetClock();
    }
    return systemClock;
}

}  // namespace

std::optional<Platform::LocalTime> DateTimeUtility::ParseDateText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    Platform::CivilTime c;
    std::size_t pos = 0;
    if (!ReadNumber(text, pos, 1, 2, c.month) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 1, 2, c.day) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 4, 4, c.year) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 1, 2, c.hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 1, 2, c.minute) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 1, 2, c.second)) {
        return std::nullopt;
    }
    if (Expect(text, pos, '.')) {
        int fraction = 0;
        const std::size_t start = pos;
        if (!ReadNumber(text, pos, 1, 7, fraction)) {
            return std::nullopt;
        }
        // Keep milliseconds: scale the digits read to three.
        int digits = static_cast<int>(pos - start);
        while (digits > 3) {
            fraction /= 10;
            --digits;
        }
        while (digits < 3) {
            fraction *= 10;
            ++digits;
        }
        c.millisecond = fraction;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return Platform::FromCivil(c);
}

std::int32_t DateTimeUtility::EvaluateSeconds(std::string_view dateTime) {
    return EvaluateSeconds(CurrentClock(), dateTime);
}

std::int32_t DateTimeUtility::EvaluateSeconds(const Platform::Clock& clock,
                                              std::string_view dateTime) {
    const auto then = ParseDateText(dateTime);
    if (!then) {
        Platform::Log::Error("not a date: \"" + std::string(dateTime) +
                             "\"; counting no time since it");
        return 0;
    }
    // The texts are local wall-clock times: both ends are read through the
    // time zone, so a daylight-saving change between them neither adds nor
    // removes an hour. A stored time in the repeated autumn hour is read as
    // its first pass, so an absence across the change is never shortened.
    const Platform::Instant from = Platform::ToInstant(*then, Platform::RepeatedHour::Earliest);
    // Whole seconds of the difference in 64 bits, truncated toward zero, then
    // clamped to the 32 bits of the callers.
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(clock.NowInstant() - from).count();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(seconds, kMin, kMax));
}

std::string DateTimeUtility::ToDateText(Platform::LocalTime time) {
    // The text has four digits of year: a clock beyond them writes the last
    // (or first) second they hold, so every stamp reads back.
    static const Platform::LocalTime kFirst = *Platform::FromCivil({1, 1, 1, 0, 0, 0, 0});
    static const Platform::LocalTime kLast = *Platform::FromCivil({9999, 12, 31, 23, 59, 59, 0});
    const Platform::CivilTime c = Platform::ToCivil(std::clamp(time, kFirst, kLast));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year,
                  c.hour, c.minute, c.second);
    return buffer;
}

const std::string& DateTimeUtility::NowText() {
    // Cooling tappers stamp the time every frame; the text changes once a
    // second, so format it once a second (per thread: each game has its own).
    thread_local std::chrono::local_seconds cachedSecond{};
    thread_local std::string cachedText;
    const auto second = std::chrono::floor<std::chrono::seconds>(CurrentClock().Now());
    if (cachedText.empty() || second != cachedSecond) {
        cachedSecond = second;
        cachedText = ToDateText(second);
    }
    return cachedText;
}

}  // namespace Dovrak::IdleGameEngine
