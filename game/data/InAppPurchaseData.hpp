// Store product data: what a purchase is, for the store and for analytics.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "platform/core/services/PurchaseRecord.hpp"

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

enum class IapType : std::int32_t {
    Diamonds = 0,
    RemoveAds = 1,
    TimeTravel = 2,
    NoWeightGain = 3,
    PermanentHydration = 4,
    PermanentSpeedTapper = 5,
    PermanentStaminaTapper = 6,
    PermanentEnergyTapper = 7,
    PermanentPowerTapper = 8,
};

// An authored description of an offer; nothing reads it at run time.
struct IapValueInfo {
    std::string iapId;
    std::string iapName;
    IapType type = IapType::Diamonds;
    float value = 0;
    float iapCost = 0;
    std::string iapCurrency;
};

constexpr auto JsonFieldsOf(const IapValueInfo*) {
    using Dovrak::Engine::Core::JsonField;
    using P = IapValueInfo;
    return std::make_tuple(JsonField("iapId", &P::iapId), JsonField("iapName", &P::iapName),
                           JsonField("type", &P::type), JsonField("value", &P::value),
                           JsonField("iapCost", &P::iapCost),
                           JsonField("iapCurrency", &P::iapCurrency));
}

// Why a permanent item is acknowledged: owned at start, just bought, or
// restored on request. Only a purchase shows its pop-up.
enum class PurchaseStatus : std::int32_t { StartUp = 0, Purchase = 1, Restored = 2 };

// The store's record of the last successful purchase (for analytics).
using PurchaseEventArgs = Platform::PurchaseRecord;

}  // namespace Brawnex::Scripts::Data
