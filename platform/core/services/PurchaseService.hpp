// The in-app purchase package as the game sees it: start it, buy a product by
// its position in the product list, restore what the player owns. The game
// depends on this interface only; SandboxStore is our own store behind it.
//
// Threads: every call is made on the main thread, and every callback arrives
// on the main thread (the implementation posts it through the runtime's
// MainThreadQueue), because the game answers by sending notifications.
// A callback may come late, long after the call, or never.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/services/PurchaseRecord.hpp"

namespace Platform {

// How an operation ended.
enum class PurchaseResult : std::int32_t { Success = 0, Failure = 1 };

enum class ProductKind : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

constexpr std::string_view ProductKindName(ProductKind kind) {
    switch (kind) {
        case ProductKind::Consumable:
            return "consumable";
        case ProductKind::NonConsumable:
            return "non-consumable";
        case ProductKind::Subscription:
            return "subscription";
    }
    return "unknown";
}

// One product of the store's list.
struct StoreProduct {
    std::string productName;  // the store identifier, e.g. "d3"
    ProductKind kind = ProductKind::Consumable;
    bool active = false;               // the player owns it (permanent items only)
    double price = 0;                  // in `isoCurrencyCode`
    std::string localizedPriceString;  // e.g. "$0.99"
    std::string isoCurrencyCode;       // e.g. "USD"
    std::string title;                 // what the player buys, e.g. "Bag of diamonds"; may be empty
};

class PurchaseService {
public:
    using InitialiseDone = std::function<void(PurchaseResult, const std::string& message,
                                              const std::vector<StoreProduct>& products)>;
    // One purchase or one restored product.
    using ProductDone =
        std::function<void(PurchaseResult, const std::string& message, const StoreProduct& product,
                           const PurchaseRecord& record)>;
    using RestoreFailed = std::function<void()>;

    virtual ~PurchaseService() = default;

    // Connects to the store and answers with the product list, the owned
    // items marked `active`.
    virtual void Initialise(InitialiseDone done) = 0;
    // Buys the product at `position` of the product list; `record` is filled
    // on success only.
    virtual void Buy(std::size_t position, ProductDone done) = 0;
    // Answers once per owned permanent item, or `failed` when the store
    // cannot say.
    virtual void Restore(ProductDone perProduct, RestoreFailed failed) = 0;
};

}  // namespace Platform
