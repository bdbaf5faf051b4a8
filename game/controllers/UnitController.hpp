// Production: every second the client earns the mode's rate of stamina or energy.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class UnitController : public Dovrak::Engine::Core::Controller {
public:
    void OnNotificationReceived(Dovrak::Engine::Core::Notification notification,
                                const Dovrak::Engine::Core::NotificationParam* param) override;
};

}  // namespace Brawnex::Scripts::ControllerRelated
