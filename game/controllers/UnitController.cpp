/*
 * Adds one second's earnings to the current level at each SecondTick, choosing the currency and
 * its rate by the level's mode, and then announces the new amounts.
 */
#include "game/controllers/UnitController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;

Dovrak::Engine::Core::HandlerTable UnitController::Handlers() const {
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<UnitController>({
        {Notification::SecondTick, Handle<&UnitController::OnSecondTick>},
    });
    return kRows;
}

void UnitController::OnSecondTick(const Dovrak::Engine::Core::NotificationParam*) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    Idle::IdleCurrency* currency = nullptr;
    const Idle::IdleCurrency* rate = nullptr;
    if (level != nullptr && level->mode == Idle::IdleLevelType::FatBurning) {
        currency = &level->unit;
        rate = &level->unitPerSecond;
    } else if (level != nullptr && level->mode == Idle::IdleLevelType::MuscleBuilding) {
        currency = &level->energyUnit;
        rate = &level->energyUnitPerSecond;
    }
    // Without a current level, or in another mode, the pointer is still null: nothing is earned,
    // but UnitsUpdated goes out all the same.
    if (currency != nullptr) {
        // A floating stamina reward doubles the rate, in either mode.
        const bool doubled =
            data->isRRVOn && data->currentRRV == Brawnex::Scripts::Data::RRVType::Stamina;
        // With a rate of 10 and xStaminaEnergy at 3, a normal second earns 30 and a doubled one 20
        // times 3, which is 60.
        const Idle::IdleCurrency perSecond = doubled ? *rate + *rate : *rate;
        *currency = *currency + perSecond * data->xStaminaEnergy;
    }
    app->Notify(Notification::UnitsUpdated);
}

}  // namespace Brawnex::Scripts::ControllerRelated
