// The sandbox store's book of what the player bought: the permanent items
// owned and every purchase with its transaction id. One JSON file in the data
// folder, replaced atomically after each purchase, read by restore:
//   {"nextTransaction": 3, "owned": ["removeads"],
//    "purchases": [{"transactionId": "sandbox-000001", "productId": "d3",
//                   "price": 0.99, "currency": "USD"}, ...]}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.hpp"

namespace Platform {

struct SandboxPurchase {
    std::string transactionId;
    std::string productId;
    double price = 0;
    std::string currency;
};

struct SandboxLedger {
    static constexpr std::string_view kFileName = "sandbox_ledger.json";

    std::uint64_t nextTransaction = 1;  // the number of the next transaction id
    std::vector<std::string> owned;     // permanent items, in the order bought
    std::vector<SandboxPurchase> purchases;

    bool Owns(std::string_view productId) const;
    // A fresh id, "sandbox-" and six or more digits; moves the counter on.
    std::string NewTransactionId();
};

// `where` names the text in errors. A ledger with a repeated transaction id
// or an owned item listed twice is refused: it was not written by us.
Result<SandboxLedger> ParseSandboxLedger(std::string_view text, const std::string& where);
std::string ToText(const SandboxLedger& ledger);

}  // namespace Platform
