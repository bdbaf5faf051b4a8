/*
 * Keeps the buy, complete and lock flags of the current level in step with its balances. Six
 * notifications lead to one handler, which runs three checks and then announces the result. The
 * two rate checks feed their own table, index, balance and flags to CheckRate, while the exercise
 * check walks the level's exercises itself. All of them read costs through CostAt and compare
 * through Covers, so a missing row counts as unaffordable everywhere. The results are stored in
 * the level, so listeners read them there rather than from the notification.
 */
#include "game/controllers/ActivationController.hpp"

#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;

namespace {

// The sign is tested before the cast, because a negative index would turn into a huge unsigned
// one. The pointer refers into idleLevels and holds only while that vector is not resized.
Idle::IdleLevel* LevelAt(std::int32_t index) {
    auto& levels = Dovrak::Engine::Core::GameElement::App()->GetIdleData()->idleLevels;
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) {
        return nullptr;
    }
    return &levels[static_cast<std::size_t>(index)];
}

// The cost of row `index`, or nothing when the row does not exist (a table
// shorter than the saved index is bad data, not a free upgrade).
template <class Row>
const IdleCurrency* CostAt(const std::vector<Row>& rows, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(index)].cost;
}

// An equal balance is enough: a cost of 50 is covered by 50 but not by 49. A null cost, meaning a
// row outside its table, is never covered.
bool Covers(const IdleCurrency& balance, const IdleCurrency* cost) {
    return cost != nullptr && IdleCurrency::Compare(*cost, balance) <= 0;
}

// The isCompleted flag is input as well as output. In a table of 10 rows, index 9 with the flag
// clear is still priced from row 9; index 9 with the flag already set stays complete, and so does
// index 10. An empty table is complete at index 0 when afterIncrement is true.
void CheckRate(const std::vector<Idle::UnitData>& table, std::int32_t index,
               const IdleCurrency& balance, bool afterIncrement, bool& isAffordable,
               bool& isCompleted) {
    const auto rows = static_cast<std::int32_t>(table.size());
    // The last row is still for sale until its purchase marks the table complete.
    if (afterIncrement && (index >= rows || (index == rows - 1 && isCompleted))) {
        isAffordable = false;
        isCompleted = true;
        return;
    }
    isCompleted = false;
    const IdleCurrency* cost = CostAt(table, index);
    // A negative index ends here, as does one past the end when afterIncrement is false. It is
    // logged, and Covers then turns the null cost into not affordable.
    if (cost == nullptr) {
        Dovrak::Utilities::D::LogError("rate index " + std::to_string(index) +
                                       " outside its table of " + std::to_string(rows) + " rows");
    }
    isAffordable = Covers(balance, cost);
}

}  // namespace

Dovrak::Engine::Core::HandlerTable ActivationController::Handlers() const {
    using C = ActivationController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::UnitsUpdated, Handle<&C::OnAffordabilityMayChange>},
        {Notification::SetUi, Handle<&C::OnAffordabilityMayChange>},
        {Notification::StaminaBoosted, Handle<&C::OnAffordabilityMayChange>},
        {Notification::UpdateInfoButton, Handle<&C::OnAffordabilityMayChange>},
        {Notification::CompleteButton, Handle<&C::OnAffordabilityMayChange>},
        {Notification::EnergyBoosted, Handle<&C::OnAffordabilityMayChange>},
    });
    return kRows;
}

// The parameter is ignored: whichever event came, all flags are worked out again from the current
// data, so repeated events do no harm.
void ActivationController::OnAffordabilityMayChange(
    const Dovrak::Engine::Core::NotificationParam*) {
    CheckAndHandleActivation(true);
}

void ActivationController::CheckAndHandleActivation(bool afterIncrement) {
    auto* app = App();
    const std::int32_t currentLevel = app->GetLevelData()->CurrentLevel();
    CheckStaminaBoostAffordability(currentLevel, afterIncrement);
    CheckIdleInfosAffordability(currentLevel, afterIncrement);
    CheckEnergyBoostAffordability(currentLevel, afterIncrement);
    // Sent after the three checks, so that listeners find the new flags. It goes out even when the
    // level index was out of range and nothing was changed.
    app->Notify(Notification::IdleButtonsUpdated);
}

void ActivationController::CheckStaminaBoostAffordability(std::int32_t currentLevel,
                                                          bool afterIncrement) {
    Idle::IdleLevel* level = LevelAt(currentLevel);
    if (level == nullptr) {
        return;
    }
    // Stamina upgrades are paid from the level's unit balance and priced by unitData; the energy
    // check below has the same shape with energyUnit and muscleUnitData.
    CheckRate(App()->GetIdleHolderData()->unitData.idleUnitDataList, level->currentIndexOfUnit,
              level->unit, afterIncrement, level->isUnitBoostAffordable,
              level->isUnitBoostCompleted);
}

void ActivationController::CheckEnergyBoostAffordability(std::int32_t currentLevel,
                                                         bool afterIncrement) {
    Idle::IdleLevel* level = LevelAt(currentLevel);
    if (level == nullptr) {
        return;
    }
    CheckRate(App()->GetIdleHolderData()->muscleUnitData.idleUnitDataList,
              level->currentIndexOfEnergyUnit, level->energyUnit, afterIncrement,
              level->isEnergyBoostAffordable, level->isEnergyBoostCompleted);
}

void ActivationController::CheckIdleInfosAffordability(std::int32_t currentLevel,
                                                       bool afterIncrement) {
    Idle::IdleLevel* level = LevelAt(currentLevel);
    if (level == nullptr) {
        return;
    }
    const Idle::IdleHolderData* holder = App()->GetIdleHolderData();
    for (Idle::IdleInfo& info : level->idleInfos) {
        Idle::IdleActivation& activation = info.idleActivation;
        // A locked exercise skips the rest of the loop, so its affordable and complete flags keep
        // their earlier values.
        if (info.isLockedByDefault && !info.isUnlocked) {
            activation.isUnlocked = false;
            continue;
        }
        // Picks the purse by kind of exercise. A type that is neither muscle nor cardio gets null
        // and is skipped below with its flags untouched.
        const IdleCurrency* balance = Idle::IsMuscleExercise(info.unitType)   ? &level->energyUnit
                                      : Idle::IsCardioExercise(info.unitType) ? &level->unit
                                                                              : nullptr;
        const Idle::IdleInfoData* table = holder->GetCorrectInfoData(info.unitType);
        if (balance == nullptr || table == nullptr) {
            continue;
        }
        const auto rows = static_cast<std::int32_t>(table->idleInfoDataList.size());
        // Unlike CheckRate, this needs no earlier flag: with 10 rows, index 8 is still for sale
        // and index 9 is complete at once. An empty table gives rows - 1 = -1, so index 0 is
        // complete too.
        if (afterIncrement && info.currentIndex >= rows - 1) {
            activation.isComplete = true;
            continue;
        }
        activation.isComplete = false;
        const IdleCurrency* cost = CostAt(table->idleInfoDataList, info.currentIndex);
        if (cost == nullptr) {
            Dovrak::Utilities::D::LogError("step index " + std::to_string(info.currentIndex) +
                                           " outside its table of " + std::to_string(rows) +
                                           " rows");
        }
        activation.isAffordable = Covers(*balance, cost);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated
