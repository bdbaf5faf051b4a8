// Store product data: what a purchase is, for the store and for analytics.
#pragma once

#include <string>
#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Brawnex::Scripts::Data {

struct InAppPurchaseData {
    std::string iapId;
    std::string iapName;
    float iapValue = 0;  // price
    std::string iapCurrency;
};

constexpr auto JsonFieldsOf(const InAppPurchaseData*) {
    using Dovrak::Engine::Core::JsonField;
    using P = InAppPurchaseData;
    return std::make_tuple(JsonField("iapId", &P::iapId), JsonField("iapName", &P::iapName),
                           JsonField("iapValue", &P::iapValue),
                           JsonField("iapCurrency", &P::iapCurrency));
}

struct IapValueInfo {};

// The store's record of the purchase being processed.
struct PurchaseEventArgs {
    std::string productId;
    std::string receipt;
};

}  // namespace Brawnex::Scripts::Data
