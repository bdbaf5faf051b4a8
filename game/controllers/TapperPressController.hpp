// The listener of TapperPressed, the echo the gameplay controller sends after
// every tap's boost. Nothing reacts to it yet; it keeps the place on the bus.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class TapperPressController : public Dovrak::Engine::Core::Controller {
public:
    void OnNotificationReceived(Dovrak::Engine::Core::Notification /*notification*/,
                                const Dovrak::Engine::Core::NotificationParam* /*param*/) override {
        // TapperPressed carries no payload and asks for nothing here.
    }
};

}  // namespace Brawnex::Scripts::ControllerRelated
