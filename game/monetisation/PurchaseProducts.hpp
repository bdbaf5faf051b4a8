// The fourteen products of the store, in the order of the store's product
// list: what buys each one and what a consumable pays.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Notification.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/InAppPurchaseData.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace Brawnex::Scripts::Monetisation {

struct PurchaseProduct {
    std::string_view id;                     // the store identifier
    Dovrak::Engine::Core::Notification buy;  // the notification that buys it
    Data::InAppPurchaseData Dovrak::Engine::Editable::LevelCommonData::*data;  // its record
    // The diamonds a pack pays, and the pop-up that tells it; null and None
    // for a permanent item, which PurchaseNonConsumableIap grants.
    Dovrak::IdleGameEngine::IdleCurrency Dovrak::Engine::Editable::LevelCommonData::*diamonds;
    Dovrak::Engine::Core::Notification popUp;
};

namespace Detail {
using L = Dovrak::Engine::Editable::LevelCommonData;
using N = Dovrak::Engine::Core::Notification;
}  // namespace Detail

inline constexpr std::array<PurchaseProduct, 14> kPurchaseProducts{{
    {"d1", Detail::N::Diamonds1, &Detail::L::d1, &Detail::L::diamond1,
     Detail::N::DiamondsAddedShow},
    {"d2", Detail::N::Diamonds2, &Detail::L::d2, &Detail::L::diamond2,
     Detail::N::DiamondsAddedShow},
    {"d3", Detail::N::Diamonds3, &Detail::L::d3, &Detail::L::diamond3,
     Detail::N::DiamondsAddedShow},
    {"d4", Detail::N::Diamonds4, &Detail::L::d4, &Detail::L::diamond4,
     Detail::N::DiamondsAddedShow},
    {"d5", Detail::N::Diamonds5, &Detail::L::d5, &Detail::L::diamond5,
     Detail::N::DiamondsAddedShow},
    {"diamondpack", Detail::N::DiamondsPack, &Detail::L::dPack, &Detail::L::diamondPack,
     Detail::N::DealPurchasedShow},
    {"hydration", Detail::N::PermanentHydration, &Detail::L::pHydration, nullptr, Detail::N::None},
    {"removeads", Detail::N::RemoveAds, &Detail::L::removeAds, nullptr, Detail::N::None},
    {"noweightgain", Detail::N::NoWeightGainedOffline, &Detail::L::pWeightGain, nullptr,
     Detail::N::None},
    {"ptstamina", Detail::N::PerpetualBuyStamina, &Detail::L::ptStamina, nullptr, Detail::N::None},
    {"ptspeed", Detail::N::PerpetualBuySpeed, &Detail::L::ptSpeed, nullptr, Detail::N::None},
    {"ptenergy", Detail::N::PerpetualBuyEnergy, &Detail::L::ptEnergy, nullptr, Detail::N::None},
    {"ptpower", Detail::N::PerpetualBuyPower, &Detail::L::ptPower, nullptr, Detail::N::None},
    {"d6", Detail::N::Diamonds6, &Detail::L::d6, &Detail::L::diamond6,
     Detail::N::DiamondsAddedShow},
}};

// The entry of a store identifier, or null.
constexpr const PurchaseProduct* FindPurchaseProduct(std::string_view id) {
    for (const PurchaseProduct& product : kPurchaseProducts) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

}  // namespace Brawnex::Scripts::Monetisation
