// One analytics event as a line of the events file, written and read here
// only, so the sink and the viewer cannot disagree. A line is a JSON object:
//   {"time":"2026-12-23T09:00:00.000","run":"5f3a…","service":"C","name":"hc_used",
//    "value":0,"params":[{"key":"amount","text":"20"},{"key":"price","float":0.99},
//                        {"key":"reward_day","int":3}]}
// "value" is there only when the event has one. The JSON library escapes every
// text (quotes, line breaks, control characters; broken UTF-8 is replaced), so
// an event is always exactly one line.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Clock.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/services/AnalyticsSink.hpp"

namespace Platform {

struct AnalyticsLine {
    std::string time;   // the local wall clock when the event was sent
    std::string runId;  // the same for every event of one run of the app
    AnalyticsEvent event;
    bool operator==(const AnalyticsLine&) const = default;
};

// "yyyy-MM-ddTHH:mm:ss.fff" of a local time.
std::string AnalyticsTimeText(LocalTime time);

// The line, without its line break. A float that is not a finite number is
// written as null (JSON has no such numbers) and read back as NaN.
std::string WriteAnalyticsLine(const AnalyticsLine& line);

// The event of one line, or why the line is not one (not JSON, a member
// missing or of the wrong type, an unknown service or parameter type).
Result<AnalyticsLine> ReadAnalyticsLine(std::string_view text);

}  // namespace Platform
