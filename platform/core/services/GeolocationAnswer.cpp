/*
 * Turns the service's reply text into a country and region pair, or into an error that says which
 * check failed, and hides the key in an address before it is logged. Parsing goes from the whole
 * text to its members and stops at the first failure, so one reason is reported even when several
 * things are wrong. The masking is separate: it walks the text of the address and shares no state
 * with the parser.
 */
#include "platform/core/services/GeolocationAnswer.hpp"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

Result<std::string> TextMember(const nlohmann::json& answer, const char* name) {
    const auto found = answer.find(name);
    if (found == answer.end()) {
        return Error{{}, std::string("no \"") + name + "\" in the answer"};
    }
    if (!found->is_string()) {
        return Error{{}, std::string("\"") + name + "\" is not text"};
    }
    std::string value = found->get<std::string>();
    if (value.empty()) {
        return Error{{}, std::string("\"") + name + "\" is empty"};
    }
    return value;
}

}  // namespace

Result<GeoLocation> ParseGeolocationAnswer(std::string_view text) {
    // No exceptions and no depth surprises: the parser reports a discarded value.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_discarded()) {
        return Error{{}, "the answer is not JSON"};
    }
    // Checked before the members are looked up: find on an array or a number would only report
    // country_code as missing.
    if (!answer.is_object()) {
        return Error{{}, "the answer is not a JSON object"};
    }
    auto country = TextMember(answer, "country_code");
    if (!country) {
        return country.error();
    }
    auto region = TextMember(answer, "region_code");
    if (!region) {
        return region.error();
    }
    return GeoLocation{std::move(country).value(), std::move(region).value()};
}

std::string MaskApiKey(std::string_view url) {
    // Every "api-key=" that starts a parameter of the query, or of a
    // fragment, has its value (up to the next '&' or '#') replaced.
    static constexpr std::string_view kKey = "api-key=";
    const std::size_t query = url.find_first_of("?#");
    if (query == std::string_view::npos) {
        return std::string(url);
    }
    std::string out(url.substr(0, query));
    // Each pass copies one separator and then the part behind it, so even an empty part moves the
    // loop on. "p?a=1&api-key=K#x" keeps "p", "?a=1", masks the next part to "&api-key=***" and
    // keeps "#x".
    std::size_t at = query;
    while (at < url.size()) {
        out += url[at];  // the separator: '?', '&' or '#'
        ++at;
        std::size_t end = url.find_first_of("&#", at);
        if (end == std::string_view::npos) {
            end = url.size();
        }
        const std::string_view part = url.substr(at, end - at);
        if (part.substr(0, kKey.size()) == kKey) {
            out += kKey;
            out += "***";
        } else {
            out += part;
        }
        at = end;
    }
    return out;
}

}  // namespace Platform
