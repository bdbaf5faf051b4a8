// Hydration (the energy gauge in muscle building) as the exercising loop uses
// it: the drink price, whether it is affordable, and what a dry gauge does.
#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleLevelType;

namespace {

// A share of the cost of the rate step the client stands on, never below the default price.
IdleCurrency DrinkPrice(const std::vector<Idle::UnitData>& table, std::int32_t index,
                        float percentage, const IdleCurrency& defaultPrice) {
    if (table.empty()) {
        return defaultPrice;
    }
    const auto row = static_cast<std::size_t>(
        std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(table.size()) - 1));
    const IdleCurrency price = IdleCurrency(percentage * 0.01f) * table[row].cost;
    return price < IdleCurrency(1) ? defaultPrice : price;
}

}  // namespace

void GameplayController::PutHydrationNotice() {
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const float gauge =
        level->mode == IdleLevelType::MuscleBuilding ? level->energyValue : level->hydrationValue;
    if (gauge <= 0.05f) {
        HandleDehydration();
    } else {
        HydrationRefilled();
    }
}

void GameplayController::HandleDehydration() {
    auto* app = App();
    auto* idle = app->GetIdleData();
    if (idle->isExercising) {
        const Idle::IdleLevel* level = Level();
        if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding) {
            ResetExerciseTap();
        } else if (level != nullptr && level->mode == IdleLevelType::FatBurning) {
            idle->isExercising = false;
        }
    }
    app->Notify(Notification::StopExercise);
    app->Notify(Notification::ShowDehydrationPopUp);
    app->Notify(Notification::DehydratedAnalytics);
}

void GameplayController::HydrationRefilled() {
    App()->Notify(Notification::HideDehydrationPopUp);
    App()->Notify(Notification::HydrationUpdated);
    App()->Notify(Notification::CollapseExercise);
}

void GameplayController::UpdateHydrationPrice() {
    auto* app = App();
    auto* data = app->GetLevelData();
    const auto* holder = app->GetIdleHolderData();
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    data->hydrationCurrency =
        DrinkPrice(holder->unitData.idleUnitDataList, level->currentIndexOfUnit,
                   data->percentageOfCurrency, data->defaultHydrationPrice);
    data->muscleRecoveryCurrency =
        DrinkPrice(holder->muscleUnitData.idleUnitDataList, level->currentIndexOfEnergyUnit,
                   data->percentageOfCurrency, data->defaultHydrationPrice);
    UpdateHydration();
}

void GameplayController::UpdateHydration() {
    auto* app = App();
    auto* data = app->GetLevelData();
    const Idle::IdleLevel* level = Level();
    if (level != nullptr && level->mode == IdleLevelType::FatBurning) {
        data->enableHydration = data->hydrationCurrency <= level->unit;
    } else if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding) {
        data->enableHydration = data->muscleRecoveryCurrency <= level->energyUnit;
    }
    app->Notify(Notification::UpdateHydrationEnergyView);
}

}  // namespace Brawnex::Scripts::ControllerRelated
