// Turns an acknowledged permanent item into its entitlement flag. Only a
// purchase shows the item's pop-up; start-up and restore set it silently.
// Flags are only ever set, never cleared.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::Monetisation {

class PurchaseNonConsumableIap : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

private:
    void OnPurchaseNonConsumable(const Dovrak::Engine::Core::NotificationParam* param);
};

}  // namespace Brawnex::Scripts::Monetisation
