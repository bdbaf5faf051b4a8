// Feeds arbitrary bytes to the geolocation answer's reader: it must take the
// text or refuse it with a reason, never throw, and a taken answer has both
// codes non-empty. The same bytes, as a query, go through the key's masking
// for log lines: the key never survives it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/services/GeolocationAnswer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = Platform::ParseGeolocationAnswer(text);
    if (parsed) {
        if (parsed->countryCode.empty() || parsed->regionCode.empty()) {
            __builtin_trap();
        }
    } else if (parsed.error().what.empty()) {
        __builtin_trap();
    }

    // A key no fuzzed byte can make up: it holds a character the masking
    // treats as text, placed after the fuzzed query.
    static constexpr std::string_view kKey = "SECRET-0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    std::string url = "https://geo.example/v1?";
    url += text;
    url += "&api-key=";
    url += kKey;
    const std::string masked = Platform::MaskApiKey(url);
    if (masked.find(kKey) != std::string::npos && text.find(kKey) == std::string_view::npos) {
        __builtin_trap();
    }
    return 0;
}
