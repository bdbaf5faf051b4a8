// Production: every second the client earns the mode's rate of stamina or energy.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class UnitController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

private:
    // Earns the second's stamina or energy, then sends UnitsUpdated.
    void OnSecondTick(const Dovrak::Engine::Core::NotificationParam*);
};

}  // namespace Brawnex::Scripts::ControllerRelated
