// Where analytics events go. The game's three analytics services (the social
// network's app events, the cloud suite's analytics and the attribution SDK)
// each hand their events to a sink; which sink stands behind them is the app's
// choice (a file of JSON lines on the desktop and headless, a recording one in
// tests, none at all).
//
// Threads: Record is called on the main thread, once per event, and must not
// block it or touch the disk there: a sink that writes hands the work to its
// own thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// Which service an event was sent to; the letter is what the file keeps.
enum class AnalyticsService : char {
    Social = 'S',       // app events of the social-network SDK
    Cloud = 'C',        // the cloud suite's analytics
    Attribution = 'A',  // the attribution SDK
};

constexpr std::string_view AnalyticsServiceLetter(AnalyticsService service) {
    switch (service) {
        case AnalyticsService::Social:
            return "S";
        case AnalyticsService::Cloud:
            return "C";
        case AnalyticsService::Attribution:
            return "A";
    }
    return "?";
}

// A parameter's value: text, floating-point or integer, as the cloud suite types them.
using AnalyticsValue = std::variant<std::string, double, std::int64_t>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;
    bool operator==(const AnalyticsParam&) const = default;
};

struct AnalyticsEvent {
    AnalyticsService service = AnalyticsService::Cloud;
    std::string name;
    std::optional<double> value;         // the social SDK's numeric value, when the event has one
    std::vector<AnalyticsParam> params;  // in the order sent
    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // Main thread; cheap, never blocks (a full sink drops the event and counts it).
    virtual void Record(AnalyticsEvent event) = 0;
};

// Keeps every event, for tests.
class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    void Record(AnalyticsEvent event) override { events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> events;
};

}  // namespace Platform
