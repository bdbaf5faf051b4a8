// Bounds how long the notice that an ad is coming stays on screen: it is told
// to leave after its authored seconds even when no interstitial follows.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class ComplianceController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnComplianceShowing(Param);
    void OnSecondTick(Param);
};

}  // namespace Brawnex::Scripts::ControllerRelated
