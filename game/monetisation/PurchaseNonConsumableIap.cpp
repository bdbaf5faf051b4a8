/*
 * Grants permanent store items by looking a product identifier up in a fixed table, whose rows
 * pair it with a setter on the level data and a pop-up. A PurchaseNonConsumable notification
 * brings the identifier as its first string and the purchase status as its first integer. The flag
 * is set whatever the status, and the status only decides whether the pop-up follows.
 */
#include "game/monetisation/PurchaseNonConsumableIap.hpp"

#include <string>
#include <string_view>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/InAppPurchaseData.hpp"

namespace Brawnex::Scripts::Monetisation {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::LevelCommonData;

namespace {

struct Entitlement {
    std::string_view id;
    void (LevelCommonData::*set)(bool);
    Notification popUp;
};
// The identifiers match the entries of kPurchaseProducts that have no diamonds. A new permanent
// item needs a row in both tables: without one here the loop ends with no flag set and no log.
constexpr Entitlement kEntitlements[] = {
    {"ptstamina", &LevelCommonData::SetIsStaminaTapperPerpetual,
     Notification::PerpetualStaminaShow},
    {"removeads", &LevelCommonData::SetAdsInactive, Notification::AdsRemovedShow},
    {"hydration", &LevelCommonData::SetIsDehydrationPerpetual,
     Notification::PerpetualHydrationShow},
    {"ptenergy", &LevelCommonData::SetIsEnergyTapperPerpetual, Notification::PerpetualEnergyShow},
    {"ptspeed", &LevelCommonData::SetIsSpeedTapperPerpetual, Notification::PerpetualSpeedShow},
    {"noweightgain", &LevelCommonData::SetIsWeightLossPerpetual, Notification::NoWeightGainedShow},
    {"ptpower", &LevelCommonData::SetIsPowerTapperPerpetual, Notification::PerpetualPowerShow},
};

}  // namespace

Dovrak::Engine::Core::HandlerTable PurchaseNonConsumableIap::Handlers() const {
    using C = PurchaseNonConsumableIap;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::PurchaseNonConsumable, Handle<&C::OnPurchaseNonConsumable>},
    });
    return kRows;
}

void PurchaseNonConsumableIap::OnPurchaseNonConsumable(
    const Dovrak::Engine::Core::NotificationParam* param) {
    using Dovrak::Utilities::D;
    // Both lists are read at index 0 below, so an empty one has to be refused here.
    if (param == nullptr || param->stringData.size() == 0 || param->intData.size() == 0) {
        D::LogError("PurchaseNonConsumable without a product identifier and a status");
        return;
    }
    const std::string& id = param->stringData[0];
    const auto status = static_cast<Data::PurchaseStatus>(param->intData[0]);
    D::Log(id + " purchased");
    auto* app = App();
    for (const Entitlement& entitlement : kEntitlements) {
        if (entitlement.id == id) {
            (app->GetLevelData()->*entitlement.set)(true);
            if (status == Data::PurchaseStatus::Purchase) {
                app->Notify(entitlement.popUp);
            }
            break;
        }
    }
    // Sent for an identifier without a row too, and after the flag is set, so a receiver can
    // already read it.
    app->Notify(Notification::RemovePurchasedNonConsumables);
}

}  // namespace Brawnex::Scripts::Monetisation
