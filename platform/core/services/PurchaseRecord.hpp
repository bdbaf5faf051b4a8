// What the store hands back for a completed purchase: the record analytics
// reports and whose receipt it has validated.
#pragma once

#include <string>

namespace Platform {

struct PurchaseRecord {
    std::string productId;      // the store identifier, e.g. "d3"
    std::string transactionId;  // unique per purchase
    double localizedPrice = 0;  // the price in the player's currency
    std::string isoCurrencyCode;  // e.g. "USD"
    // JSON text: {"Store": "...", "TransactionID": "...", "Payload": "<JSON text>"} where the
    // payload text decodes to {"json": "<the purchase data as JSON text>", "signature": "<Base64>"}.
    std::string receipt;
};

}  // namespace Platform
