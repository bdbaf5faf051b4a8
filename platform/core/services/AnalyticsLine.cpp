#include "platform/core/services/AnalyticsLine.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/JsonText.hpp"

namespace Platform {

namespace {

// A line nests an object in a list in an object.
constexpr std::size_t kLineDepth = 4;

Error Bad(std::string what) {
    return Error{"", std::move(what)};
}

const std::string* TextOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

std::optional<AnalyticsService> ServiceOf(std::string_view letter) {
    if (letter == "S") {
        return AnalyticsService::Social;
    }
    if (letter == "C") {
        return AnalyticsService::Cloud;
    }
    if (letter == "A") {
        return AnalyticsService::Attribution;
    }
    return std::nullopt;
}

Result<AnalyticsParam> ReadParam(const nlohmann::json& item, std::size_t index) {
    const std::string where = "params[" + std::to_string(index) + "]";
    if (!item.is_object()) {
        return Bad(where + ": not an object");
    }
    const std::string* key = TextOf(item, "key");
    if (key == nullptr) {
        return Bad(where + ": no \"key\" text");
    }
    if (const std::string* text = TextOf(item, "text")) {
        return AnalyticsParam{*key, *text};
    }
    if (const auto it = item.find("int"); it != item.end()) {
        if (it->is_number_integer()) {
            return AnalyticsParam{*key, it->get<std::int64_t>()};
        }
        return Bad(where + ": \"int\" is not an integer");
    }
    if (const auto it = item.find("float"); it != item.end()) {
        if (it->is_number()) {
            return AnalyticsParam{*key, it->get<double>()};
        }
        if (it->is_null()) {
            return AnalyticsParam{*key, std::numeric_limits<double>::quiet_NaN()};
        }
        return Bad(where + ": \"float\" is not a number");
    }
    return Bad(where + ": no \"text\", \"int\" or \"float\" value");
}

}  // namespace

std::string AnalyticsTimeText(LocalTime time) {
    const CivilTime c = ToCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second, c.millisecond);
    return text;
}

std::string WriteAnalyticsLine(const AnalyticsLine& line) {
    nlohmann::json params = nlohmann::json::array();
    for (const AnalyticsParam& param : line.event.params) {
        nlohmann::json item{{"key", param.key}};
        if (const auto* text = std::get_if<std::string>(&param.value)) {
            item["text"] = *text;
        } else if (const auto* real = std::get_if<double>(&param.value)) {
            item["float"] = std::isfinite(*real) ? nlohmann::json(*real) : nlohmann::json();
        } else {
            item["int"] = std::get<std::int64_t>(param.value);
        }
        params.push_back(std::move(item));
    }
    nlohmann::json object{{"time", line.time},
                          {"run", line.runId},
                          {"service", AnalyticsServiceLetter(line.event.service)},
                          {"name", line.event.name}};
    if (line.event.value) {
        object["value"] =
            std::isfinite(*line.event.value) ? nlohmann::json(*line.event.value) : nlohmann::json();
    }
    object["params"] = std::move(params);
    // Texts come from play (a trivia question, an objective's name): broken
    // UTF-8 is replaced rather than refused, so the event is still written.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<AnalyticsLine> ReadAnalyticsLine(std::string_view text) {
    const JsonParseResult parsed = ParseJsonText(text, kLineDepth);
    if (!parsed.Ok()) {
        return Bad("not JSON: " + parsed.Describe());
    }
    const nlohmann::json& object = *parsed.value;
    if (!object.is_object()) {
        return Bad("not a JSON object");
    }
    AnalyticsLine line;
    const std::string* time = TextOf(object, "time");
    const std::string* run = TextOf(object, "run");
    const std::string* service = TextOf(object, "service");
    const std::string* name = TextOf(object, "name");
    if (time == nullptr || run == nullptr || service == nullptr || name == nullptr) {
        return Bad("\"time\", \"run\", \"service\" and \"name\" must be texts");
    }
    const std::optional<AnalyticsService> letter = ServiceOf(*service);
    if (!letter) {
        return Bad("unknown service \"" + *service + "\"");
    }
    line.time = *time;
    line.runId = *run;
    line.event.service = *letter;
    line.event.name = *name;
    if (const auto it = object.find("value"); it != object.end()) {
        if (it->is_number()) {
            line.event.value = it->get<double>();
        } else if (it->is_null()) {
            line.event.value = std::numeric_limits<double>::quiet_NaN();
        } else {
            return Bad("\"value\" is not a number");
        }
    }
    const auto params = object.find("params");
    if (params == object.end() || !params->is_array()) {
        return Bad("\"params\" must be a list");
    }
    line.event.params.reserve(params->size());
    for (std::size_t i = 0; i < params->size(); ++i) {
        Result<AnalyticsParam> param = ReadParam((*params)[i], i);
        if (!param) {
            return param.error();
        }
        line.event.params.push_back(std::move(param).value());
    }
    return line;
}

}  // namespace Platform
