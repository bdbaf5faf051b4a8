#include "platform/core/services/AnalyticsLine.hpp"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace Platform {

std::string AnalyticsTimeText(LocalTime time) {
    const CivilTime c = ToCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second, c.millisecond);
    return text;
}

std::string WriteAnalyticsLine(const AnalyticsLine& line) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const AnalyticsParam& param : line.event.params) {
        nlohmann::ordered_json item{{"key", param.key}};
        if (const auto* text = std::get_if<std::string>(&param.value)) {
            item["text"] = *text;
        } else if (const auto* real = std::get_if<double>(&param.value)) {
            item["float"] =
                std::isfinite(*real) ? nlohmann::ordered_json(*real) : nlohmann::ordered_json();
        } else {
            item["int"] = std::get<std::int64_t>(param.value);
        }
        params.push_back(std::move(item));
    }
    // In the order a reader expects them: when, which run, where, what.
    nlohmann::ordered_json object{{"time", line.time},
                                  {"run", line.runId},
                                  {"service", AnalyticsServiceLetter(line.event.service)},
                                  {"name", line.event.name}};
    if (line.event.value) {
        object["value"] = std::isfinite(*line.event.value)
                              ? nlohmann::ordered_json(*line.event.value)
                              : nlohmann::ordered_json();
    }
    object["params"] = std::move(params);
    // Texts come from play (a trivia question, an objective's name): broken
    // UTF-8 is replaced rather than refused, so the event is still written.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Platform
