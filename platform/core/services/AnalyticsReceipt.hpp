// Reading the receipt of a purchase record for its validation: the receipt is
// JSON text whose "Payload" member is JSON text again, holding the signed
// purchase data ("json") and its signature ("signature"). A receipt from the
// store's callback is outside input: anything else is refused with a reason,
// never thrown.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Result.hpp"

namespace Platform {

struct ReceiptParts {
    std::string purchaseData;  // the purchase data as JSON text, as signed
    std::string signature;     // Base64, as the store gave it
};

// The two parts, or why the receipt cannot be validated: not JSON (or not an
// object), no "Payload" text, a payload that is not a JSON object, no "json"
// or no "signature" text.
Result<ReceiptParts> DecodeReceipt(std::string_view receipt);

}  // namespace Platform
