// The IP-geolocation service's answer as the launch reads it: a JSON object
// with non-empty text members "country_code" and "region_code". Anything else
// (not JSON, not an object, a member missing, empty or not text) is refused
// with the reason, so a broken answer fails like an HTTP error instead of
// sending the launch round for another request.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Result.hpp"

namespace Platform {

struct GeoLocation {
    std::string countryCode;
    std::string regionCode;
};

// Never throws, whatever the bytes.
Result<GeoLocation> ParseGeolocationAnswer(std::string_view text);

// The address with the value of every `api-key` query parameter shown as
// "***", for log lines.
std::string MaskApiKey(std::string_view url);

}  // namespace Platform
