#include "platform/core/services/SandboxStoreLedger.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/JsonText.hpp"

namespace Platform {

bool SandboxLedger::Owns(std::string_view productId) const {
    return std::find(owned.begin(), owned.end(), productId) != owned.end();
}

std::string SandboxLedger::NewTransactionId() {
    char text[32];
    std::snprintf(text, sizeof text, "sandbox-%06llu",
                  static_cast<unsigned long long>(nextTransaction++));
    return text;
}

namespace {

bool IsText(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() && !found->get<std::string>().empty();
}

}  // namespace

Result<SandboxLedger> ParseSandboxLedger(std::string_view text, const std::string& where) {
    const JsonParseResult parsed = ParseJsonText(text);
    if (!parsed.Ok()) {
        return Error{where, parsed.Describe()};
    }
    const nlohmann::json& root = *parsed.value;
    if (!root.is_object()) {
        return Error{where, "the ledger must hold one object"};
    }
    SandboxLedger ledger;
    const auto next = root.find("nextTransaction");
    if (next == root.end() || !next->is_number_unsigned() || next->get<std::uint64_t>() == 0) {
        return Error{where, "nextTransaction: missing or not a whole number from 1"};
    }
    ledger.nextTransaction = next->get<std::uint64_t>();
    const auto owned = root.find("owned");
    if (owned == root.end() || !owned->is_array()) {
        return Error{where, "owned: missing or not a list"};
    }
    for (std::size_t i = 0; i < owned->size(); ++i) {
        const nlohmann::json& item = (*owned)[i];
        if (!item.is_string() || item.get<std::string>().empty()) {
            return Error{where, "owned[" + std::to_string(i) + "]: not a product identifier"};
        }
        if (ledger.Owns(item.get<std::string>())) {
            return Error{where, "owned[" + std::to_string(i) + "]: listed twice"};
        }
        ledger.owned.push_back(item.get<std::string>());
    }
    const auto purchases = root.find("purchases");
    if (purchases == root.end() || !purchases->is_array()) {
        return Error{where, "purchases: missing or not a list"};
    }
    std::set<std::string> ids;
    for (std::size_t i = 0; i < purchases->size(); ++i) {
        const nlohmann::json& entry = (*purchases)[i];
        const std::string path = "purchases[" + std::to_string(i) + "]";
        if (!entry.is_object() || !IsText(entry, "transactionId") || !IsText(entry, "productId") ||
            !IsText(entry, "currency")) {
            return Error{where, path + ": needs transactionId, productId and currency texts"};
        }
        const auto price = entry.find("price");
        if (price == entry.end() || !price->is_number() || !std::isfinite(price->get<double>()) ||
            price->get<double>() < 0) {
            return Error{where, path + ".price: missing or not a number from 0"};
        }
        SandboxPurchase purchase{entry["transactionId"].get<std::string>(),
                                 entry["productId"].get<std::string>(), price->get<double>(),
                                 entry["currency"].get<std::string>()};
        if (!ids.insert(purchase.transactionId).second) {
            return Error{
                where, path + ".transactionId: \"" + purchase.transactionId + "\" is listed twice"};
        }
        ledger.purchases.push_back(std::move(purchase));
    }
    return ledger;
}

std::string ToText(const SandboxLedger& ledger) {
    nlohmann::ordered_json purchases = nlohmann::ordered_json::array();
    for (const SandboxPurchase& p : ledger.purchases) {
        nlohmann::ordered_json entry;
        entry["transactionId"] = p.transactionId;
        entry["productId"] = p.productId;
        entry["price"] = p.price;
        entry["currency"] = p.currency;
        purchases.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["nextTransaction"] = ledger.nextTransaction;
    root["owned"] = ledger.owned;
    root["purchases"] = std::move(purchases);
    return root.dump(1) + "\n";
}

}  // namespace Platform
