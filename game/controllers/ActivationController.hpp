// Decides which upgrade buttons of the play screen may be bought, which are
// complete and which exercises stay locked. The purchase handlers trust these
// flags instead of testing the balance again.
#pragma once

#include <cstdint>

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class ActivationController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // The three checks below for the current level, then IdleButtonsUpdated.
    // With `afterIncrement` false nothing is ever marked complete.
    void CheckAndHandleActivation(bool afterIncrement);

    // The rate button is complete once its index reaches the table's last row
    // (that row's rate is never bought); before that it is affordable when
    // the balance covers the row's cost, an equal balance included.
    void CheckStaminaBoostAffordability(std::int32_t currentLevel, bool afterIncrement);
    void CheckEnergyBoostAffordability(std::int32_t currentLevel, bool afterIncrement);
    // Every exercise of the level: a locked one reports not unlocked; one on
    // its last step is complete and keeps its last affordability; any other
    // is affordable when stamina (cardio) or energy (muscle) covers its step.
    void CheckIdleInfosAffordability(std::int32_t currentLevel, bool afterIncrement);

private:
    void OnAffordabilityMayChange(const Dovrak::Engine::Core::NotificationParam*);
};

}  // namespace Brawnex::Scripts::ControllerRelated
