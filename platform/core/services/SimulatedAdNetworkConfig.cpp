/*
 * Turns the JSON settings of the simulated ad network into a SimulatedAdConfig, or into an error
 * naming the source and what was wrong. Loading checks that the file exists, reads it and hands
 * the text to the parser, which goes through the root's keys and passes each format's object to
 * one reader driven by a table of bounds. The first bad entry ends the parse, so a caller gets a
 * complete config or an error.
 */
#include "platform/core/services/SimulatedAdNetworkConfig.hpp"

#include <cmath>
#include <string>

#include "platform/core/JsonText.hpp"
#include "platform/core/Storage.hpp"

namespace Platform {

namespace {

// The member pointer lets one row serve both formats, since each is a SimulatedAdFormatConfig.
// Both ends of the range are allowed values.
struct Bound {
    const char* key;
    double SimulatedAdFormatConfig::*field;
    double lowest;
    double highest;
};

// A key without a row here is refused as unknown, so a new number setting needs one.
constexpr Bound kBounds[] = {
    {"fillRate", &SimulatedAdFormatConfig::fillRate, 0, 1},
    {"loadLatencySeconds", &SimulatedAdFormatConfig::loadLatencySeconds, 0, 600},
    {"displayFailureRate", &SimulatedAdFormatConfig::displayFailureRate, 0, 1},
    {"earlyCloseRate", &SimulatedAdFormatConfig::earlyCloseRate, 0, 1},
    {"durationSeconds", &SimulatedAdFormatConfig::durationSeconds, 0.1, 600},
};

// Values are stored as they are read, so after an error `into` may be partly changed; the parser
// then drops the whole config.
Result<void> ReadFormat(const nlohmann::json& node, const std::string& key, std::string_view file,
                        SimulatedAdFormatConfig& into) {
    const auto refuse = [&](const std::string& at, const std::string& why) {
        return Error{std::string(file), at + ": " + why};
    };
    if (!node.is_object()) {
        return refuse(key, "must be an object");
    }
    for (const auto& [name, value] : node.items()) {
        const Bound* bound = nullptr;
        for (const Bound& b : kBounds) {
            if (name == b.key) {
                bound = &b;
            }
        }
        const std::string at = key + "." + name;
        if (bound == nullptr) {
            return refuse(at, "is not a setting of the simulated ad network");
        }
        if (!value.is_number()) {
            return refuse(at, "must be a number");
        }
        const double number = value.get<double>();
        // The finite test is needed because NaN compares false against both bounds and would pass.
        // A fillRate of 1 is accepted, 1.5 is refused.
        if (!std::isfinite(number) || number < bound->lowest || number > bound->highest) {
            return refuse(at, "must be from " + std::to_string(bound->lowest) + " to " +
                                  std::to_string(bound->highest));
        }
        into.*(bound->field) = number;
    }
    return {};
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

Result<SimulatedAdConfig> ParseSimulatedAdConfig(std::string_view text, std::string_view file) {
    JsonParseResult parsed = ParseJsonText(text);
    if (!parsed.Ok()) {
        return Error{std::string(file), parsed.Describe()};
    }
    const nlohmann::json& root = *parsed.value;
    if (!root.is_object()) {
        return Error{std::string(file), "must be a JSON object"};
    }
    SimulatedAdConfig config;
    for (const auto& [key, value] : root.items()) {
        Result<void> read;
        if (key == "interstitial") {
            read = ReadFormat(value, key, file, config.interstitial);
        } else if (key == "rewarded") {
            read = ReadFormat(value, key, file, config.rewarded);
        } else if (key == "answer") {
            // A value that is not a string equals neither text, so it ends in the error below
            // without a type check.
            if (value == "auto") {
                config.answer = AdAnswerMode::Auto;
            } else if (value == "wait") {
                config.answer = AdAnswerMode::Wait;
            } else {
                read = Error{std::string(file), "answer: must be \"auto\" or \"wait\""};
            }
        } else {
            read = Error{std::string(file), key + ": is not a setting of the simulated ad network"};
        }
        if (!read) {
            return read.error();
        }
    }
    return config;
}

Result<SimulatedAdConfig> LoadSimulatedAdConfig(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / kAdsConfigFile;
    std::error_code ignored;
    // Passing an error code keeps the check from throwing; a path whose status cannot be read
    // counts as missing and gives the defaults.
    if (!std::filesystem::exists(file, ignored)) {
        return SimulatedAdConfig{};
    }
    const auto text = Storage::ReadAllText(file);
    if (!text) {
        return Error{file.string(), "cannot be read"};
    }
    return ParseSimulatedAdConfig(*text, file.string());
}

}  // namespace Platform
