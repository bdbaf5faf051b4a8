// Hydration (the energy gauge in muscle building): the drain while the client
// exercises, the refills, the drink price and whether it is affordable, and
// what a dry gauge does.
#include <algorithm>
#include <cmath>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Data = Brawnex::Scripts::Data;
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
    // The clamp keeps a stray index inside the table: -1 reads the first row, and an index past
    // the end reads the last.
    const auto row = static_cast<std::size_t>(
        std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(table.size()) - 1));
    // With 20 percent, a row costing 50 gives 10 and one costing 4 gives 0.8. Only a result under
    // 1 is replaced by the default price; a result of 2 stays 2 even if the default is 5.
    const IdleCurrency price = IdleCurrency(percentage * 0.01f) * table[row].cost;
    return price < IdleCurrency(1) ? defaultPrice : price;
}

constexpr float kFullGauge = Idle::IdleLevel::kFullGauge;

}  // namespace

void GameplayController::OnUpdate(Param) {
    // Read before the drain step, so an exercise which that step stops is saved as stopped on the
    // next frame.
    const bool exercising = App()->GetIdleData()->isExercising;
    if (exercising) {
        HandleUpdateForExercising();
    }
    // Kept with the save (written only when it changes), so a relaunch resumes
    // the exercise; not before the run's resume has read it.
    if (auto* data = App()->GetLevelData();
        hasBootResumeRun_ && data->WasExercising() != exercising) {
        data->SetWasExercising(exercising);
    }
}

void GameplayController::OnHydrationRefilled(Param) {
    if (Idle::IdleLevel* level = Level()) {
        // The gauge depends on the mode and can be null. The messages below go out even when there
        // was none to fill.
        if (float* gauge = level->Gauge()) {
            *gauge = kFullGauge;
        }
    }
    HydrationRefilled();
}

void GameplayController::OnHydrationTapperTapped(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // The drink is offered only while enableHydration holds, but a press that
    // arrives after the balance fell must not be served on credit.
    if (Idle::IdleLevel* level = Level()) {
        if (level->mode == IdleLevelType::FatBurning) {
            // The full price is charged even if WithinGauge lets in only part of the increment. A
            // refused payment leaves before the balance or the gauge changes.
            if (!CanPay(level->unit, data->hydrationCurrency, "the drink",
                        Notification::NotEnoughStaminaShow)) {
                return;
            }
            level->unit = level->unit - data->hydrationCurrency;
            level->hydrationValue = Idle::IdleLevel::WithinGauge(level->hydrationValue +
                                                                 data->hydrationTapperIncrement);
        } else if (level->mode == IdleLevelType::MuscleBuilding) {
            if (!CanPay(level->energyUnit, data->muscleRecoveryCurrency, "the energy drink",
                        Notification::NotEnoughStaminaShow)) {
                return;
            }
            level->energyUnit = level->energyUnit - data->muscleRecoveryCurrency;
            level->energyValue =
                Idle::IdleLevel::WithinGauge(level->energyValue + data->hydrationTapperIncrement);
        }
    }
    app->Notify(Notification::UnitsUpdated);
    app->Notify(Notification::HydrationUpdated);
}

void GameplayController::OnEnergyDrinkTapperTapped(Param) {
    if (Idle::IdleLevel* level = Level()) {
        level->energyValue = Idle::IdleLevel::WithinGauge(
            level->energyValue + App()->GetLevelData()->hydrationTapperIncrement);
    }
    App()->Notify(Notification::HydrationUpdated);
}

void GameplayController::OnRehydrationByDiamonds(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // A balance equal to the price is enough: 10 diamonds at a price of 10 leave 0. The gauge is
    // not touched here; filling it is the work of OnHydrationRefilled.
    if (data->Diamonds() >= data->rehydrationDiamondCurrency) {
        data->SetDiamonds(data->Diamonds() - data->rehydrationDiamondCurrency);
        NotificationParam spend(Mode::stringData);
        spend.stringData.Add(IdleCurrency(data->rehydrationDiamondCurrency).ToShortString("#.##"));
        spend.stringData.Add("Rehydration by Diamonds");
        app->Notify(Notification::HardCurrencyAnalytics, &spend);
        app->Notify(Notification::DiamondsChanged);
        app->Notify(Notification::HydrationRefilled);
    } else {
        app->Notify(Notification::HideDehydrationPopUp);
        app->Notify(Notification::NotEnoughDiamondsShow);
    }
}

// Gathers frame time and takes one drain step when it reaches
// secondFractionToDecreaseDehydrationFinal. The loss is cut to whole points: a decay of 2.5 at
// time scale 3 is 7.5 and takes 7.
void GameplayController::HandleUpdateForExercising() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    Idle::IdleLevel* level = Level();
    float* gauge = level != nullptr ? level->Gauge() : nullptr;
    if (gauge == nullptr) {
        return;
    }
    const bool fatBurning = level->mode == IdleLevelType::FatBurning;
    const Platform::Time& time = GetTime();
    idle->currentSecondFraction += time.deltaTime;
    // This return does not clear currentSecondFraction, so the time keeps adding up; once the
    // protection ends, one step is taken at once, not one for each interval passed.
    if (data->IsDehydrationPerpetual()) {
        *gauge = kFullGauge;
        app->Notify(Notification::HydrationUpdated);
        return;
    }
    if (idle->currentSecondFraction < idle->secondFractionToDecreaseDehydrationFinal) {
        return;
    }
    const Data::RRVType protecting =
        fatBurning ? Data::RRVType::Hydration : Data::RRVType::MuscleRecovery;
    // The running boost protects only the mode it belongs to, while a hydration reward protects
    // both.
    if ((data->isRRVOn && data->currentRRV == protecting) ||
        (data->isRewardTimerOn && data->rewardType == Data::RewardType::Hydration)) {
        *gauge = kFullGauge;
        app->Notify(Notification::HydrationUpdated);
    } else {
        // Whole points only: a faster game drains more per step as well as more often.
        // An empty gauge stays at 0: the exercise stops there, and a refill starts from it.
        *gauge = Idle::IdleLevel::WithinGauge(
            *gauge - std::trunc(data->dehydrationDecayPerSecond * time.timeScale));
    }
    // Cleared rather than reduced by the interval, so time beyond it is dropped and a long frame
    // costs one step.
    idle->currentSecondFraction = 0;
    auto* tutorial = app->GetTutorialData();
    // Repeats on each step below the danger level until the tutorial is complete; absent tutorial
    // data counts as not complete.
    if (*gauge < data->dehydrationLevelDanger &&
        (tutorial == nullptr || !tutorial->IsTutorialComplete(Data::TutorialType::Hydration))) {
        app->Notify(fatBurning ? Notification::HydrationTutorial
                               : Notification::HydrationTutorialMuscle);
    }
    app->Notify(Notification::HydrationUpdated);
    // Comes last, because on an empty gauge it ends the exercise through HandleDehydration.
    PutHydrationNotice();
}

void GameplayController::PutHydrationNotice() {
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const float* gauge = level->Gauge();
    // Up to 0.05 counts as empty, since the gauge can hold a fraction. Above that the refill
    // messages are sent, so they accompany ordinary drain steps and not just drinks.
    if ((gauge != nullptr ? *gauge : level->hydrationValue) <= 0.05f) {
        HandleDehydration();
    } else {
        HydrationRefilled();
    }
}

// StartExercise calls this too when nothing runs yet, and then only the notifications go out. A
// running exercise is ended before they are sent, so listeners find it stopped; muscle building
// needs the full reset to drop its updater actions.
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

// Only sends messages, so the gauge must already hold its new value. CollapseExercise goes last,
// since a collapse can resume the exercise.
void GameplayController::HydrationRefilled() {
    App()->Notify(Notification::HideDehydrationPopUp);
    App()->Notify(Notification::HydrationUpdated);
    App()->Notify(Notification::CollapseExercise);
}

// Both prices are computed whatever the mode, so a change of mode finds its price ready.
// UpdateHydration follows because it compares them with the balance.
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

// A balance equal to the price is enough. Without a level, or in another mode, the flag keeps its
// old value and the view is still told to refresh.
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
