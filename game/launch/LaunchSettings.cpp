/*
 * Turns the launch tuning file into a LaunchSettings. A table maps each accepted key to a reader
 * that checks the JSON type and the bounds, then writes one member. A reader answers with an empty
 * string on success and with the reason otherwise, which the parser joins to the file and key.
 * Parsing starts from the struct's defaults and stops at the first problem, so the caller gets
 * either complete settings or an error.
 */
#include "game/launch/LaunchSettings.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Storage.hpp"
#include "platform/core/services/Geolocation.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {
namespace {

using Json = nlohmann::json;
using Reader = std::function<std::string(const Json&, LaunchSettings&)>;

Reader Seconds(float LaunchSettings::*field, float low, float high) {
    // The member pointer and bounds are captured by value because the reader lives on in a static
    // table, long after this call has returned.
    return [=](const Json& v, LaunchSettings& s) -> std::string {
        if (!v.is_number()) {
            return "must be a number";
        }
        const double x = v.get<double>();
        // A NaN would slip past both comparisons, hence the finite test. For fillUpto, 0 and 1 are
        // accepted, while 1.2 gives "must be from 0.000000 to 1.000000".
        if (!std::isfinite(x) || x < low || x > high) {
            return "must be from " + std::to_string(low) + " to " + std::to_string(high);
        }
        s.*field = static_cast<float>(x);
        return {};
    };
}

Reader Flag(bool LaunchSettings::*field) {
    return [=](const Json& v, LaunchSettings& s) -> std::string {
        if (!v.is_boolean()) {
            return "must be true or false";
        }
        s.*field = v.get<bool>();
        return {};
    };
}

Reader Text(std::string LaunchSettings::*field, bool webAddress) {
    return [=](const Json& v, LaunchSettings& s) -> std::string {
        if (!v.is_string()) {
            return "must be text";
        }
        std::string text = v.get<std::string>();
        // Searching from position 0 makes rfind a prefix test. It is case-sensitive and also
        // refuses an empty address, whereas the store IDs skip it and may be any text.
        if (webAddress && text.rfind("https://", 0) != 0 && text.rfind("http://", 0) != 0) {
            return "must be an http or https address";
        }
        s.*field = std::move(text);
        return {};
    };
}

// The JSON number must be written as an integer, so 3.0 is refused although its value is whole.
// The range is checked in long long before the narrowing cast: 4294967297 is rejected instead of
// wrapping to 1 in a 32-bit int.
template <class T>
Reader Whole(T LaunchSettings::*field, long long low, long long high) {
    return [=](const Json& v, LaunchSettings& s) -> std::string {
        if (!v.is_number_integer()) {
            return "must be a whole number";
        }
        const long long x = v.get<long long>();
        if (x < low || x > high) {
            return "must be from " + std::to_string(low) + " to " + std::to_string(high);
        }
        s.*field = static_cast<T>(x);
        return {};
    };
}

// Built once, on first use. A new setting needs a row here as well as its member, otherwise the
// parser refuses its key as unknown.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"minimumTimer", Seconds(&LaunchSettings::minimumTimer, 0.01f, 60)},
        {"fillUpto", Seconds(&LaunchSettings::fillUpto, 0, 1)},
        {"secondsWaitAfterLoad", Seconds(&LaunchSettings::secondsWaitAfterLoad, 0, 60)},
        {"isTestGDPR", Flag(&LaunchSettings::isTestGDPR)},
        {"isTestCCPA", Flag(&LaunchSettings::isTestCCPA)},
        {"isTestRealFlow", Flag(&LaunchSettings::isTestRealFlow)},
        {"geolocationUrl", Text(&LaunchSettings::geolocationUrl, true)},
        {"geolocationTimeoutSeconds",
         Seconds(&LaunchSettings::geolocationTimeoutSeconds, 0.05f, 60)},
        {"geolocationTries", Whole(&LaunchSettings::geolocationTries, 1, 10)},
        {"geolocationRetrySeconds", Seconds(&LaunchSettings::geolocationRetrySeconds, 0, 60)},
        {"maxRedirects", Whole(&LaunchSettings::maxRedirects, 0, 10)},
        {"maxBodyBytes", Whole(&LaunchSettings::maxBodyBytes, 256, 1024 * 1024)},
        {"cloudTimeoutSeconds", Seconds(&LaunchSettings::cloudTimeoutSeconds, 0, 120)},
        {"appTrackingTimeoutSeconds", Seconds(&LaunchSettings::appTrackingTimeoutSeconds, 0, 120)},
        {"privacyPolicyUrl", Text(&LaunchSettings::privacyPolicyUrl, true)},
        {"storeUrl", Text(&LaunchSettings::storeUrl, true)},
        {"AppStoreID", Text(&LaunchSettings::AppStoreID, false)},
        {"PlayStoreID", Text(&LaunchSettings::PlayStoreID, false)},
    };
    return readers;
}

}  // namespace

Platform::Result<LaunchSettings> ParseLaunchSettings(std::string_view text,
                                                     const std::string& where) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test turns into an error.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return Platform::Error{where, "not a JSON object"};
    }
    LaunchSettings settings;
    for (const auto& [key, value] : json.items()) {
        const auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            return Platform::Error{where, key + ": unknown key"};
        }
        if (std::string why = reader->second(value, settings); !why.empty()) {
            return Platform::Error{where, key + ": " + why};
        }
    }
    // The text reader also lets plain http through, so the geolocation service's own rule decides
    // here. Running after the loop, it covers the default address too when the file leaves the key
    // out.
    if (!Platform::GeolocationService::IsAllowedAddress(settings.geolocationUrl)) {
        return Platform::Error{where, "geolocationUrl: must be https (the key goes with it)"};
    }
    return settings;
}

Platform::Result<LaunchSettings> LoadLaunchSettings(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / kLaunchSettingsFile;
    const auto text = Platform::Storage::ReadAllText(file);
    // An unreadable file is an error, not a silent fall back to the defaults; a file that should
    // change nothing must still hold an empty object.
    if (!text) {
        return Platform::Error{file.string(), "cannot be read"};
    }
    return ParseLaunchSettings(*text, file.string());
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated
