// Feeds arbitrary bytes to the purchase receipt decoder, as the receipt and,
// wrapped as the "Payload" text of a receipt, as its payload. It must answer
// with the two parts or a reason, never throw or crash; parts it finds must be
// what the payload held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/services/AnalyticsReceipt.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto direct = Platform::DecodeReceipt(text);
    if (!direct.ok() && direct.error().Text().empty()) {
        std::abort();  // a refusal must say why
    }
    // The same bytes one level down, where the decoder parses a second time.
    const std::string receipt = nlohmann::json{{"Store", "fuzz"}, {"Payload", text}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto wrapped = Platform::DecodeReceipt(receipt);
    if (wrapped.ok()) {
        // What was found is what the payload holds.
        // (as wrapped: broken UTF-8 was replaced on the way in)
        const std::string held = nlohmann::json::parse(receipt)["Payload"].get<std::string>();
        const nlohmann::json payload = nlohmann::json::parse(held, nullptr, false);
        if (payload.is_discarded() || !payload.is_object() ||
            payload.value("signature", std::string("\x01none")) != wrapped->signature) {
            std::abort();
        }
    }
    return 0;
}
