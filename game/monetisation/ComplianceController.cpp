/*
 * Counts ticks while the notice is marked as showing and asks for it to be hidden once the
 * authored number is reached. The count lives in the level data and restarts with each
 * ComplianceShowing.
 */
#include "game/monetisation/ComplianceController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;

Dovrak::Engine::Core::HandlerTable ComplianceController::Handlers() const {
    using C = ComplianceController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::ComplianceShowing, Handle<&C::OnComplianceShowing>},
        {N::SecondTick, Handle<&C::OnSecondTick>},
    });
    return kRows;
}

void ComplianceController::OnComplianceShowing(Param) {
    App()->GetLevelData()->currentComplianceSecond = 0;
}

void ComplianceController::OnSecondTick(Param) {
    auto* data = App()->GetLevelData();
    if (!data->isComplianceShowing) {
        return;
    }
    data->currentComplianceSecond += 1;
    if (data->currentComplianceSecond >= data->secondsToWaitBeforeComplianceRemoval) {
        // The showing flag stays set until the slide out ends, so a tick during that slide begins
        // a new count instead of repeating the request.
        data->currentComplianceSecond = 0;
        App()->Notify(Notification::HideAdComplianceScreen);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated
