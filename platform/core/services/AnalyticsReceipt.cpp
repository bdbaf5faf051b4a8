/*
 * Unwraps a receipt in two parses: the outer object yields a text, which is parsed as a second
 * object holding the two parts. Each check guards the step after it, and the first to fail ends
 * the decoding with its own reason. The signature is not verified here, nor is the purchase data
 * itself parsed.
 */
#include "platform/core/services/AnalyticsReceipt.hpp"

#include "platform/core/JsonText.hpp"

namespace Platform {

namespace {

// The member `key` of `object` when it is text; null when missing or of another type.
const std::string* TextMember(const nlohmann::json& object, const char* key) {
    // The returned pointer aims into `object` and lasts only as long as that document.
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

Error Refusal(std::string what) {
    return Error{"receipt", std::move(what)};
}

}  // namespace

Result<ReceiptParts> DecodeReceipt(std::string_view receipt) {
    const JsonParseResult outer = ParseJsonText(receipt);
    if (!outer.Ok()) {
        return Refusal("not JSON: " + outer.Describe());
    }
    if (!outer.value->is_object()) {
        return Refusal("not a JSON object");
    }
    const std::string* payloadText = TextMember(*outer.value, "Payload");
    if (payloadText == nullptr) {
        return Refusal("no \"Payload\" text");
    }
    const JsonParseResult payload = ParseJsonText(*payloadText);
    if (!payload.Ok()) {
        return Refusal("\"Payload\" is not JSON: " + payload.Describe());
    }
    if (!payload.value->is_object()) {
        return Refusal("\"Payload\" is not a JSON object");
    }
    const std::string* json = TextMember(*payload.value, "json");
    if (json == nullptr) {
        return Refusal("\"Payload\" has no \"json\" text");
    }
    const std::string* signature = TextMember(*payload.value, "signature");
    if (signature == nullptr) {
        return Refusal("\"Payload\" has no \"signature\" text");
    }
    // Both texts are copied, since the documents they sit in end with this function.
    return ReceiptParts{*json, *signature};
}

}  // namespace Platform
